// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "ComTestSupport.h"

namespace karu::test {
namespace {

// Levels 3 to 5 leave the lists and the live board as they were and return with blnTrial false,
// so the move replayed as a click works on the live board.
struct Outcome {
  int chosen;  // 0: no move found
  int intMin;  // levels 4 and 5 only
};

Outcome Choose(Game& game, int level, const Rows& rows, Side side) {
  EXPECT_TRUE(SetUpTurn(game, rows, side));
  const Lists lists = game.m.strCand;
  game.m.intBan[11] = 7;
  // Levels 4 and 5 clear it on every way out, also where they fill no trial board.
  game.m.blnTrial = level >= 4;
  RunComLevel(game.m, level);
  EXPECT_EQ(game.m.strCand, lists);
  EXPECT_EQ(ReadRows(game.board), rows);
  EXPECT_FALSE(game.m.blnTrial);
  return {game.m.blnNoMove ? 0 : game.m.intPos, game.m.intMin};
}

TEST(StrongLevels, TakeALegalCornerAtOnceWithoutAnyTrial) {
  // Besides corner 11, black has 63 (class 4) and 14 (class 3).
  const Rows rows = {".OX.....", "...O....", "...X....", "........",
                     "........", "...OX...", "........", "........"};
  for (int level : {3, 4, 5}) {
    for (double r : {0.0, 0.99}) {
      Game game(DrawsStartingWith(r));
      EXPECT_EQ(Choose(game, level, rows, kBlack).chosen, 11) << level;
      EXPECT_EQ(game.m.intBan[11], 7) << "no trial board was filled";
      EXPECT_EQ(game.scripted.Drawn(), 1u);
    }
  }
}

TEST(StrongLevels, DropAnEdgeCandidateMarkedByTheEdgeLook) {
  // 14 has one open opposing run beside it (risk 1); 63 is the only other candidate.
  const Rows rows = {"..O.....", "...O....", "...X....", "........",
                     "........", "...OX...", "........", "........"};
  for (int level : {3, 4, 5}) {
    for (double r : {0.0, 0.99}) {
      Game game(DrawsStartingWith(r));
      EXPECT_EQ(Choose(game, level, rows, kBlack).chosen, 63) << level;
    }
  }
}

TEST(StrongLevels, NeverChooseACaptureThatTurnsAnXSquareBesideAnEmptyCorner) {
  // 76 turns 77 against 78; it is black's only square.
  struct Case {
    Rows rows;
    int chosen;
  };
  const Rows emptyCorner = {"........", "........", "........", "........",
                            "........", "........", "......OX", "........"};
  const Rows filledCorner = {"........", "........", "........", "........",
                             "........", "........", "......OX", ".......O"};
  for (const Case& c : {Case{emptyCorner, 0}, Case{filledCorner, 76}}) {
    for (int level : {4, 5}) {
      Game game(DrawsStartingWith(0.0));
      const Outcome outcome = Choose(game, level, c.rows, kBlack);
      EXPECT_EQ(outcome.chosen, c.chosen) << level;
      EXPECT_EQ(outcome.intMin == 999, c.chosen == 0) << level;
    }
  }
}

TEST(StrongLevels, ATieIsKeptByTheCandidateScoredFirst) {
  // Black's four openings are mirror images and score alike; the first draw decides.
  struct Case {
    double r;
    int first;
  };
  for (const Case& c : {Case{0.0, 35}, Case{0.2, 46}, Case{0.5, 53}, Case{0.99, 64}}) {
    for (int level : {4, 5}) {
      Game game(DrawsStartingWith(c.r));
      const Outcome outcome = Choose(game, level, kOpening, kBlack);
      EXPECT_EQ(outcome.chosen, c.first) << level << " r " << c.r;
      // After any opening white has 3 replies and black 3; level 5 adds the square values of
      // black's 4 stones and white's 1, all -1.
      EXPECT_EQ(outcome.intMin, level == 4 ? 27 : 3) << level;
      EXPECT_EQ(game.scripted.Drawn(), 4u) << "every candidate is drawn once";
    }
  }
}

TEST(StrongLevels, OnlyXSquaresLegal) {
  // 22 and 77 each look along the diagonal at an opposing run whose last stone is opposing.
  const Rows marked = {"........", "........", "..O.....", "...X....",
                       "....X...", ".....O..", "........", "........"};
  // 22 over 23 to 24 with 11 and 33 empty is safe; 77 over 66 to 55.
  const Rows safe = {"........", "..OX....", "........", "........",
                     "....X...", ".....O..", "........", "........"};
  struct Case {
    Rows rows;
    int level;
    bool noMove;
  };
  for (const Case& c : {Case{marked, 3, true}, Case{marked, 4, true}, Case{marked, 5, true},
                        Case{safe, 3, true}, Case{safe, 4, true}, Case{safe, 5, false}}) {
    for (double r : {0.0, 0.99}) {
      Game game(DrawsStartingWith(r));
      const Outcome outcome = Choose(game, c.level, c.rows, kBlack);
      EXPECT_EQ(outcome.chosen == 0, c.noMove) << c.level;
      if (c.level != 3) {
        EXPECT_EQ(outcome.intMin, 999);
      }

      // The computer's turn then lets level 2 choose one of them.
      Game fallBack(DrawsStartingWith(r));
      ASSERT_TRUE(SetUpTurn(fallBack, c.rows, kBlack));
      ASSERT_TRUE(fallBack.m.com.RunLevel(c.level - 1));
      EXPECT_TRUE(fallBack.m.intPos == 22 || fallBack.m.intPos == 77) << fallBack.m.intPos;
    }
  }
}

}  // namespace
}  // namespace karu::test
