// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sends a window a left click as another X client can: a button press and release sent with
// XSendEvent, stamped with a time of the client's choosing, here the X server's current time
// plus some milliseconds. The point is in the window's pixels.
//   karu_forged_click WINDOW_ID X Y AHEAD_MS
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string_view>

#include "XClient.h"

using karu::e2e::Parse;

namespace {

// The server's time now: the stamp of a property change on a window of this client's own.
Time ServerTime(Display* display) {
  const Window own = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, own, PropertyChangeMask);
  const Atom atom = XInternAtom(display, "KARU_FORGED_CLICK_TIME", False);
  XChangeProperty(display, own, atom, XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent event;
  XWindowEvent(display, own, PropertyChangeMask, &event);
  XDestroyWindow(display, own);
  return event.xproperty.time;
}

}  // namespace

int main(int argc, char* argv[]) {
  unsigned long window = 0;
  int x = 0;
  int y = 0;
  long ahead = 0;
  if (argc != 5 || !Parse(argv[1], window) || !Parse(argv[2], x) || !Parse(argv[3], y) ||
      !Parse(argv[4], ahead)) {
    std::fprintf(stderr, "usage: %s WINDOW_ID X Y AHEAD_MS\n", argv[0]);
    return 2;
  }
  Display* display = karu::e2e::OpenDisplay(argv[0]);
  if (display == nullptr) return 1;
  const Time stamp = ServerTime(display) + static_cast<Time>(ahead);
  int rootX = 0;
  int rootY = 0;
  Window child = 0;
  if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                             &child)) {
    std::fprintf(stderr, "%s: no window %lu on this display\n", argv[0], window);
    return 1;
  }
  for (const int type : {ButtonPress, ButtonRelease}) {
    XEvent event{};
    XButtonEvent& button = event.xbutton;
    button.type = type;
    button.display = display;
    button.window = window;
    button.root = DefaultRootWindow(display);
    button.subwindow = None;
    button.time = stamp;
    button.x = x;
    button.y = y;
    button.x_root = rootX;
    button.y_root = rootY;
    button.state = type == ButtonRelease ? Button1Mask : 0;
    button.button = Button1;
    button.same_screen = True;
    // No event mask: the event goes to the client that made the window.
    XSendEvent(display, window, True, NoEventMask, &event);
  }
  XSync(display, False);
  std::printf("a click sent stamped %lu, %ld ms ahead of the server\n", stamp, ahead);
  XCloseDisplay(display);
  return 0;
}
