// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "com/Levels.h"
#include "items/ItemKinds.h"

namespace karu::lab {

// The tools name levels from 1 and item kinds by their list index from 0.
inline constexpr int kTopLevel = kLevelCount;
inline constexpr int kTopItemKind = items::kItemKindCount - 1;

// "1 to 5", "0 to 6" and "1-5", "0-6" as the tables stand.
inline std::string Span(int low, int high, const char* between) {
  return std::to_string(low) + between + std::to_string(high);
}
inline std::string LevelSpan(const char* between) { return Span(1, kTopLevel, between); }
inline std::string ItemKindSpan(const char* between) { return Span(0, kTopItemKind, between); }

// The levels that fall back to another when they find no move, as "3-5" (or a single level).
inline std::string FallBackSpan() {
  int low = 0;
  int high = 0;
  for (int i = 0; i < kLevelCount; ++i) {
    if (kLevels[static_cast<std::size_t>(i)].fallBack == nullptr) continue;
    if (low == 0) low = i + 1;
    high = i + 1;
  }
  return low == high ? std::to_string(low) : Span(low, high, "-");
}

}  // namespace karu::lab
