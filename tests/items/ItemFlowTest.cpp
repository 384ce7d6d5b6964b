// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "board/Texts.h"
#include "items/ItemKinds.h"
#include "support/BoardRows.h"
#include "support/Game.h"

namespace karu::test {
namespace {

// Every reading of the clock passes a whole pause: each 50 ms pause processes events once, each
// blocking one sleeps exactly its length.
constexpr std::int64_t kPauseStep = 1000;

// What the game shows once a move's chain has run to its end.
struct Shown {
  Rows stones;
  const char* black;
  const char* white;
  const char* message;
  std::int32_t background;
  Side turn;
  int pass;
};

// How the chain waited: its blocking waits summed (950 ms for each of an effect's two, 650 ms
// for the computer's), the event phases before them (one for each), and the random source's
// re-seeds from the start on (two for the item squares, one for each person's move, and the
// computer's for its answer).
struct Waits {
  std::int64_t slept;
  int processed;
  int reseeds;
};

// One move on a started game, through an item square or past it.
struct Setup {
  // The draws after HideItems' three (items 73, 84 and 61, none of which a case plays unless it
  // says so).
  std::vector<double> draws;
  std::array<items::ItemKind, 3> kinds;
  // White is the computer at level 1; otherwise two persons play.
  bool computer;
  // The position before the move, counts written from it; the opening when none.
  std::optional<Rows> position;
  // The item squares 1..3 after the start.
  std::array<std::int16_t, 3> items;
  std::int16_t click;
};

struct ItemCase {
  const char* name;
  Setup setup;
  Shown shown;
  Waits waits;
};

using items::ItemKind::kCorner;
using items::ItemKind::kMulti;
using items::ItemKind::kNone;
using items::ItemKind::kReverse;
using items::ItemKind::kSquare;

const Rows kCornerAfter35 = {"X.......", "........", "....X...", "...XX...",
                             "...OX...", "........", "........", "........"};
const Rows kLastWhiteStone = {"XO......", "........", "........", "........",
                              "........", "........", "........", "........"};
const Rows kAllReversed = {"OOO.....", "........", "........", "........",
                           "........", "........", "........", "........"};
const Rows kWhiteAnswersOn35 = {".OXO....", "........", "..OX....", "........",
                                "........", "........", "........", "........"};
const Rows kWhiteWithoutAMove = {"XXXO....", "........", "..XX....", "........",
                                 "........", "........", "........", "........"};
const Rows kComputerOn36Reversed = {"........", "........", "....OX..", "...OX...",
                                    "...XO...", "........", "........", "........"};

const ItemCase kCases[] = {
    // "なし" on any of the three item squares, and a square that is no item square, act alike:
    // no message, no pause, no change, only the re-seed; the turn change follows at once.
    {"a square that is no item square",
     {{}, {kReverse, kReverse, kReverse}, false, {}, {23, 12, 84}, 35},
     {kAfter35, "4", "1", text::kWhiteTurn, kWhiteColour, kWhite, 0},
     {0, 0, 3}},
    {"item 1 set to none",
     {{}, {kNone, kReverse, kReverse}, false, {}, {35, 12, 84}, 35},
     {kAfter35, "4", "1", text::kWhiteTurn, kWhiteColour, kWhite, 0},
     {0, 0, 3}},
    {"item 2 set to none",
     {{}, {kReverse, kNone, kReverse}, false, {}, {23, 35, 84}, 35},
     {kAfter35, "4", "1", text::kWhiteTurn, kWhiteColour, kWhite, 0},
     {0, 0, 3}},
    {"item 3 set to none",
     {{}, {kReverse, kReverse, kNone}, false, {}, {23, 12, 35}, 35},
     {kAfter35, "4", "1", text::kWhiteTurn, kWhiteColour, kWhite, 0},
     {0, 0, 3}},
    // The corner lands on an empty corner without a capture; the counts of the turn change
    // include it, and the turn message replaces the item's.
    {"a corner without a capture",
     {{0.0}, {kCorner, kSquare, kMulti}, false, {}, {35, 84, 61}, 35},
     {kCornerAfter35, "5", "1", text::kWhiteTurn, kWhiteColour, kWhite, 0},
     {1900, 2, 3}},
    // Black takes white's last stone on a reverse square: every stone turns white, neither side
    // can move, and the result replaces the item's message.
    {"a reverse after taking the last stone",
     {{}, {kReverse, kSquare, kMulti}, false, kLastWhiteStone, {13, 84, 61}, 13},
     {kAllReversed, "0", "3", text::kWhitePerfect, kWhiteColour, kBlack, 2},
     {1900, 2, 3}},
    // Without the effect white could answer on 35; with 33 turned black it has no move and
    // passes.
    {"an effect that leaves the next side without a move",
     {{}, {kSquare, kSquare, kMulti}, false, kWhiteAnswersOn35, {11, 84, 61}, 11},
     {kWhiteWithoutAMove, "5", "1", text::kWhitePassedBlackTurn, kBlackColour, kBlack, 1},
     {1900, 2, 3}},
    // The computer answers 35 with 36, its one square of the first class it looks at, which is
    // a reverse square: its stones fire items too.
    {"the computer's stone on a reverse square",
     {{0.0}, {kReverse, kSquare, kMulti}, true, {}, {36, 84, 61}, 35},
     {kComputerOn36Reversed, "3", "3", text::kBlackTurn, kBlackColour, kBlack, 0},
     {650 + 1900, 3, 5}},
};

TEST(ItemFlow, EachMoveShowsWhatItsItemSquareDoes) {
  for (const ItemCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<double> draws = {0.0, 0.0, 0.5};
    draws.insert(draws.end(), c.setup.draws.begin(), c.setup.draws.end());
    Game game(draws);
    game.clock.step_ = kPauseStep;
    for (int item = 1; item <= 3; ++item) {
      game.form.UserSelectCboItem(item, c.setup.kinds[static_cast<std::size_t>(item - 1)]);
    }
    if (c.setup.computer) {
      game.form.UserSelectOptCPU(1);
      game.form.UserSelectCboCPU(0);
      game.form.UserClickStart();
    } else {
      game.StartTwoPlayer();
    }
    if (c.setup.position) {
      PlaceRows(game.board, *c.setup.position);
      WriteCountsFromBoard(game.board);
    }
    game.m.intItem = {0, c.setup.items[0], c.setup.items[1], c.setup.items[2]};

    game.form.UserClickSquare(c.setup.click);

    EXPECT_EQ(ReadRows(game.board), c.shown.stones);
    EXPECT_EQ(game.board.CountText(kBlack), c.shown.black);
    EXPECT_EQ(game.board.CountText(kWhite), c.shown.white);
    EXPECT_EQ(game.board.MessageText(), c.shown.message);
    EXPECT_EQ(game.board.MessageBackground(), c.shown.background);
    EXPECT_EQ(game.m.intTurn, Code(c.shown.turn));
    EXPECT_EQ(game.m.intPass, c.shown.pass);
    EXPECT_EQ(game.pump.slept, c.waits.slept);
    EXPECT_EQ(game.pump.processed, c.waits.processed);
    EXPECT_EQ(game.scripted.Reseeds(), c.waits.reseeds);
    EXPECT_EQ(game.scripted.Remaining(), 0u);
  }
}

}  // namespace
}  // namespace karu::test
