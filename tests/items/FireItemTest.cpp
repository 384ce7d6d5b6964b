// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <tuple>

#include "board/Texts.h"
#include "items/ItemKinds.h"
#include "support/BoardRows.h"
#include "support/Fakes.h"
#include "support/Game.h"

namespace karu::test {
namespace {

constexpr double kJustBelowOne = 0.99999999;

auto Fields(const GameState& s) {
  return std::make_tuple(s.intPos, s.intX, s.intY, s.intDX, s.intDY, s.blnBlackCan, s.blnWhiteCan,
                         s.intBlackScore, s.intWhiteScore, s.intMin, s.intBest, s.intTurn,
                         s.intHits, s.intPass, s.intEdgeRisk, s.intEdgeCorner, s.intEdgeTouch,
                         s.blnNoMove, s.blnCheckOnly, s.blnTrial, s.blnXDanger, s.strCand, s.intBan,
                         s.intItem);
}

// Every reading of the clock passes a whole pause: each 50 ms pause processes events once, each
// blocking one sleeps exactly its length.
constexpr std::int64_t kPauseStep = 1000;

// Notes how far the pauses had got at every write to the board.
class PauseLog : public BoardObserver {
 public:
  explicit PauseLog(FakePump& pump) : pump_(pump) {}
  struct At {
    int processed;
    std::int64_t slept;
  };
  void SquareChanged(int) override { squares.push_back({pump_.processed, pump_.slept}); }
  void CountsChanged() override { ++counts; }
  void MessageChanged() override { messages.push_back({pump_.processed, pump_.slept}); }

  std::vector<At> squares;
  std::vector<At> messages;
  int counts = 0;

 private:
  FakePump& pump_;
};

// The message shows first, the effect follows the first 50 + 950 ms, and the second pause comes
// after it; only the message text changes, and no field of the shared state.
TEST(FireItem, ShowsTheMessageThenPausesAppliesTheEffectAndPausesAgain) {
  Game game({0.5});
  game.clock.step_ = kPauseStep;
  game.form.UserSelectCboItem(2, items::ItemKind::kCross);
  game.m.intItem = {0, 23, 14, 84};
  game.m.intPos = 14;
  game.m.intTurn = Code(kWhite);
  game.m.strCand[5] = "3456";
  game.board.ShowMessage(text::kWhiteTurn, kPromptColour);
  const auto before = Fields(game.m);
  PauseLog log(game.pump);
  game.board.SetObserver(&log);

  game.m.items.FireItem();

  EXPECT_EQ(game.board.MessageText(), items::MessageOf(items::ItemKind::kCross));
  EXPECT_EQ(game.board.MessageBackground(), kPromptColour);
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0].processed, 0);
  EXPECT_EQ(log.messages[0].slept, 0);

  // Columns 3 to 5 and rows 1 and 2, all at once between the two pauses.
  ASSERT_EQ(log.squares.size(), 3u * 8 + 2 * 8);
  for (const PauseLog::At& at : log.squares) {
    EXPECT_EQ(at.processed, 1);
    EXPECT_EQ(at.slept, 950);
  }
  EXPECT_EQ(game.pump.processed, 2);
  EXPECT_EQ(game.pump.slept, 1900);

  EXPECT_EQ(ReadRows(game.board), (Rows{"........", "........", "........", "...OO...", "...OO...",
                                        "........", "........", "........"}));
  // The counts wait for the turn change.
  EXPECT_EQ(log.counts, 0);
  EXPECT_EQ(game.scripted.Reseeds(), 1);
  EXPECT_EQ(game.scripted.Remaining(), 1u);
  EXPECT_TRUE(Fields(game.m) == before);
  game.board.SetObserver(nullptr);
}

struct RandomCase {
  std::vector<double> draws;
  items::ItemKind kind;
  Rows after;
};

class RandomKind : public ::testing::TestWithParam<RandomCase> {};

