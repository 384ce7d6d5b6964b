// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "board/Texts.h"
#include "support/BoardRows.h"
#include "support/Game.h"

namespace karu::test {
namespace {

// Everything a person sees outside the board.
struct Screen {
  std::string black;
  std::string white;
  std::string message;
  // The colour is compared along with the text, because a refused click changes the message but
  // must leave the colour of the side to move.
  Colour background;
  std::string nameBlack;
  std::string nameWhite;
  // Compares all six fields, so a before-and-after check catches a change to any of them.
  bool operator==(const Screen&) const = default;
};

// The fields are copies, so a snapshot taken before a click keeps its values while the game goes
// on. The two names come from the form's state, the rest from the board.
Screen Look(Game& game) {
  return {game.board.CountText(kBlack),   game.board.CountText(kWhite), game.board.MessageText(),
          game.board.MessageBackground(), game.form.State().lblNkuro,   game.form.State().lblNsiro};
}

TEST(Flow, LoadSelectsTheDefaultsAndShowsThePrompt) {
  Game game;
  const Form1Controls& c = game.form.State();
  EXPECT_EQ(c.cboCPU, 2);
  // The array counts from 0, while UserSelectCboItem numbers the same three lists from 1.
  EXPECT_EQ(c.cboItem, (std::array<int, 3>{1, 2, 3}));
  EXPECT_TRUE(c.optAite[0]);
  EXPECT_TRUE(c.optCPU[0]);
  EXPECT_TRUE(c.fraSetteiEnabled);
  EXPECT_TRUE(c.cmdStartEnabled);
  EXPECT_EQ(ReadRows(game.board), kOpening);
  EXPECT_EQ(Look(game), (Screen{"2", "2", text::kPrompt, kPromptColour, "黒", "白"}));
  EXPECT_EQ(game.m.intTurn, 0);
}

TEST(Flow, SquareClicksBeforeTheStartChangeNothing) {
  Game game;
  const Screen before = Look(game);
  // After a start these three would differ: 35 captures 45 for black, 44 already holds a stone,
  // and 11 is empty but captures nothing.
  const std::int16_t squares[] = {35, 44, 11};
  for (std::int16_t n : squares) game.form.UserClickSquare(n);
  EXPECT_EQ(ReadRows(game.board), kOpening);
  EXPECT_EQ(Look(game), before);
}

TEST(Flow, ClicksOnOccupiedOrNonexistentSquaresChangeNothing) {
  Game game;
  game.StartTwoPlayer();
  const Screen before = Look(game);
  // 44 and 45 hold opening stones. The rest name no square: 10 would be column 0, 19 and 89 column
  // 9. Unlike an illegal click on an empty square, these must not even bring up the refusal text.
  const std::int16_t squares[] = {44, 45, 0, 10, 19, 89, 99, -1, 1000};
  for (std::int16_t n : squares) game.form.LblMasuClick(n);
  EXPECT_EQ(ReadRows(game.board), kOpening);
  EXPECT_EQ(Look(game), before);
  EXPECT_EQ(game.m.intTurn, Code(kBlack));
}

TEST(Flow, StartNamesThePlayersByTheOptions) {
  struct Case {
    int aite;
    int cpu;
    const char* black;
    const char* white;
  };
  for (const Case& c :
       {Case{1, 0, "黒：１Ｐ", "白：２Ｐ"}, Case{1, 1, "黒：１Ｐ", "白：２Ｐ"},
        Case{0, 0, "黒：ＣＯＭ", "白：１Ｐ"}, Case{0, 1, "黒：１Ｐ", "白：ＣＯＭ"}}) {
    Game game;
    // The colour is chosen before the opponent, because selecting opponent 1 hides the computer
    // settings and hidden controls ignore input.
    game.form.UserSelectOptCPU(c.cpu);
    game.form.UserSelectOptAite(c.aite);
    game.form.UserClickStart();
    EXPECT_EQ(game.form.State().lblNkuro, c.black);
    EXPECT_EQ(game.form.State().lblNsiro, c.white);
    EXPECT_FALSE(game.form.State().fraSetteiEnabled);
    EXPECT_FALSE(game.form.State().cmdStartEnabled);
    EXPECT_EQ(game.m.intPass, 0);
  }
}

TEST(Flow, StartGivesBlackTheMove) {
  Game game;
  game.StartTwoPlayer();
  EXPECT_EQ(game.m.intTurn, Code(kBlack));
  EXPECT_EQ(game.board.MessageText(), text::kBlackTurn);
  EXPECT_EQ(game.board.MessageBackground(), kBlackColour);
}

TEST(Flow, ARefusedClickChangesOnlyTheMessageText) {
  Game game;
  // Chosen before the start, which locks the settings. Without items, 35 is a plain capture and
  // leaves white to move.
  game.SelectNoItems();
  game.StartTwoPlayer();
  game.form.UserClickSquare(35);
  const Screen before = Look(game);
  game.form.UserClickSquare(11);
  Screen expected = before;
  expected.message = text::kRefused;
  EXPECT_EQ(Look(game), expected);
  EXPECT_EQ(game.board.MessageBackground(), kWhiteColour);
  EXPECT_EQ(game.m.intTurn, Code(kWhite));
}

TEST(Flow, AWholeTwoPersonGamePlaysToItsResult) {
  // Sixty moves and the four opening stones fill all 64 squares, hence 51 + 13 at the end. The
  // list names squares only; the side comes from the game's own turn.
  const std::vector<std::int16_t> moves = {
      35, 34, 43, 52, 23, 36, 42, 32, 41, 56, 63, 72, 67, 25, 65, 33, 81, 78, 46, 57,
      16, 15, 26, 27, 68, 31, 18, 74, 64, 61, 84, 51, 75, 12, 22, 76, 24, 47, 14, 73,
      88, 13, 21, 83, 62, 17, 58, 37, 66, 77, 11, 85, 28, 53, 87, 71, 82, 38, 86, 48};
  Game game;
  game.SelectNoItems();
  game.StartTwoPlayer();
  for (std::int16_t n : moves) {
    const int before = game.board.ReadCount(kBlack) + game.board.ReadCount(kWhite);
    game.form.UserClickSquare(n);
    // A capture turns stones without changing their total, so a played move adds exactly one and a
    // refused one adds none. The test stops at the first mismatch, since later moves rely on the
    // earlier ones.
    ASSERT_EQ(game.board.ReadCount(kBlack) + game.board.ReadCount(kWhite), before + 1) << n;
  }
  EXPECT_EQ(ReadRows(game.board), (Rows{"XXXXXXXX", "XXXXXXXX", "OXXXOOXX", "OXXOOXXX", "OXOXXOXX",
                                        "OXOXXXXX", "OXXOXXXX", "XXXXXXXX"}));
  EXPECT_EQ(Look(game),
            (Screen{"51", "13", text::kBlackWins, kBlackColour, "黒：１Ｐ", "白：２Ｐ"}));
  EXPECT_EQ(game.m.intPass, 2);
}

// A two-person game in which black's 14 takes white's last stones: both sides then pass.
void PlayTheWipeOut(Game& game) {
  game.SelectNoItems();
  game.StartTwoPlayer();
  // Placed after the start, so that black already has the turn on this position.
  PlaceRows(game.board, {"XOO.....", "........", "........", "........", "........", "........",
                         "........", "........"});
  // From 14 the run 13, 12 ends at black's 11, so both turn: 1 + 2 + 1 = 4 black stones and no
  // white one. Neither side can capture any more, although 60 squares are empty.
  game.form.UserClickSquare(14);
}

TEST(Flow, ADoublePassEndsTheGameAndLaterClicksShowTheResultAgain) {
  Game game;
  PlayTheWipeOut(game);
  EXPECT_EQ(game.m.intPass, 2);
  EXPECT_EQ(Look(game),
            (Screen{"4", "0", text::kBlackPerfect, kBlackColour, "黒：１Ｐ", "白：２Ｐ"}));
  // Overwrites the result, so that finding it again proves the next click wrote it.
  game.board.ShowMessage("elsewhere");
  game.form.UserClickSquare(15);
  EXPECT_EQ(game.board.MessageText(), text::kBlackPerfect);
  EXPECT_EQ(ReadRows(game.board)[0], "XXXX....");
}

TEST(Flow, APlainDoublePassShowsTheWinnerByTheCounts) {
  Game game;
  game.SelectNoItems();
  game.StartTwoPlayer();
  // After black's 41 neither side can play: every empty square lies in column 4.
  PlaceRows(game.board, {"XXX.OOOO", "XXX.OOOO", "XXX.OOOO", ".OX.OOOO", "XXX.OOOO", "XXX.OOOO",
                         "XXX.OOOO", "XXX.OOOO"});
  // 41 turns 42, which is held by 43. Black goes from 22 to 24 and white from 33 to 32. Each row
  // is then XXX.OOOO, where a line from column 4 meets one colour up to the edge and so captures
  // nothing.
  game.form.UserClickSquare(41);
  EXPECT_EQ(game.m.intPass, 2);
  EXPECT_EQ(game.board.MessageText(), text::kWhiteWins);
  EXPECT_EQ(game.board.CountText(kBlack), "24");
  EXPECT_EQ(game.board.CountText(kWhite), "32");
}

TEST(Flow, RetryRestoresThePreGameWindowAndKeepsTheSettings) {
  Game game;
  // The values differ from the defaults, 2 for this list and 2 for the level, so a retry that
  // reloaded the defaults would fail the checks below.
  game.form.UserSelectCboItem(2, 5);
  game.form.UserSelectCboCPU(4);
  game.StartTwoPlayer();
  game.form.UserClickSquare(35);
  game.form.UserClickSquare(34);
  game.form.UserClickRetry();
  EXPECT_EQ(ReadRows(game.board), kOpening);
  EXPECT_EQ(Look(game), (Screen{"2", "2", text::kPrompt, kPromptColour, "黒", "白"}));
  const Form1Controls& c = game.form.State();
  EXPECT_TRUE(c.fraSetteiEnabled);
  EXPECT_TRUE(c.cmdStartEnabled);
  EXPECT_TRUE(c.optAite[1]);
  EXPECT_EQ(c.cboCPU, 4);
  EXPECT_EQ(c.cboItem, (std::array<int, 3>{1, 5, 3}));
  // Back in the pre-game state: square clicks are ignored again.
  game.form.UserClickSquare(35);
  EXPECT_EQ(ReadRows(game.board), kOpening);
}

TEST(Flow, TheFirstRefusedClickOfANewGameShowsNoResult) {
  Game game;
  PlayTheWipeOut(game);
  ASSERT_EQ(game.m.intPass, 2);
  // The finished game leaves the pass count at 2, and in that state a click shows the result.
  // Retry and start together must clear this, or the click on 11 would bring back black's win
  // instead of the refusal.
  game.form.UserClickRetry();
  game.form.UserClickStart();
  game.form.UserClickSquare(11);
  EXPECT_EQ(game.board.MessageText(), text::kRefused);
  EXPECT_EQ(game.board.MessageBackground(), kBlackColour);
}

TEST(Flow, TheOpponentOptionHidesAndShowsTheComputerSettingsKeepingThem) {
  Game game;
  game.form.UserSelectOptCPU(1);
  game.form.UserSelectCboCPU(0);
  game.form.UserSelectOptAite(1);
  EXPECT_FALSE(game.form.State().fraComVisible);
  // Hidden controls take no input.
  game.form.UserSelectOptCPU(0);
  // Both attempts differ from the values set earlier, 0 against 1 for the colour and 3 against 0
  // for the level, so input that got through would show once the frame is visible again.
  game.form.UserSelectCboCPU(3);
  game.form.UserSelectOptAite(0);
  EXPECT_TRUE(game.form.State().fraComVisible);
  EXPECT_TRUE(game.form.State().optCPU[1]);
  EXPECT_EQ(game.form.State().cboCPU, 0);
}

TEST(Flow, LockedSettingsTakeNoInput) {
  Game game;
  game.StartTwoPlayer();
  // Each attempt asks for something other than the current value: opponent 0 while 1 is selected,
  // and item 0 while the first list holds its default 1. The start button is disabled as well, so
  // a second click on it leaves the running game with black to move.
  game.form.UserSelectOptAite(0);
  game.form.UserSelectCboItem(1, 0);
  game.form.UserClickStart();
  EXPECT_TRUE(game.form.State().optAite[1]);
  EXPECT_EQ(game.form.State().cboItem[0], 1);
  EXPECT_EQ(game.m.intTurn, Code(kBlack));
}

}  // namespace
}  // namespace karu::test
