#pragma once

#include <optional>
#include <string>

namespace calsheet {

class Form1;

// How screen readers see the window: Form1 as a window named by its caption, without the hidden
// background box; the picture box as an image; every control named by its own caption or label,
// as a reader should say it.
void MakeAccessible(Form1& form);

// The picture box's name and description for the sheet last drawn, `caption` naming its month;
// none after a drawing that made no sheet and while a pasted background shows bare.
void DescribeSheet(Form1& form, const std::optional<std::u16string>& caption);

}  // namespace calsheet
