// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Types on the window with the focus as fast as a key repeater gone wild: XTest's fake key
// events, paced to a rate, for a number of seconds. The keys are Alt+S and Alt+R by turns, Space,
// or Tab; Alt is pressed and released with each of its keys, as a person types them. Prints how
// many keys went out and at what rate.
//   karu_key_flood alt-s-r|space|tab KEYS_PER_SECOND SECONDS
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

#include "XClient.h"

using karu::e2e::Parse;

namespace {

// The key pressed and released, with Alt held around it when there is one.
void Key(Display* display, KeyCode code, KeyCode alt) {
  if (alt != 0) XTestFakeKeyEvent(display, alt, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  if (alt != 0) XTestFakeKeyEvent(display, alt, False, CurrentTime);
}

}  // namespace

int main(int argc, char* argv[]) {
  int rate = 0;
  int seconds = 0;
  const std::string_view kind = argc == 4 ? argv[1] : "";
  const bool ok = (kind == "alt-s-r" || kind == "space" || kind == "tab") && Parse(argv[2], rate) &&
                  Parse(argv[3], seconds) && rate > 0 && rate <= 200000 && seconds > 0 &&
                  seconds <= 600;
  if (!ok) {
    std::fprintf(stderr, "usage: %s alt-s-r|space|tab KEYS_PER_SECOND SECONDS\n", argv[0]);
    return 2;
  }
  Display* display = karu::e2e::OpenXTestDisplay(argv[0]);
  if (display == nullptr) return 1;
  const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
  const std::array<KeyCode, 2> keys =
      kind == "alt-s-r"
          ? std::array<KeyCode, 2>{XKeysymToKeycode(display, XK_s), XKeysymToKeycode(display, XK_r)}
      : kind == "space" ? std::array<KeyCode, 2>{XKeysymToKeycode(display, XK_space),
                                                 XKeysymToKeycode(display, XK_space)}
                        : std::array<KeyCode, 2>{XKeysymToKeycode(display, XK_Tab),
                                                 XKeysymToKeycode(display, XK_Tab)};
  const KeyCode withAlt = kind == "alt-s-r" ? alt : 0;

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto interval = std::chrono::nanoseconds(1'000'000'000 / rate);
  const long total = static_cast<long>(rate) * seconds;
  for (long i = 0; i < total; ++i) {
    std::this_thread::sleep_until(start + i * interval);
    Key(display, keys[static_cast<std::size_t>(i % 2)], withAlt);
    XFlush(display);
  }
  XSync(display, False);
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%ld keys in %.2f s: %.0f a second\n", total, took,
              static_cast<double>(total) / took);
  XCloseDisplay(display);
  return 0;
}
