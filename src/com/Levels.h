// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

#include "board/Texts.h"
#include "com/Computer.h"

namespace karu {

struct LevelEntry {
  const char* listText;        // its entry in the level list
  void (Computer::*choose)();  // leaves the choice in intPos
  // Run when the choice finds no move (blnNoMove); nullptr when the level always finds one.
  void (Computer::*fallBack)();
};

// Every level of the computer, in list order: list index i is level i + 1.
inline constexpr std::array kLevels = {
    LevelEntry{text::kLevel1, &Computer::ComLevel1, nullptr},
    LevelEntry{text::kLevel2, &Computer::ComLevel2, nullptr},
    LevelEntry{text::kLevel3, &Computer::ComLevel3, &Computer::ComLevel2},
    LevelEntry{text::kLevel4, &Computer::ComLevel4, &Computer::ComLevel2},
    LevelEntry{text::kLevel5, &Computer::ComLevel5, &Computer::ComLevel2},
};

inline constexpr int kLevelCount = static_cast<int>(kLevels.size());

constexpr bool IsLevelIndex(int listIndex) { return listIndex >= 0 && listIndex < kLevelCount; }
// Levels are numbered from 1 in the tools: level n is list index n - 1.
constexpr bool IsLevel(int level) { return IsLevelIndex(level - 1); }

// The entries of the level list, in order.
constexpr std::array<const char*, kLevels.size()> LevelListTexts() {
  std::array<const char*, kLevels.size()> texts{};
  for (std::size_t i = 0; i < kLevels.size(); ++i) texts[i] = kLevels[i].listText;
  return texts;
}

}  // namespace karu
