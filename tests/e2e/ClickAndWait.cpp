// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a sequence of clicks on a window a number of rounds over, each click sent by XTest as a
// person's, and after each step that says so waits until a pixel of the window, read back from
// the X server, shows a colour: so that every click has been handled before the next goes out,
// however busy the machine is. Points are in the window's pixels.
//   karu_click_and_wait WINDOW_ID ROUNDS STEP...
// STEP is click:X,Y or wait:X,Y,RRGGBB. A wait that lasts 20 s fails the run (status 1), naming
// the round, the step and the colour last seen. Prints how many rounds were played and how fast.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>
#include <vector>

#include "XClient.h"

using karu::e2e::Parse;

namespace {

struct Step {
  bool click = false;
  int x = 0;
  int y = 0;
  unsigned long rgb = 0;
  int rootX = 0;
  int rootY = 0;
};

bool ParseStep(std::string_view text, Step& step) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view kind = text.substr(0, colon);
  std::string_view rest = text.substr(colon + 1);
  step.click = kind == "click";
  if (!step.click && kind != "wait") return false;
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos || !Parse(rest.substr(0, comma), step.x)) return false;
  rest = rest.substr(comma + 1);
  if (step.click) return Parse(rest, step.y);
  const std::size_t second = rest.find(',');
  return second != std::string_view::npos && Parse(rest.substr(0, second), step.y) &&
         rest.size() - second - 1 == 6 && Parse(rest.substr(second + 1), step.rgb, 16);
}

// The window's pixel as RRGGBB, or none while the window cannot be read.
bool ReadPixel(Display* display, Window window, int x, int y, unsigned long& rgb) {
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  const auto channel = [&](unsigned long mask) {
    unsigned long value = pixel & mask;
    while (mask != 0 && (mask & 1) == 0) {
      mask >>= 1;
      value >>= 1;
    }
    return value & 0xff;
  };
  rgb =
      channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
  XDestroyImage(image);
  return true;
}

// A window not yet viewable answers GetImage with an error, which is no reason to stop.
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

}  // namespace

int main(int argc, char* argv[]) {
  unsigned long window = 0;
  long rounds = 0;
  std::vector<Step> steps;
  bool ok = argc >= 4 && Parse(std::string_view(argv[1]), window) &&
            Parse(std::string_view(argv[2]), rounds) && rounds > 0;
  for (int i = 3; ok && i < argc; ++i) {
    Step step;
    ok = ParseStep(argv[i], step);
    steps.push_back(step);
  }
  if (!ok) {
    std::fprintf(stderr, "usage: %s WINDOW_ID ROUNDS click:X,Y|wait:X,Y,RRGGBB...\n", argv[0]);
    return 2;
  }
  Display* display = karu::e2e::OpenXTestDisplay(argv[0]);
  if (display == nullptr) return 1;
  XSetErrorHandler(IgnoreError);
  // The clicks' points on the root window, where XTest moves the pointer.
  for (Step& step : steps) {
    Window child = 0;
    if (step.click && !XTranslateCoordinates(display, window, DefaultRootWindow(display), step.x,
                                             step.y, &step.rootX, &step.rootY, &child)) {
      std::fprintf(stderr, "%s: no window %lu on this display\n", argv[0], window);
      return 1;
    }
  }

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const int screen = DefaultScreen(display);
  for (long round = 1; round <= rounds; ++round) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const Step& step = steps[i];
      if (step.click) {
        XTestFakeMotionEvent(display, screen, step.rootX, step.rootY, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XFlush(display);
        continue;
      }
      const auto deadline = Clock::now() + std::chrono::seconds(20);
      unsigned long seen = 0;
      bool read = false;
      while (!(read = ReadPixel(display, window, step.x, step.y, seen)) || seen != step.rgb) {
        if (Clock::now() > deadline) {
          std::fprintf(stderr, "%s: round %ld, step %zu: (%d, %d) still shows %s%06lX, not %06lX\n",
                       argv[0], round, i + 1, step.x, step.y, read ? "" : "nothing readable, ",
                       seen, step.rgb);
          return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  }
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%ld rounds in %.2f s\n", rounds, took);
  XCloseDisplay(display);
  return 0;
}
