// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "board/Texts.h"
#include "support/BoardRows.h"
#include "support/Game.h"

namespace karu::test {
namespace {

// Checks the live board by writing to it and reading back its squares, count texts, message and
// observer calls. The first test goes through a game's reset; the others drive a LiveBoard of
// their own directly.
TEST(LiveBoard, ResetGivesTheOpeningPositionWhateverTheGameLeft) {
  Game game;
  PlaceRows(game.board, {"XXXXXXXX", "OOOOOOOO", "XOXOXOXO", "OXOXOXOX", "XXXXXXXX", "OOOOOOOO",
                         "XOXOXOXO", "OXOXOXOX"});
  // A count other than 2, so the check below passes only if the reset writes the counts as well as
  // the squares.
  game.board.WriteCount(kBlack, 33);
  game.m.rules.ResetBoard();
  EXPECT_EQ(ReadRows(game.board), kOpening);
  EXPECT_EQ(game.board.CountText(kBlack), "2");
  EXPECT_EQ(game.board.CountText(kWhite), "2");
}

TEST(LiveBoard, AnEmptiedSquareReadsEmptyAndKeepsTheColourOfItsLastStone) {
  LiveBoard board;
  board.SetStone(12, kWhite);
  board.Empty(12);
  EXPECT_EQ(board.Read(12), Stone::kEmpty);
  EXPECT_EQ(board.Caption(12), "");
  // The colour outlives the stone, so a square's colour alone does not tell whether a stone is
  // there.
  EXPECT_EQ(board.TextColour(12), kWhiteColour);
  // Recolouring an empty square shows nothing; a stone takes the colour.
  board.Recolour(12, kBlack);
  EXPECT_EQ(board.Read(12), Stone::kEmpty);
  board.SetStone(13, kWhite);
  board.Recolour(13, kBlack);
  EXPECT_EQ(board.Read(13), Stone::kBlack);
  EXPECT_EQ(board.Caption(13), text::kStone);
}

TEST(LiveBoard, CountTextsReadBackAsNumbers) {
  LiveBoard board;
  board.WriteCount(kBlack, 12);
  board.WriteCount(kWhite, 52);
  EXPECT_EQ(board.CountText(kBlack), "12");
  // The sum needs real numbers: 12 and 52 make 64, where joined texts would make 1252.
  EXPECT_EQ(board.ReadCount(kBlack) + board.ReadCount(kWhite), 64);
}

TEST(LiveBoard, MessageWithoutBackgroundKeepsTheColour) {
  LiveBoard board;
  board.ShowMessage(text::kBlackTurn, kBlackColour);
  // Without a colour argument only the text is replaced, so the background from the call before
  // must remain.
  board.ShowMessage(text::kRefused);
  EXPECT_EQ(board.MessageText(), text::kRefused);
  EXPECT_EQ(board.MessageBackground(), kBlackColour);
}

// Keeps the squares in call order, repeats included, so that a missing or doubled notice shows up.
class Recorder : public BoardObserver {
 public:
  void SquareChanged(int n) override { squares.push_back(n); }
  void CountsChanged() override { ++counts; }
  void MessageChanged() override { ++messages; }
  std::vector<int> squares;
  int counts = 0;
  int messages = 0;
};

TEST(LiveBoard, EveryWriteTellsTheObserverAndACopyTellsNobody) {
  LiveBoard board;
  Recorder recorder;
  board.SetObserver(&recorder);
  board.SetStone(11, kBlack);
  board.Recolour(11, kWhite);
  board.Empty(11);
  board.WriteCount(kBlack, 3);
  board.ShowMessage("x");
  board.ShowMessage("y", kWhiteColour);
  // Placing, recolouring and emptying each report once, even though all three touch the same
  // square.
  EXPECT_EQ(recorder.squares, (std::vector<int>{11, 11, 11}));
  EXPECT_EQ(recorder.counts, 1);
  EXPECT_EQ(recorder.messages, 2);

  // Copied while the observer is set on the original: the size staying at 3 shows that the copy
  // does not take the observer along.
  LiveBoard scratch(board);
  scratch.SetStone(12, kBlack);
  EXPECT_EQ(recorder.squares.size(), 3u);
}

}  // namespace
}  // namespace karu::test
