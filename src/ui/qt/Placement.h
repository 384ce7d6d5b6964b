// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

namespace karu::qt {

// A control's place in the window's layout: left, top, width and height in twips, relative
// to its container.
struct Placement {
  int left;
  int top;
  int width;
  int height;
};

// Fifteen twips make one device-independent pixel; Qt scales those for the screen.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }

inline QRect ToRect(const Placement& p) {
  return QRect(Pixels(p.left), Pixels(p.top), Pixels(p.width), Pixels(p.height));
}

}  // namespace karu::qt
