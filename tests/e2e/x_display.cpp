#include "tests/e2e/x_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <memory>

#include "tests/e2e/child_process.h"

namespace calsheet::e2e {
namespace {

// Xlib's default handler ends the process on any protocol error, such as reading a window that
// has just been unmapped; the requests here report such errors instead.
int protocolErrors = 0;
int CountError(Display*, XErrorEvent*) {
  ++protocolErrors;
  return 0;
}

class Connection {
 public:
  explicit Connection(const std::string& display)
      : display_(XOpenDisplay(display.c_str())), previous_(XSetErrorHandler(CountError)) {
    protocolErrors = 0;
  }
  ~Connection() {
    if (display_ != nullptr) XCloseDisplay(display_);
    XSetErrorHandler(previous_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Display* Get(const std::string& purpose) const {
    if (display_ == nullptr) throw HarnessError("cannot connect to the X server for " + purpose);
    return display_;
  }
  bool Failed() const {
    XSync(display_, False);
    return protocolErrors != 0;
  }

 private:
  Display* display_;
  XErrorHandler previous_;
};

// Scales a channel of the visual's mask to 8 bits.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long maximum = mask >> shift;
  return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / maximum);
}

}  // namespace

bool DisplayAnswers(const std::string& display) {
  Display* connection = XOpenDisplay(display.c_str());
  if (connection == nullptr) return false;
  XCloseDisplay(connection);
  return true;
}

Size WindowSize(const std::string& display, WindowId window) {
  const Connection connection(display);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(connection.Get("the window size"), window, &attributes) == 0 ||
      connection.Failed()) {
    throw HarnessError("cannot read the attributes of window " + std::to_string(window));
  }
  return {attributes.width, attributes.height};
}

RgbImage WindowPixels(const std::string& display, WindowId window, std::int32_t x, std::int32_t y,
                      std::int32_t width, std::int32_t height) {
  const Connection connection(display);
  Display* server = connection.Get("the window's pixels");
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(server, window, &attributes) == 0 || connection.Failed() ||
      attributes.map_state != IsViewable) {
    return {};
  }
  // XDestroyImage is a macro, so it cannot be the deleter itself.
  const auto destroy = [](XImage* image) { XDestroyImage(image); };
  const std::unique_ptr<XImage, decltype(destroy)> image(
      XGetImage(server, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                AllPlanes, ZPixmap),
      destroy);
  if (image == nullptr || connection.Failed()) return {};
  RgbImage pixels{width, height, {}};
  pixels.pixels.reserve(static_cast<std::size_t>(width) * height);
  for (std::int32_t row = 0; row < height; ++row) {
    for (std::int32_t column = 0; column < width; ++column) {
      const unsigned long pixel = XGetPixel(image.get(), column, row);
      pixels.pixels.push_back(Rgb{Channel(pixel, image->red_mask),
                                  Channel(pixel, image->green_mask),
                                  Channel(pixel, image->blue_mask)});
    }
  }
  return pixels;
}

void RequestClose(const std::string& display, WindowId window) {
  const Connection connection(display);
  Display* server = connection.Get("the close request");
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(server, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(server, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(server, window, False, NoEventMask, &event);
  if (connection.Failed()) throw HarnessError("cannot send the close request");
}

}  // namespace calsheet::e2e
