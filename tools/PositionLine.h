// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/Position.h"
#include "board/Side.h"

namespace karu::lab {

// A position with the side to move, as one text line: the 64 square characters of a position in
// one run, a space, and the side (1 black, 2 white).
struct PositionLine {
  Position position;
  Side side = kBlack;
};

// Empty with the reason in error when the line is not such a position. The centre squares must
// hold stones, as in every position a game can reach.
std::optional<PositionLine> ParsePositionLine(std::string_view line, std::string& error);

}  // namespace karu::lab
