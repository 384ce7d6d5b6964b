/*
 * Turns a text line into a position and puts a position on the game's board. Parsing stops at the
 * first fault and names it; the length is tested before anything else, so that every later index
 * is within the line. Setting up overwrites all 64 squares, so nothing of an earlier position
 * stays on them.
 */
#include "Position.h"

#include "Excerpt.h"

namespace karu::lab {

std::optional<Position> ParsePosition(std::string_view line, std::string& error) {
  if (line.size() != 66 || line[64] != ' ') {
    error = "expected 64 squares, a space and the side to move (" + std::to_string(line.size()) +
            " characters)";
    return std::nullopt;
  }
  Position position;
  for (std::size_t i = 0; i < 64; ++i) {
    switch (line[i]) {
      case '.':
        position.squares[i] = Stone::kEmpty;
        break;
      case 'X':
        position.squares[i] = Stone::kBlack;
        break;
      case 'O':
        position.squares[i] = Stone::kWhite;
        break;
      default:
        error = "square " + std::to_string(kAllSquares[i]) + " is " +
                Quoted(line.substr(i, 1), '\'') + ", not '.', 'X' or 'O'";
        return std::nullopt;
    }
  }
  if (line[65] != '1' && line[65] != '2') {
    error = "the side to move is " + Quoted(line.substr(65, 1), '\'') + ", not 1 or 2";
    return std::nullopt;
  }
  // The centre squares hold stones from the first move to the last; a position without them is
  // none the game can reach, and the candidate lists have no place for those squares.
  for (int n : {44, 45, 54, 55}) {
    // Turns a square number into an index, row by row: 44 gives 3 * 8 + 3 = 27, and 55 gives 4 * 8
    // + 4 = 36.
    if (position.squares[(n / 10 - 1) * 8 + n % 10 - 1] == Stone::kEmpty) {
      error = "centre square " + std::to_string(n) + " is empty";
      return std::nullopt;
    }
  }
  position.side = static_cast<std::int16_t>(line[65] - '0');
  return position;
}

void SetUpTurn(Module1& m, const Position& position) {
  LiveBoard& board = m.Board();
  int stones[3] = {0, 0, 0};
  for (std::size_t i = 0; i < 64; ++i) {
    const int n = kAllSquares[i];
    const Stone stone = position.squares[i];
    if (stone == Stone::kEmpty) {
      board.Empty(n);
    } else {
      board.SetStone(n, static_cast<int>(stone));
    }
    // The stone's own value is the index, so the values of kBlack and kWhite must match those of
    // the stones.
    ++stones[static_cast<int>(stone)];
  }
  board.WriteCount(kBlack, stones[kBlack]);
  board.WriteCount(kWhite, stones[kWhite]);

  m.intTurn = position.side;
  m.intPass = 0;
  m.blnTrial = false;
  // The scan comes last, when the stones, the counts and the side to move are in place.
  m.ScanCandidates();
}

}  // namespace karu::lab
