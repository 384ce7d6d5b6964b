// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ComTestSupport.h"
#include "board/Texts.h"
#include "com/Levels.h"

namespace karu::test {
namespace {

class MessageLog : public BoardObserver {
 public:
  explicit MessageLog(LiveBoard& board) : board_(board) { board_.SetObserver(this); }
  ~MessageLog() override { board_.SetObserver(nullptr); }
  void SquareChanged(int) override {}
  void CountsChanged() override {}
  void MessageChanged() override { messages.push_back(board_.MessageText()); }
  bool Saw(const std::string& text) const {
    return std::find(messages.begin(), messages.end(), text) != messages.end();
  }
  std::vector<std::string> messages;

 private:
  LiveBoard& board_;
};

// A game against the computer on white at list index `level`, black (the person) to move in
// `rows`.
void PersonToMove(Game& game, int level, const Rows& rows) {
  // Item squares fire nothing, so every pause seen here is the computer's.
  game.SelectNoItems();
  game.form.UserSelectOptCPU(1);
  game.form.UserSelectCboCPU(level);
  game.form.UserClickStart();
  PlaceRows(game.board, rows);
  WriteCountsFromBoard(game.board);
  game.m.intTurn = Code(kBlack);
  game.m.intPass = 0;
}

TEST(ComputerFlow, AnswersAPersonsMoveAtEveryLevelAfterItsPause) {
  for (int level = 0; level < kLevelCount; ++level) {
    Game game;
    PersonToMove(game, level, kOpening);
    const std::int64_t before = game.clock.now_;
    game.form.UserClickSquare(35);
    EXPECT_GE(game.clock.now_ - before, 700) << "50 ms with events, then 650 ms";
    EXPECT_GT(game.pump.processed, 0);
    EXPECT_EQ(game.m.intTurn, Code(kBlack)) << level;
    EXPECT_EQ(game.board.MessageText(), text::kBlackTurn);
    // White's replies to 35 are 34, 36 and 56; exactly one of them was played.
    int replies = 0;
    for (int n : {34, 36, 56}) replies += game.board.Read(n) == Stone::kWhite ? 1 : 0;
    EXPECT_EQ(replies, 1) << level;
    EXPECT_EQ(game.board.ReadCount(kBlack) + game.board.ReadCount(kWhite), 6);
  }
}

TEST(ComputerFlow, MovesAgainWhenThePersonHasToPass) {
  // Black's 23 leaves white one square, 73; then black has none and white's one square is 77.
  const Rows before = {"XXOOOOOO", "XX.OXXOO", "XXXXOXOO", "XXXXOOOO",
                       "XXOXXOOO", "XXXXXXOO", "XX.XXX.O", "XXXXXX.."};
  const Rows after = {"XXOOOOOO", "XXXXXXOO", "XXXXOXOO", "XXXXOOOO",
                      "XXOXOOOO", "XXOOXOOO", "XXOOOOOO", "XXXXXX.."};
  for (int level = 0; level < kLevelCount; ++level) {
    Game game;
    PersonToMove(game, level, before);
    MessageLog log(game.board);
    game.form.UserClickSquare(23);
    EXPECT_EQ(ReadRows(game.board), after) << level;
    EXPECT_TRUE(log.Saw(text::kBlackPassedWhiteTurn));
    EXPECT_EQ(game.board.MessageText(), text::kBlackTurn);
    EXPECT_EQ(game.m.intTurn, Code(kBlack));
    EXPECT_EQ(game.m.intPass, 0);
  }
}

TEST(ComputerFlow, ARefusedClickBringsNoComputerMove) {
  Game game;
  PersonToMove(game, 2, kOpening);
  game.form.UserClickSquare(11);
  EXPECT_EQ(game.board.MessageText(), text::kRefused);
  EXPECT_EQ(game.m.intTurn, Code(kBlack));
  EXPECT_EQ(ReadRows(game.board), kOpening);
  EXPECT_EQ(game.pump.processed, 0);
}

TEST(ComputerFlow, NeverMovesInATwoPersonGame) {
  for (int computerSide : {0, 1}) {
    for (int level : {0, 4}) {
      Game game;
      game.SelectNoItems();
      game.form.UserSelectOptCPU(computerSide);
      game.form.UserSelectCboCPU(level);
      game.StartTwoPlayer();
      EXPECT_EQ(ReadRows(game.board), kOpening) << "no opening move";
      game.form.UserClickSquare(35);
      EXPECT_EQ(game.m.intTurn, Code(kWhite));
      game.form.UserClickSquare(34);
      EXPECT_EQ(game.m.intTurn, Code(kBlack));
      EXPECT_EQ(ReadRows(game.board), (Rows{"........", "........", "...OX...", "...OX...",
                                            "...OX...", "........", "........", "........"}));
      EXPECT_EQ(game.pump.processed, 0) << "no computer pause";
    }
  }
}

TEST(ComputerFlow, NeverMovesAfterTheGameHasEnded) {
  // Black's 13 takes white's last stone: neither side can move again.
  Game game;
  PersonToMove(game, 4, Row1("XO......"));
  game.form.UserClickSquare(13);
  EXPECT_EQ(ReadRows(game.board), Row1("XXX....."));
  EXPECT_EQ(game.m.intPass, 2);
  EXPECT_EQ(game.board.MessageText(), text::kBlackPerfect);
  // A later click on an empty square is refused, shows the result again and starts nothing.
  game.form.UserClickSquare(14);
  EXPECT_EQ(game.board.MessageText(), text::kBlackPerfect);
  EXPECT_EQ(ReadRows(game.board), Row1("XXX....."));
  EXPECT_EQ(game.pump.processed, 0);
}

TEST(ComputerFlow, OpensAsBlackOnTheFourSquaresWithRoundedChances) {
  // 35 and 64 come half as often as 46 and 53: 1/6, 1/3, 1/3, 1/6.
  Game game;
  game.SelectNoItems();
  constexpr int kGames = 1200;
  std::map<int, int> seen;
  for (int i = 0; i < kGames; ++i) {
    const std::int64_t before = game.clock.now_;
    game.form.UserClickStart();
    EXPECT_GE(game.clock.now_ - before, 700);
    EXPECT_LT(game.clock.now_ - before, 800);
    int opened = 0;
    for (int n : {35, 46, 53, 64}) {
      if (game.board.Read(n) == Stone::kBlack) {
        ++seen[n];
        ++opened;
      }
    }
    ASSERT_EQ(opened, 1);
    ASSERT_EQ(game.m.intTurn, Code(kWhite));
    ASSERT_EQ(game.board.MessageText(), text::kWhiteTurn);
    game.form.UserClickRetry();
  }
  const std::map<int, double> expected = {
      {35, kGames / 6.0}, {46, kGames / 3.0}, {53, kGames / 3.0}, {64, kGames / 6.0}};
  double chiSquare = 0;
  for (const auto& [square, count] : expected) {
    const double d = seen[square] - count;
    chiSquare += d * d / count;
  }
  // Three degrees of freedom: above 16.27 has a chance of 1 in 1000 when the chances are right.
  // A uniform draw over the four squares would give about 100 here.
  EXPECT_LT(chiSquare, 16.27) << seen[35] << " " << seen[46] << " " << seen[53] << " " << seen[64];
}

}  // namespace
}  // namespace karu::test
