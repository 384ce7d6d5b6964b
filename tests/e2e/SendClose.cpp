// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks a window to close, as a window manager does for its close box: a WM_DELETE_WINDOW client
// message. Xvfb runs no window manager, and destroying the window would be no close request.
//   karu_send_close WINDOW_ID
#include <X11/Xlib.h>

#include <charconv>
#include <cstdio>
#include <string_view>

int main(int argc, char* argv[]) {
  unsigned long window = 0;
  const std::string_view id = argc == 2 ? argv[1] : "";
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), window);
  if (id.empty() || error != std::errc() || end != id.data() + id.size()) {
    std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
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
