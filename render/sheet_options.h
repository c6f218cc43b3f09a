#pragma once

namespace calsheet {

// The window's four option boxes, in their order.
struct SheetOptions {
  bool OutlineDigits = true;
  bool GridLines = true;
  bool OutlineGrid = false;
  bool SaturdayRed = false;
};

}  // namespace calsheet