// Black has played 84, an outer-edge item square of the bottom row.
const Rows kBeforeEffect = {"........", "........", "...O....", "...XO...",
                            "...OX...", "..O.....", "........", "OOOX...."};

// "ランダム" takes truncated(r * 5) + 1 after the one re-seed; the effect is the one named.
TEST_P(RandomKind, FiresTheKindOfItsTruncatedDraw) {
  const RandomCase& c = GetParam();
  Game game(c.draws);
  game.form.UserSelectCboItem(3, items::ItemKind::kRandom);
  game.m.intItem = {0, 23, 12, 84};
  game.m.intPos = 84;
  game.m.intTurn = Code(kBlack);
  PlaceRows(game.board, kBeforeEffect);

  game.m.items.FireItem();

  EXPECT_EQ(game.board.MessageText(), items::MessageOf(c.kind));
  EXPECT_EQ(ReadRows(game.board), c.after);
  EXPECT_EQ(game.scripted.Reseeds(), 1);
  EXPECT_EQ(game.scripted.Remaining(), 0u);
}

// The effects on that position. Only stones change colour.
// The corner of the second draw, by quarters 11, 18, 81, 88: here 88 and 11.
const Rows kCorner88 = {"........", "........", "...O....", "...XO...",
                        "...OX...", "..O.....", "........", "OOOX...X"};
const Rows kCorner11 = {"X.......", "........", "...O....", "...XO...",
                        "...OX...", "..O.....", "........", "OOOX...."};
// The 5 x 5 block, clamped to columns 2 to 6 of rows 6 to 8.
const Rows kSquared = {"........", "........", "...O....", "...XO...",
                       "...OX...", "..X.....", "........", "OXXX...."};
// The eight rays to the board's edge, over empty squares too: column 4 and row 8.
const Rows kMultiplied = {"........", "........", "...X....", "...XO...",
                          "...XX...", "..O.....", "........", "XXXX...."};
// Columns 3 to 5 and rows 7 and 8.
const Rows kCrossed = {"........", "........", "...X....", "...XX...",
                       "...XX...", "..X.....", "........", "XXXX...."};
// Every stone turned.
const Rows kReversed = {"........", "........", "...X....", "...OX...",
                        "...XO...", "..X.....", "........", "XXXO...."};

INSTANTIATE_TEST_SUITE_P(
    Draws, RandomKind,
    ::testing::Values(RandomCase{{0.0, 0.75}, items::ItemKind::kCorner, kCorner88},
                      RandomCase{{0.1999999, 0.0}, items::ItemKind::kCorner, kCorner11},
                      RandomCase{{0.2}, items::ItemKind::kSquare, kSquared},
                      RandomCase{{0.5}, items::ItemKind::kMulti, kMultiplied},
                      RandomCase{{0.7}, items::ItemKind::kCross, kCrossed},
                      RandomCase{{0.8}, items::ItemKind::kReverse, kReversed},
                      RandomCase{{kJustBelowOne}, items::ItemKind::kReverse, kReversed}),
    [](const auto& info) {
      return "Kind" + std::to_string(items::Index(info.param.kind)) + "Case" +
             std::to_string(info.index);
    });

TEST(FireItem, RandomKindIsDrawnAnewAtEveryFiring) {
  Game game({0.5, 0.7});
  game.form.UserSelectCboItem(1, items::ItemKind::kRandom);
  game.form.UserSelectCboItem(3, items::ItemKind::kRandom);
  game.m.intItem = {0, 23, 12, 84};
  game.m.intTurn = Code(kBlack);
  game.m.intPos = 23;
  game.m.items.FireItem();
  EXPECT_EQ(game.board.MessageText(), items::MessageOf(items::ItemKind::kMulti));
  game.m.intPos = 84;
  game.m.items.FireItem();
  EXPECT_EQ(game.board.MessageText(), items::MessageOf(items::ItemKind::kCross));
  EXPECT_EQ(game.scripted.Reseeds(), 2);
}

}  // namespace
}  // namespace karu::test
