// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "ComTestSupport.h"
#include "board/MoveClasses.h"

namespace karu::test {
namespace {

// Checks that computer levels 1 and 2 choose by move class, each in its own order. A case gives a
// board, the candidate lists that SetUpTurn must find on it for black, and the class each level
// should take from. Level 1 prefers class 6 to 4 and class 7 to 5, level 2 the other way round;
// with only class 8 left, both take it. Each run gets a new game with one scripted draw.
struct ClassOrderCase {
  const char* name;
  Rows rows;
  Lists lists;
  int level1Class;
  int level2Class;
};

class ClassOrders : public ::testing::TestWithParam<ClassOrderCase> {};

// Both levels take one pick from the first class of their order that has a candidate, whatever
// the draw, and leave the lists and blnNoMove alone.
TEST_P(ClassOrders, PickFromTheFirstClassWithACandidate) {
  const ClassOrderCase& c = GetParam();
  for (double r : {0.0, 0.4, 0.6, 0.99}) {
    for (int level : {1, 2}) {
      Game game({r});
      ASSERT_TRUE(SetUpTurn(game, c.rows, kBlack));
      ASSERT_EQ(game.m.strCand, c.lists);
      game.m.blnNoMove = true;
      if (level == 1) {
        game.m.com.ComLevel1();
      } else {
        game.m.com.ComLevel2();
      }
      const int expected = level == 1 ? c.level1Class : c.level2Class;
      EXPECT_EQ(Index(MoveClassOf(game.m.intPos)), static_cast<std::size_t>(expected))
          << "level " << level << " r " << r;
      EXPECT_TRUE(ListHolds(c.lists[expected], game.m.intPos));
      EXPECT_EQ(game.scripted.Drawn(), 1u) << "one pick per move";
      EXPECT_EQ(game.m.strCand, c.lists);
      EXPECT_TRUE(game.m.blnNoMove);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels12, ClassOrders,
    ::testing::Values(ClassOrderCase{"Classes4And6",
                                     {"..OX....", "........", "........", "...O....", "....X...",
                                      "........", "........", "........"},
                                     MakeLists({{4, "33"}, {6, "12"}}),
                                     6,
                                     4},
                      ClassOrderCase{"Classes5And7",
                                     {"........", "........", ".....O..", "...O..X.", "...X....",
                                      "........", "........", "........"},
                                     MakeLists({{5, "34"}, {7, "25"}}),
                                     7,
                                     5},
                      ClassOrderCase{"XSquaresOnly",
                                     {"........", "........", "..O.....", "...X....", "....X...",
                                      ".....O..", "........", "........"},
                                     MakeLists({{8, "2277"}}),
                                     8,
                                     8}),
    [](const auto& info) { return info.param.name; });

// The whole order of each level, class by class: with one candidate in the class at place i and
// in every class after it, and none before, the pick comes from the class at place i.
TEST(ClassOrders, EachLevelRanksEveryClassInItsOrder) {
  using enum MoveClass;
  struct LevelOrder {
    int level;
    std::array<MoveClass, kMoveClassCount> order;
  };
  const LevelOrder orders[] = {
      {1, {kCorner, kEdgeA, kEdgeB, kEdgeC, kSecondRing, kCentreCorner, kCentreSide, kXSquare}},
      {2, {kCorner, kEdgeA, kEdgeB, kCentreCorner, kCentreSide, kEdgeC, kSecondRing, kXSquare}},
  };
  // The first square of each class.
  const auto squareOf = [](MoveClass moveClass) {
    for (int n : kAllSquares) {
      if (MoveClassOf(n) == moveClass) return n;
    }
    return 0;
  };
  for (const LevelOrder& o : orders) {
    for (std::size_t place = 0; place < o.order.size(); ++place) {
      Game game({0.0});
      for (std::size_t later = place; later < o.order.size(); ++later) {
        const int n = squareOf(o.order[later]);
        game.m.strCand[Index(o.order[later])] = std::to_string(n);
      }
      RunComLevel(game.m, o.level);
      EXPECT_EQ(game.m.intPos, squareOf(o.order[place]))
          << "level " << o.level << " class " << Index(o.order[place]);
    }
  }
}

}  // namespace
}  // namespace karu::test
