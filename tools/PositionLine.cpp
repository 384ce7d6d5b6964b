#include "PositionLine.h"

namespace karu::lab {

std::optional<PositionLine> ParsePositionLine(std::string_view line, std::string& error) {
  if (line.size() != 66 || line[64] != ' ') {
    error = "expected 64 squares, a space and the side to move (" + std::to_string(line.size()) +
            " characters)";
    return std::nullopt;
  }
  // A space would be read as a separator between squares: the length test above and this one
  // keep the 64 characters one run of squares.
  const std::size_t space = line.substr(0, 64).find_first_of(" \t\r\n/");
  if (space != std::string_view::npos) {
    error = "square " + std::to_string(kAllSquares[space]) + " is '" + std::string(1, line[space]) +
            "', not '.', 'X' or 'O'";
    return std::nullopt;
  }
  std::optional<Position> position = Position::Parse(line.substr(0, 64), error);
  if (!position) return std::nullopt;
  if (line[65] != '1' && line[65] != '2') {
    error = "the side to move is '" + std::string(1, line[65]) + "', not 1 or 2";
    return std::nullopt;
  }
  // The centre squares hold stones from the first move to the last; a position without them is
  // none the game can reach, and the candidate lists have no place for those squares.
  for (int n : {44, 45, 54, 55}) {
    if ((*position)[n] == Stone::kEmpty) {
      error = "centre square " + std::to_string(n) + " is empty";
      return std::nullopt;
    }
  }
  return PositionLine{*position, static_cast<Side>(line[65] - '0')};
}

}  // namespace karu::lab
