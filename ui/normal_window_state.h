#pragma once

class QWidget;

namespace calsheet {

// Keeps a fixed-size window out of the maximized and full-screen states: a window manager may
// grant them despite the size hints (a full-screen request, or the maximize button of the
// toolkit's own title bar on Wayland), which would show the controls in a grey expanse. The
// window returns to its normal state, and so to its size, as soon as it is put in either.
void KeepNormalWindowState(QWidget& window);

}  // namespace calsheet
