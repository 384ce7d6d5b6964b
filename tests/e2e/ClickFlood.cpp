// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Clicks two points of a window by turns, as fast as an auto-clicker: XTest's fake pointer
// motion and button events, paced to a rate, for a number of seconds. Points are in the window's
// pixels. Prints how many clicks went out and at what rate.
//   karu_click_flood WINDOW_ID CLICKS_PER_SECOND SECONDS X1 Y1 X2 Y2
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

#include "XClient.h"

using karu::e2e::Parse;

int main(int argc, char* argv[]) {
  unsigned long window = 0;
  int rate = 0;
  int seconds = 0;
  std::array<int, 4> points{};
  bool ok = argc == 8 && Parse(argv[1], window) && Parse(argv[2], rate) &&
            Parse(argv[3], seconds) && rate > 0 && rate <= 100000 && seconds > 0 && seconds <= 600;
  for (int i = 0; ok && i < 4; ++i) ok = Parse(argv[4 + i], points[i]);
  if (!ok) {
    std::fprintf(stderr, "usage: %s WINDOW_ID CLICKS_PER_SECOND SECONDS X1 Y1 X2 Y2\n", argv[0]);
    return 2;
  }
  Display* display = karu::e2e::OpenXTestDisplay(argv[0]);
  if (display == nullptr) return 1;
  // The points on the root window, where XTest moves the pointer.
  std::array<int, 4> root{};
  Window child = 0;
  for (int i = 0; i < 2; ++i) {
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), points[2 * i],
                               points[2 * i + 1], &root[2 * i], &root[2 * i + 1], &child)) {
      std::fprintf(stderr, "%s: no window %lu on this display\n", argv[0], window);
      return 1;
    }
  }

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto interval = std::chrono::nanoseconds(1'000'000'000 / rate);
  const long total = static_cast<long>(rate) * seconds;
  const int screen = DefaultScreen(display);
  for (long i = 0; i < total; ++i) {
    std::this_thread::sleep_until(start + i * interval);
    const int p = static_cast<int>(i % 2);
    XTestFakeMotionEvent(display, screen, root[2 * p], root[2 * p + 1], CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
  }
  XSync(display, False);
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%ld clicks in %.2f s: %.0f a second\n", total, took,
              static_cast<double>(total) / took);
  XCloseDisplay(display);
  return 0;
}
