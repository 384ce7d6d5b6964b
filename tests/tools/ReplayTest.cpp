// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "LabRun.h"

namespace karu::lab::test {
namespace {

// The fixed seed makes a script without draws lines repeat exactly, which lets tests compare the
// outputs of two runs.
LabResult Replay(const std::string& script) { return RunLab({"replay", "--seed", "7"}, script); }

// Squares are named row then column, both from 1: the X in the fourth row is 44, the O beside it
// 45.
const char* const kOpening =
    "........\n"
    "........\n"
    "........\n"
    "...XO...\n"
    "...OX...\n"
    "........\n"
    "........\n"
    "........\n";

TEST(LabReplay, ShowsTheWindowAsItOpens) {
  const LabResult result = Replay("show\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, std::string(kOpening) +
                            "counts 2 2\n"
                            "message 設定を選択後〔ゲーム開始〕ボタンを押して下さい\n"
                            "background 0x80C0FF\n"
                            "names 黒 白\n"
                            "turn 0 pass 0\n"
                            "---\n");
}

// Black's 35 closes 45 against 55, so 2 and 2 become 4 and 1. White's 11 has no black neighbour to
// take: the board stays and turn remains 2.
TEST(LabReplay, TwoPlayersClickTheirMovesAndARefusalKeepsTheTurn) {
  const LabResult result = Replay(
      "# black takes 45, white tries a corner\n"
      "set opponent 2p\n"
      "\n"
      "start\n"
      "click 35\n"
      "click 11\n"
      "show\n");
  // A refused move is still a well-formed script line, so it shows up in the window's message and
  // not in the exit status.
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "........\n"
            "........\n"
            "....X...\n"
            "...XX...\n"
            "...OX...\n"
            "........\n"
            "........\n"
            "........\n"
            "counts 4 1\n"
            "message そこには置けません\n"
            "background 0xFFFFFF\n"
            "names 黒：１Ｐ 白：２Ｐ\n"
            "turn 2 pass 0\n"
            "---\n");
}

TEST(LabReplay, LockedSettingsAndADisabledStartButtonChangeNothing) {
  const std::string twoPlayerMove = "set opponent 2p\nstart\nclick 35\nshow\n";
  const LabResult plain = Replay(twoPlayerMove);
  // Against the computer, white's move would be answered at once; locked, the game stays
  // two-player, and the second start does nothing.
  const LabResult locked = Replay(
      "set opponent 2p\nstart\nset opponent com\nset side white\nset level 1\nstart\nclick "
      "35\nshow\n");
  EXPECT_EQ(locked.status, 0) << locked.err;
  // Comparing the whole output catches any setting that slipped through: a computer opponent, for
  // one, would change the names line.
  EXPECT_EQ(locked.out, plain.out);
}

TEST(LabReplay, TheComputersControlsTakeNoInputWhileHidden) {
  // Draws: three for the item squares, then the computer's opening, rounded(0 × 3) = 0: 35.
  const std::string hiddenSide =
      "draws 0 0 0.5 0\nset opponent 2p\nset side white\nset opponent com\nstart\nshow\n";
  const LabResult result = Replay(hiddenSide);
  EXPECT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  // One show prints 14 lines: eight board rows at 0 to 7, then counts, message, background, names,
  // turn and the closing dashes. The check is an ASSERT because the indexing below would run past
  // a shorter list.
  ASSERT_EQ(lines.size(), 14u) << result.out;
  EXPECT_EQ(lines[2], "....X...");
  EXPECT_EQ(lines[11], "names 黒：ＣＯＭ 白：１Ｐ");
  // Turn 2 means white is to move: the computer has already opened as black, so the side clicked
  // while hidden was not taken.
  EXPECT_EQ(lines[12], "turn 2 pass 0");

  // Shown, the side takes the click: the computer plays white and black moves first.
  const LabResult shown = Replay("set side white\nstart\nshow\n");
  const std::vector<std::string> shownLines = Lines(shown.out);
  ASSERT_EQ(shownLines.size(), 14u) << shown.out;
  EXPECT_EQ(shownLines[2], "........");
  EXPECT_EQ(shownLines[11], "names 黒：１Ｐ 白：ＣＯＭ");
  EXPECT_EQ(shownLines[12], "turn 1 pass 0");
}

// Values from successive draws lines queue up. The first three, 0, 0 and 0.5, go to the item
// squares and leave the last 0.5 for the opening move.
TEST(LabReplay, ScriptedDrawsAreTakenInOrder) {
  // The fourth draw opens for the computer: rounded(0.5 × 3) goes to the even 2: 53.
  const LabResult result = Replay("draws 0 0\ndraws 0.5 0.5\nstart\nshow\n");
  EXPECT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 14u);
  // The stone on 53 takes 54 against 55, which fills the fifth row, index 4.
  EXPECT_EQ(lines[4], "..XXX...");
  EXPECT_EQ(lines[8], "counts 4 1");
}

