// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "ReferenceRules.h"
#include "support/BoardRows.h"

namespace karu::storm {
namespace {

// Checks the reference rules against positions and squares worked out by hand: legal moves,
// captures, move classes, candidate lists and item areas. Squares are numbered ten times the row
// plus the column, so 35 is row 3, column 5. This helper turns an area's flags into an ascending
// list. It scans all 100 indices, border included, so an area spilling over the edge would show up
// as extra numbers.
std::vector<int> AreaSquares(int kind, int n) {
  const std::array<bool, 100> area = ItemArea(kind, n);
  std::vector<int> squares;
  for (int at = 0; at < 100; ++at) {
    if (area[at]) squares.push_back(at);
  }
  return squares;
}

TEST(ReferenceRules, OpeningMovesAndACapture) {
  const Position opening = Position::Opening();
  EXPECT_EQ(LegalSquares(opening, 1), (std::vector<int>{35, 46, 53, 64}));
  EXPECT_EQ(LegalSquares(opening, 2), (std::vector<int>{34, 43, 56, 65}));
  const Position after = Play(opening, 1, 35);
  // Black's 35 turns 45, held between 35 and 55: two stones plus the new one and the turned one
  // make 4, and white keeps only 54.
  EXPECT_EQ(CountStones(after, 1), 4);
  EXPECT_EQ(CountStones(after, 2), 1);
  EXPECT_EQ(LegalSquares(after, 2), (std::vector<int>{34, 36, 56}));
  EXPECT_FALSE(IsLegal(opening, 0, 35)) << "no side, no move";
  EXPECT_FALSE(IsLegal(opening, 1, 44)) << "an occupied square";
}

TEST(ReferenceRules, LinesCloseOnlyOnAStoneOfTheMover) {
  const Position position = test::ToPosition({"XOO.OOX.", "O.......", "O.......", "X.......",
                                              "........", "........", "........", "OOOOOOO."});
  // 14 closes leftwards only when 11 is black; 88 faces a white run that reaches the edge.
  EXPECT_TRUE(IsLegal(position, 1, 14));
  EXPECT_FALSE(IsLegal(position, 1, 88));
  const Position after = Play(position, 1, 14);
  EXPECT_EQ(after[12], Stone::kBlack);
  EXPECT_EQ(after[13], Stone::kBlack);
  EXPECT_EQ(after[15], Stone::kBlack) << "the run 15, 16 closes on 17's black stone";
  EXPECT_EQ(after[16], Stone::kBlack);
  // 21 and 31 stand between black stones on 11 and 41, but a move turns only lines that start at
  // the placed stone.
  EXPECT_EQ(after[21], Stone::kWhite) << "no line from 14 through column 1";
  // White takes 17 from 18, closing on 16, and 41 from 51, closing on 31.
  EXPECT_EQ(LegalSquares(position, 2), (std::vector<int>{18, 51}));
}

TEST(ReferenceRules, MoveClassesFollowTheBoardsGeometry) {
  // Class 0 covers the centre squares and the border. Every other class is tried on two squares,
  // mostly n and 99 - n, such as 13 and 86.
  const std::vector<std::pair<int, int>> table = {
      {11, 1}, {88, 1}, {13, 2}, {86, 2}, {14, 3}, {58, 3}, {33, 4},
      {66, 4}, {34, 5}, {65, 5}, {12, 6}, {87, 6}, {23, 7}, {76, 7},
      {22, 8}, {77, 8}, {44, 0}, {55, 0}, {10, 0}, {19, 0}, {90, 0}};
  for (const auto& [n, moveClass] : table) EXPECT_EQ(MoveClass(n), moveClass) << n;
  EXPECT_TRUE(OnItemRing(73));
  EXPECT_FALSE(OnItemRing(22));
  EXPECT_TRUE(OnItemEdge(84));
  EXPECT_FALSE(OnItemEdge(18));
}

TEST(ReferenceRules, CandidateListsByClassInAscendingOrder) {
  const std::array<std::string, 9> lists = CandidateLists(Position::Opening(), 1);
  // Squares are joined as two digits each, so this reads 35, 46, 53, 64.
  EXPECT_EQ(lists[5], "35465364");
  for (int k : {0, 1, 2, 3, 4, 6, 7, 8}) EXPECT_EQ(lists[k], "") << k;
}

TEST(ReferenceRules, ItemAreasNearTheBorder) {
  // Two squares each way from 12, cut at the border: rows 1 to 3 by columns 1 to 4, the centre
  // included.
  EXPECT_EQ(AreaSquares(2, 12), (std::vector<int>{11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34}));
  // The eight lines from 13 out to the edge, without 13 itself.
  EXPECT_EQ(AreaSquares(3, 13), (std::vector<int>{11, 12, 14, 15, 16, 17, 18, 22, 23, 24, 31,
                                                  33, 35, 43, 46, 53, 57, 63, 68, 73, 83}));
  const std::vector<int> cross = AreaSquares(4, 21);
  // Rows 1 to 3 and columns 1 to 2 are full, as column 0 is off the board; their 6 shared squares
  // count once: 16 + 24 - 6 = 34.
  EXPECT_EQ(cross.size(), 2u * 8 + 3u * 8 - 2u * 3);
  for (int n : {11, 81, 12, 82, 18, 28, 38, 21}) {
    EXPECT_NE(std::find(cross.begin(), cross.end(), n), cross.end()) << n;
  }
  EXPECT_EQ(std::find(cross.begin(), cross.end(), 43), cross.end());
}

}  // namespace
}  // namespace karu::storm
