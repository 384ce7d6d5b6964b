#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/Module1.h"
#include "board/Squares.h"

namespace karu::lab {

// A position with the side to move, as one text line: 64 characters for squares 11 to 88 row by
// row ('.' empty, 'X' black, 'O' white), a space, and the side (1 black, 2 white).
struct Position {
  std::array<Stone, 64> squares{};
  std::int16_t side = kBlack;
};

// Empty with the reason in error when the line is not such a position.
std::optional<Position> ParsePosition(std::string_view line, std::string& error);

// Sets the position up as the turn change leaves it for the side to move: the stones, both counts
// equal to the stones on the board, intTurn, intPass 0, and the candidate lists filled by the
// same scan the turn change runs. intHits is left as the number of the side's legal squares'
// closing directions, so zero means the side must pass.
void SetUpTurn(Module1& m, const Position& position);

}  // namespace karu::lab