TEST(LabReplay, RunningOutOfDrawsStopsAtOnceAfterWhatWasPrinted) {
  struct Case {
    const char* script;
    const char* error;
  };
  // A draws line's values arrive only when the run reaches it.
  const Case cases[] = {
      {"show\ndraws 0 0 0.5\nstart\ndraws 0.5\nshow\n", "error: line 3: out of draws\n"},
      {"show\nstart\ndraws 0.1\nshow\n", "error: line 2: out of draws\n"},
  };
  for (const Case& c : cases) {
    const LabResult result = Replay(c.script);
    // Status 3 marks a run that stopped early, unlike status 2, where bad lines are skipped and
    // the rest still runs.
    EXPECT_EQ(result.status, 3) << c.script;
    EXPECT_EQ(result.err, c.error) << c.script;
    EXPECT_EQ(Lines(result.out).size(), 14u) << c.script;  // the first show only
  }
}

TEST(LabReplay, RetryResetsTheWindowButNotTheTurn) {
  // After retry no game is running, so click 46 must do nothing. On the opening board 46 would
  // take 45 for black and be refused for white, so a click that got through would change either
  // the board or the message.
  const LabResult result = Replay("set opponent 2p\nstart\nclick 35\nretry\nclick 46\nshow\n");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, std::string(kOpening) +
                            "counts 2 2\n"
                            "message 設定を選択後〔ゲーム開始〕ボタンを押して下さい\n"
                            "background 0x80C0FF\n"
                            "names 黒 白\n"
                            "turn 2 pass 0\n"
                            "---\n");
}

TEST(LabReplay, BadLinesAreReportedSkippedAndEndWithStatusTwo) {
  // Some of these are close to valid input. 0.99999999999999999999 rounds to 1 as a double, which
  // is outside the range, and -1e-400 is refused although it underflows to zero. Squares need both
  // digits from 1 to 8, and a doubled, leading or trailing space is an error too.
  const char* const badLines[] = {
      "set level 0",
      "set level 6",
      "set level x",
      "set items 1 2 7",
      "set items 1 2",
      "set side red",
      "set opponent cpu",
      "set colour 1",
      "set",
      "click 19",
      "click 90",
      "click 10",
      "click 5",
      "click",
      "click 35 46",
      "start now",
      "show all",
      "Show",
      "draws",
      "draws 1",
      "draws -0.1",
      "draws nan",
      "draws inf",
      "draws 0.5x",
      "draws 0.5  0.5",
      "draws 1e400",
      "draws 0.99999999999999999999",
      "draws -1e-400",
      "draws -4.9e-324",
      " show",
      "show ",
      "end",
  };
  std::string script = "# every line below but the last is wrong\n\n   \n";
  for (const char* line : badLines) script += std::string(line) + '\n';
  script += "show\n";
  const LabResult result = Replay(script);
  EXPECT_EQ(result.status, 2);
  // The final show must still run, and must match a fresh window, which proves that no bad line
  // took partial effect.
  EXPECT_EQ(result.out, Replay("show\n").out) << "the bad lines changed something";
  const std::vector<std::string> errors = Lines(result.err);
  // Each bad line gives exactly one error line. The loop below relies on this to pair errors[i]
  // with badLines[i].
  ASSERT_EQ(errors.size(), std::size(badLines)) << result.err;
  for (std::size_t i = 0; i < errors.size(); ++i) {
    const std::string prefix = "error: line " + std::to_string(i + 4) + ": ";
    EXPECT_TRUE(errors[i].starts_with(prefix) && errors[i].size() > prefix.size())
        << badLines[i] << " -> " << errors[i];
  }
}

TEST(LabReplay, DrawsAreReadAsStrtodReadsThem) {
  struct Case {
    const char* value;
    // Index of the printed row that the opening move changes: 4 for a stone on 53, 2 for one on
    // 35.
    std::size_t line;
    const char* row;
  };
  // The fourth draw opens for the computer, rounded(r × 3): 0.5 goes to the even 2, 53, and so
  // do 5e-1 and 0x1p-1; a draw too tiny for a normal double (a denormal, or below the smallest
  // and so 0) is still a draw near 0, and opens on 35.
  const Case cases[] = {{"0.5", 4, "..XXX..."},
                        {"5e-1", 4, "..XXX..."},
                        {"0x1p-1", 4, "..XXX..."},
                        {".5", 4, "..XXX..."},
                        {"0", 2, "....X..."},
                        {"-0", 2, "....X..."},
                        {"4.9e-324", 2, "....X..."},
                        {"0x1p-1074", 2, "....X..."},
                        {"2.2250738585072e-308", 2, "....X..."},
                        {"1e-400", 2, "....X..."}};
  for (const Case& c : cases) {
    // The first three draws are the same in every case, so the value under test alone decides
    // where the computer opens.
    const LabResult result = Replay("draws 0 0 0.5 " + std::string(c.value) + "\nstart\nshow\n");
    EXPECT_EQ(result.status, 0) << c.value << result.err;
    EXPECT_EQ(result.err, "") << c.value;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 14u) << c.value;
    EXPECT_EQ(lines[c.line], c.row) << c.value;
  }
}

}  // namespace
}  // namespace karu::lab::test
