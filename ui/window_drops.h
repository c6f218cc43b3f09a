#pragma once

namespace calsheet {

class Form1;

// Lets the window take a dropped picture as its background, exactly as "GP &Paste" takes a
// pasted one: an image file in any format that the paste reads, or image data. A dropped file
// that is no picture but text (ui/dropped_holidays.h) is loaded as Ctrl+O loads it, once the drop
// is over: with its findings asked about, or refused with a message when it is no holidays file.
// Anything else is refused, so that the drag shows the no-drop cursor. The text boxes keep
// taking dropped text; a file that the window takes, dropped on them, goes to the window too.
void AcceptWindowDrops(Form1& window);

}  // namespace calsheet
