#include "tests/e2e/x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <memory>
#include <utility>

#include "tests/support/child_process.h"

namespace calsheet::e2e {

using namespace calsheet::test;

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

WindowId SelectionOwner(const std::string& display, const std::string& selection) {
  const Connection connection(display);
  Display* server = connection.Get("the selection owner");
  return XGetSelectionOwner(server, XInternAtom(server, selection.c_str(), False));
}

namespace {

// A property's items of 32 bits, which Xlib hands over as longs.
std::vector<unsigned long> Property32(Display* server, WindowId window, const std::string& name,
                                      Atom type) {
  std::vector<unsigned long> items;
  long offset = 0;
  for (;;) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(server, window, XInternAtom(server, name.c_str(), False), offset,
                           1 << 16, False, type, &actualType, &format, &count, &left,
                           &data) != Success) {
      return items;
    }
    if (actualType == type && format == 32) {
      const auto* values = reinterpret_cast<const unsigned long*>(data);
      items.insert(items.end(), values, values + count);
    }
    if (data != nullptr) XFree(data);
    if (left == 0 || actualType != type) return items;
    offset += static_cast<long>(count);
  }
}

}  // namespace

bool WindowManagerRuns(const std::string& display) {
  const Connection connection(display);
  Display* server = connection.Get("the window manager");
  return !Property32(server, DefaultRootWindow(server), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW)
              .empty();
}

Point WindowOrigin(const std::string& display, WindowId window) {
  const Connection connection(display);
  Display* server = connection.Get("the window's place");
  int x = 0;
  int y = 0;
  Window child = None;
  if (!XTranslateCoordinates(server, window, DefaultRootWindow(server), 0, 0, &x, &y, &child) ||
      connection.Failed()) {
    throw HarnessError("cannot find where window " + std::to_string(window) + " lies");
  }
  return {x, y};
}

std::vector<std::string> AtomNames(const std::string& display, WindowId window,
                                   const std::string& property) {
  const Connection connection(display);
  Display* server = connection.Get("a window's atoms");
  std::vector<std::string> names;
  for (const unsigned long atom : Property32(server, window, property, XA_ATOM)) {
    char* name = XGetAtomName(server, atom);
    if (name != nullptr) {
      names.emplace_back(name);
      XFree(name);
    }
  }
  if (connection.Failed()) throw HarnessError("cannot read " + property);
  return names;
}

void RequestStates(const std::string& display, WindowId window,
                   const std::vector<std::string>& states) {
  const Connection connection(display);
  Display* server = connection.Get("the state request");
  // Two states at most per message, as the extended window manager hints have it.
  for (std::size_t first = 0; first < states.size(); first += 2) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(server, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // add
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(server, states[first].c_str(), False));
    event.xclient.data.l[2] =
        first + 1 < states.size()
            ? static_cast<long>(XInternAtom(server, states[first + 1].c_str(), False))
            : 0;
    event.xclient.data.l[3] = 2;  // from a pager or task bar, which window managers obey most
    XSendEvent(server, DefaultRootWindow(server), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
  }
  if (connection.Failed()) throw HarnessError("cannot send the state request");
}

std::vector<Icon> WindowIcons(const std::string& display, WindowId window) {
  const Connection connection(display);
  Display* server = connection.Get("the window icon");
  const std::vector<unsigned long> items = Property32(server, window, "_NET_WM_ICON", XA_CARDINAL);
  std::vector<Icon> icons;
  for (std::size_t at = 0; at + 2 <= items.size();) {
    Icon icon{static_cast<std::int32_t>(items[at]), static_cast<std::int32_t>(items[at + 1]), {}};
    const std::size_t pixels = static_cast<std::size_t>(icon.width) * icon.height;
    at += 2;
    if (icon.width <= 0 || icon.height <= 0 || items.size() - at < pixels) break;
    for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
      icon.argb.push_back(static_cast<std::uint32_t>(items[at + pixel]));
    }
    at += pixels;
    icons.push_back(std::move(icon));
  }
  return icons;
}

SizeHints WindowSizeHints(const std::string& display, WindowId window) {
  const Connection connection(display);
  Display* server = connection.Get("the size hints");
  XSizeHints hints{};
  long supplied = 0;
  if (XGetWMNormalHints(server, window, &hints, &supplied) == 0 || connection.Failed()) {
    throw HarnessError("the window has no size hints");
  }
  SizeHints sizes;
  if (hints.flags & PMinSize) sizes.minimum = {hints.min_width, hints.min_height};
  if (hints.flags & PMaxSize) sizes.maximum = {hints.max_width, hints.max_height};
  return sizes;
}

}  // namespace calsheet::e2e
