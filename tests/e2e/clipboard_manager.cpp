// A clipboard manager for the tests, after the freedesktop convention: it owns CLIPBOARD_MANAGER
// and answers SAVE_TARGETS requests as told.
//
// Usage: e2e_clipboard_manager save|refuse|silent FOLDER
//   save    fetches each target that the request names (all, when it names none) from the
//           CLIPBOARD owner into FOLDER/saved-<target with / as ->, then reports success
//   refuse  reports failure at once
//   silent  never answers
// Every SAVE_TARGETS request adds a line to FOLDER/requests. Ends when killed or when another
// program takes CLIPBOARD_MANAGER.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Atoms {
  Atom manager, saveTargets, clipboard, targets, incoming, incr;
};

std::string FileName(Display* display, Atom target) {
  char* name = XGetAtomName(display, target);
  std::string text = name != nullptr ? name : "unknown";
  if (name != nullptr) XFree(name);
  for (char& character : text) {
    if (character == '/') character = '-';
  }
  return "saved-" + text;
}

std::vector<Atom> AtomList(Display* display, Window window, Atom property) {
  std::vector<Atom> atoms;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1 << 16, False, XA_ATOM, &type, &format,
                         &count, &left, &data) == Success &&
      type == XA_ATOM && format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    atoms.assign(values, values + count);
  }
  if (data != nullptr) XFree(data);
  return atoms;
}

// Asks the CLIPBOARD owner for one target and waits for its answer; false when it has none.
bool Fetch(Display* display, Window window, const Atoms& atoms, Atom target, std::string& bytes) {
  XConvertSelection(display, atoms.clipboard, target, atoms.incoming, window, CurrentTime);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != SelectionNotify || event.xselection.requestor != window) continue;
    if (event.xselection.property == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const bool read =
        XGetWindowProperty(display, window, atoms.incoming, 0, 1 << 24, True, AnyPropertyType,
                           &type, &format, &count, &left, &data) == Success;
    // Transfers in pieces are not needed for pictures of the canvas's size.
    const bool whole = read && type != atoms.incr && format != 0;
    // Xlib hands items of 32 bits over as longs.
    const std::size_t itemSize = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    if (whole) bytes.assign(reinterpret_cast<const char*>(data), count * itemSize);
    if (data != nullptr) XFree(data);
    return whole;
  }
}

void Answer(Display* display, const XSelectionRequestEvent& request, bool saved) {
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.requestor = request.requestor;
  reply.xselection.selection = request.selection;
  reply.xselection.target = request.target;
  reply.xselection.property = saved ? request.property : None;
  reply.xselection.time = request.time;
  XSendEvent(display, request.requestor, False, NoEventMask, &reply);
  XFlush(display);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string mode = argc == 3 ? argv[1] : "";
  if (mode != "save" && mode != "refuse" && mode != "silent") {
    std::fprintf(stderr, "usage: %s save|refuse|silent FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[2];
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const Atoms atoms{
      XInternAtom(display, "CLIPBOARD_MANAGER", False), XInternAtom(display, "SAVE_TARGETS", False),
      XInternAtom(display, "CLIPBOARD", False),         XInternAtom(display, "TARGETS", False),
      XInternAtom(display, "E2E_MANAGER_DATA", False),  XInternAtom(display, "INCR", False)};
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, atoms.manager, window, CurrentTime);
  if (XGetSelectionOwner(display, atoms.manager) != window) return 1;

  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == SelectionClear && event.xselectionclear.selection == atoms.manager) return 0;
    if (event.type != SelectionRequest) continue;
    const XSelectionRequestEvent request = event.xselectionrequest;
    if (request.selection != atoms.manager || request.target != atoms.saveTargets) {
      Answer(display, request, false);
      continue;
    }
    std::ofstream(folder + "/requests", std::ios::app) << "SAVE_TARGETS\n";
    if (mode == "silent") continue;
    if (mode == "refuse") {
      Answer(display, request, false);
      continue;
    }
    std::vector<Atom> targets;
    if (request.property != None) targets = AtomList(display, request.requestor, request.property);
    if (targets.empty()) {
      std::string list;
      if (Fetch(display, window, atoms, atoms.targets, list)) {
        // A list of atoms arrives as longs of the client's size.
        const auto* values = reinterpret_cast<const unsigned long*>(list.data());
        targets.assign(values, values + list.size() / sizeof(unsigned long));
      }
    }
    bool saved = !targets.empty();
    for (const Atom target : targets) {
      std::string bytes;
      if (!Fetch(display, window, atoms, target, bytes)) {
        saved = false;
        continue;
      }
      std::ofstream(folder + "/" + FileName(display, target), std::ios::binary) << bytes;
    }
    Answer(display, request, saved);
  }
}
