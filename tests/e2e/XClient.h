// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the end-to-end tests' small X clients share: reading their numeric arguments, and opening
// the display, with the XTest extension where the client fakes input.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <charconv>
#include <cstdio>
#include <string_view>

namespace karu::e2e {

// The whole word as a number in the base given; false for anything else.
template <typename T>
bool Parse(std::string_view word, T& value, int base = 10) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

// The display of $DISPLAY; nullptr, said on stderr in the program's name, when it cannot be
// opened.
inline Display* OpenDisplay(const char* program) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) std::fprintf(stderr, "%s: cannot open the display\n", program);
  return display;
}

// The same for a client that fakes input: nullptr too when the display lacks XTest.
inline Display* OpenXTestDisplay(const char* program) {
  Display* display = OpenDisplay(program);
  if (display == nullptr) return nullptr;
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
    std::fprintf(stderr, "%s: the display has no XTest\n", program);
    XCloseDisplay(display);
    return nullptr;
  }
  return display;
}

}  // namespace karu::e2e
