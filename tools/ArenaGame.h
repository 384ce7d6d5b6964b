// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "TimeHistogram.h"
#include "com/Levels.h"

namespace karu::lab {

struct ArenaSetup {
  int blackLevel = 1;
  int whiteLevel = 1;
  // Kind list indices for item squares 1..3.
  std::array<int, 3> items{1, 2, 3};
  std::uint64_t seed = 0;
};

// How long each choice took, by level 1..5.
struct ChoiceTimes {
  std::array<TimeHistogram, kLevelCount + 1> byLevel;

  void Add(int level, std::chrono::nanoseconds took);
  void Merge(const ChoiceTimes& other);
};

struct FinalCounts {
  int black = 0;
  int white = 0;
};

// The seed of game number index of a run: it depends on nothing else, so a game plays the same
// whichever thread plays it and whenever.
std::uint64_t GameSeed(std::uint64_t seed, std::uint64_t index);

// One whole game through the window's flow with instant pauses: the flow's computer plays black
// at the black level, and white's choices are made by the white level and played through the
// square click, as a person's would be. Empty, with the reason in fault, when a level chose a
// square that the click refused.
std::optional<FinalCounts> PlayArenaGame(const ArenaSetup& setup, std::uint64_t index,
                                         ChoiceTimes& times, std::string& fault);

}  // namespace karu::lab
