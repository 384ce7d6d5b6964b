// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks a window to close, as a window manager does for its close box: a WM_DELETE_WINDOW client
// message. Xvfb runs no window manager, and destroying the window would be no close request.
//   karu_send_close WINDOW_ID
#include <X11/Xlib.h>

#include <cstdio>

#include "XClient.h"

int main(int argc, char* argv[]) {
  unsigned long window = 0;
  if (argc != 2 || !karu::e2e::Parse(argv[1], window)) {
    std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
    return 2;
  }
  Display* display = karu::e2e::OpenDisplay(argv[0]);
  if (display == nullptr) return 1;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
