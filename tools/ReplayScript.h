// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace karu::lab {

// One line of a game script, read but not yet run.
struct ScriptLine {
  enum class Kind {
    kSkip,
    kError,
    kOpponent,
    kSide,
    kLevel,
    kItems,
    kDraws,
    kStart,
    kRetry,
    kClick,
    kShow
  };
  Kind kind = Kind::kSkip;
  // Option index (opponent, side), list index (level, items) or square (click).
  std::array<int, 3> values{};
  std::vector<double> draws;
  std::string error;
};

ScriptLine ParseScriptLine(std::string_view text);

}  // namespace karu::lab
