// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ComTestSupport.h"
#include "board/MoveClasses.h"

namespace karu::test {
namespace {

// Levels 4 and 5 judged against the same rules worked out another way: every candidate is
// played on a copy of the live board by the move check itself, and the replies are counted with
// the move check in test mode, side by side for both colours; the edge look is read off the rows.

constexpr int kSquareValues[8][8] = {
    {30, -12, 0, -1, -1, 0, -12, 30},     {-12, -15, -3, -3, -3, -3, -15, -12},
    {0, -3, 0, -1, -1, 0, -3, 0},         {-1, -3, -1, -1, -1, -1, -3, -1},
    {-1, -3, -1, -1, -1, -1, -3, -1},     {0, -3, 0, -1, -1, 0, -3, 0},
    {-12, -15, -3, -3, -3, -3, -15, -12}, {30, -12, 0, -1, -1, 0, -12, 30}};

int Value(int n) { return kSquareValues[n / 10 - 1][n % 10 - 1]; }

struct Played {
  int replies[3] = {0, 0, 0};
  int values[3] = {0, 0, 0};
  bool xDanger = false;
};

Played PlayOnCopy(const Rows& rows, Side side, int candidate) {
  Game copy;
  PlaceRows(copy.board, rows);
  Module1& m = copy.m;
  m.intTurn = static_cast<std::int16_t>(side);
  m.intHits = 0;
  m.intPos = static_cast<std::int16_t>(candidate);
  m.blnCheckOnly = false;
  m.rules.ScanDirections();
  EXPECT_GT(m.intHits, 0) << candidate << " is not legal";
  Played played;
  const Rows after = ReadRows(copy.board);
  for (auto [x, corner] : {std::pair{22, 11}, {27, 18}, {72, 81}, {77, 88}}) {
    const bool turned = rows[x / 10 - 1][x % 10 - 1] != after[x / 10 - 1][x % 10 - 1] &&
                        rows[x / 10 - 1][x % 10 - 1] != '.';
    if (turned && copy.board.Read(corner) == Stone::kEmpty) played.xDanger = true;
  }
  for (std::int16_t n : kAllSquares) {
    const Stone stone = copy.board.Read(n);
    if (stone != Stone::kEmpty) {
      played.values[static_cast<int>(stone)] += Value(n);
      continue;
    }
    for (Side s : {kBlack, kWhite}) {
      m.intTurn = Code(s);
      m.intHits = 0;
      m.intPos = n;
      m.blnCheckOnly = true;
      m.rules.ScanDirections();
      if (m.intHits > 0) ++played.replies[Code(s)];
    }
  }
  return played;
}

// The edge look worked out on the rows themselves. A look starts beside the candidate. When that
// square holds an opposing stone, the look touches a run, which goes on over stones of either
// colour: ending in an opposing stone it is a risk of 1, in an own stone on a corner 2, in any
// other own stone 0. The look ends on the square after the run when that is empty, else on the
// run's last stone at the board's end; without a run it ends beside the candidate. Ending on a
// corner scores 1 when it is empty, 3 when black holds it, 4 when white does.
struct Sums {
  int risk = 0;
  int corner = 0;
  int touch = 0;
};

char At(const Rows& rows, int column, int row) {
  if (column < 1 || column > 8 || row < 1 || row > 8) return '#';
  return rows[row - 1][column - 1];
}

bool IsStone(char square) { return square == 'X' || square == 'O'; }

bool IsCornerSquare(int column, int row) {
  return (column == 1 || column == 8) && (row == 1 || row == 8);
}

void Look(const Rows& rows, Side side, int candidate, int dx, int dy, Sums& sums) {
  const char own = side == kBlack ? 'X' : 'O';
  const char opposing = side == kBlack ? 'O' : 'X';
  int column = candidate % 10 + dx;
  int row = candidate / 10 + dy;
  ASSERT_NE(At(rows, column, row), '#') << candidate << " looks off the board";
  if (At(rows, column, row) == opposing) {
    ++sums.touch;
    while (IsStone(At(rows, column + dx, row + dy))) {
      column += dx;
      row += dy;
    }
    const char last = At(rows, column, row);
    sums.risk += last == opposing ? 1 : IsCornerSquare(column, row) && last == own ? 2 : 0;
    if (At(rows, column + dx, row + dy) == '.') {
      column += dx;
      row += dy;
    }
  }
  if (IsCornerSquare(column, row)) {
    const char end = At(rows, column, row);
    sums.corner += end == '.' ? 1 : end == 'X' ? 3 : 4;
  }
}

// Both ways along the candidate's edge: its column for columns 1 and 8, else its row.
Sums EdgeSums(const Rows& rows, Side side, int candidate) {
  const bool sideColumn = candidate % 10 == 1 || candidate % 10 == 8;
  Sums sums;
  for (int way : {-1, 1}) {
    Look(rows, side, candidate, sideColumn ? 0 : way, sideColumn ? way : 0, sums);
  }
  return sums;
}

// Both ways along the diagonal through an X-square's corner, towards the corner first.
Sums DiagonalSums(const Rows& rows, Side side, int xSquare) {
  const int dx = xSquare % 10 == 2 ? -1 : 1;
  const int dy = xSquare / 10 == 2 ? -1 : 1;
  Sums sums;
  Look(rows, side, xSquare, dx, dy, sums);
  Look(rows, side, xSquare, -dx, -dy, sums);
  return sums;
}

int Stones(const Rows& rows) {
  int stones = 0;
  for (const std::string& row : rows) {
    stones += static_cast<int>(std::count_if(row.begin(), row.end(), IsStone));
  }
  return stones;
}

std::vector<int> Entries(const std::string& list) {
  std::vector<int> squares;
  for (std::size_t i = 0; i < list.size(); i += 2) squares.push_back(std::stoi(list.substr(i, 2)));
  return squares;
}

// What the level must choose: a corner when there is one; for level 5 one of the edge squares
// it takes at once when there are any; else a candidate with the lowest score, which it reports
// in intMin; with nothing scored, level 5 one of the X-squares its diagonal look does not mark.
struct Expected {
  std::set<int> corners;
  std::set<int> atOnce;
  std::map<int, int> scores;
  int best = 999;
  std::set<int> xSquares;
};

Expected Work(Game& game, const Rows& rows, Side side, int level) {
  Expected e;
  const int opponent = Code(Opponent(side));
  const int own = Code(side);
  for (int moveClass = 1; moveClass <= 7; ++moveClass) {
    for (int candidate : Entries(game.m.strCand[moveClass])) {
      if (moveClass == 1) {
        e.corners.insert(candidate);
        continue;
      }
      int offset = 0;
      if (moveClass == 2 || moveClass == 3 || moveClass == 6) {
        const Sums sums = EdgeSums(rows, side, candidate);
        if (sums.risk == 1) continue;
        if (level == 5 &&
            (((sums.corner == 1 || sums.corner == 2) && sums.risk == 0 && sums.touch == 1) ||
             (moveClass == 6 && sums.risk >= 2))) {
          e.atOnce.insert(candidate);
          continue;
        }
        if (level == 4) offset = moveClass == 2 ? -5 : moveClass == 3 ? -4 : 0;
      }
      const Played played = PlayOnCopy(rows, side, candidate);
      if (played.xDanger) continue;
      int score = 0;
      if (level == 4) {
        score = 10 * (played.replies[opponent] + offset) - (played.replies[own] + offset);
      } else {
        // Square values count while the board shows 54 stones or fewer before the move.
        const bool valued = Stones(rows) <= 54;
        score = (valued ? played.values[opponent] - played.values[own] : 0) +
                played.replies[opponent] - played.replies[own];
      }
      e.scores[candidate] = score;
      e.best = std::min(e.best, score);
    }
  }
  if (level == 5) {
    for (int xSquare : Entries(game.m.strCand[8])) {
      if (DiagonalSums(rows, side, xSquare).risk != 1) e.xSquares.insert(xSquare);
    }
  }
  return e;
}

// Positions of two-person games of random legal moves, every third one from the tenth move on:
// the later game, its edge fights and its nearly full boards.
std::vector<FixturePosition> PlayedPositions(int games) {
  SeededRandom pick(20261220);
  std::vector<FixturePosition> positions;
  for (int g = 0; g < games; ++g) {
    Game game;
    game.SelectNoItems();
    game.StartTwoPlayer();
    for (int move = 0; game.m.intPass < 2; ++move) {
      const Rows rows = ReadRows(game.board);
      Game lists;
      if (!SetUpTurn(lists, rows, AsSide(game.m.intTurn))) break;
      std::vector<int> squares;
      for (int moveClass = 1; moveClass <= 8; ++moveClass) {
        for (int n : Entries(lists.m.strCand[moveClass])) squares.push_back(n);
      }
      if (move >= 10 && move % 3 == 0) positions.push_back({rows, AsSide(game.m.intTurn)});
      const auto k = static_cast<std::size_t>(pick.Rnd() * static_cast<double>(squares.size()));
      game.form.UserClickSquare(static_cast<std::int16_t>(squares[k]));
    }
  }
  return positions;
}

void CheckLevels(const std::vector<FixturePosition>& positions, int& checked) {
  SeededRandom draws(20260401);
  for (const FixturePosition& p : positions) {
    for (Side side : {p.side, Opponent(p.side)}) {
      for (int level : {4, 5}) {
        Game game;
        if (!SetUpTurn(game, p.rows, side)) continue;
        const Expected e = Work(game, p.rows, side, level);
        // The choice itself draws from a seeded source, so the pick order varies by position.
        std::vector<double> picks(64);
        for (double& r : picks) r = draws.Rnd();
        Game c(picks);
        ASSERT_TRUE(SetUpTurn(c, p.rows, side));
        RunComLevel(c.m, level);
        ASSERT_FALSE(c.m.blnTrial);
        const int chosen = c.m.intPos;
        const std::string where = "level " + std::to_string(level) + " side " +
                                  std::to_string(Code(side)) + " position " + p.rows[0] + "/" +
                                  p.rows[1] + "/...";
        if (!e.corners.empty()) {
          EXPECT_TRUE(e.corners.contains(chosen)) << where;
        } else if (!e.atOnce.empty()) {
          EXPECT_TRUE(e.atOnce.contains(chosen)) << where;
        } else if (e.best != 999) {
          EXPECT_FALSE(c.m.blnNoMove) << where;
          EXPECT_EQ(c.m.intMin, e.best) << where;
          ASSERT_TRUE(e.scores.contains(chosen)) << where << " chose " << chosen;
          EXPECT_EQ(e.scores.at(chosen), e.best) << where;
        } else {
          EXPECT_EQ(c.m.intMin, 999) << where;
          EXPECT_EQ(c.m.blnNoMove, e.xSquares.empty()) << where;
          if (!e.xSquares.empty()) {
            EXPECT_TRUE(e.xSquares.contains(chosen)) << where;
          }
        }
        ++checked;
      }
    }
  }
}

TEST(LevelOracle, LevelsFourAndFiveOnTheMidgamePositions) {
  int checked = 0;
  CheckLevels(ReadMidgamePositions(), checked);
  EXPECT_GE(checked, 60);
}

TEST(LevelOracle, LevelsFourAndFiveThroughWholeGames) {
  int checked = 0;
  CheckLevels(PlayedPositions(30), checked);
  EXPECT_GE(checked, 1000);
}

}  // namespace
}  // namespace karu::test
