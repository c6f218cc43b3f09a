#pragma once

#include <QPalette>

#include "render/rgb.h"

namespace calsheet {

// The colour the system gives window backgrounds.
Rgb WindowBackgroundColour(const QPalette& palette);

}  // namespace calsheet
