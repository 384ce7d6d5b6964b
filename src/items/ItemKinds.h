// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace karu::items {

// The entries of the item kind lists, by list index.
enum ItemKind : int {
  kNone = 0,
  kCorner = 1,
  kSquare = 2,
  kMulti = 3,
  kCross = 4,
  kReverse = 5,
  kRandom = 6,
};

inline constexpr int kEffectCount = 5;

// The whole part of r * k: for r in [0, 1) each of 0..k-1 is equally likely, and r * k never
// rounds up to k.
inline int Truncated(double r, int k) { return static_cast<int>(r * k); }

}  // namespace karu::items
