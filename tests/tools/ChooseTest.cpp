// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "LabRun.h"
#include "com/Levels.h"
#include "support/BoardRows.h"

namespace karu::lab::test {
namespace {

using karu::test::Rows;

// Builds one input line for the choose command: 64 squares row by row, a space, then the side's
// code. A square sits at index (row - 1) * 8 + column - 1, so 13 is at 2 and 44 at 27, and the
// side's code is at 65.
std::string Line(const Rows& rows, Side side) {
  std::string line;
  for (const std::string& row : rows) line += row;
  return line + ' ' + std::to_string(Code(side)) + '\n';
}

// Black's one legal square is 13; white has none.
const Rows kForced = {"XO......", "........", "........", "...XX...",
                      "...XX...", "........", "........", "........"};

TEST(LabChoose, EveryLevelPlaysTheOnlyLegalSquareAndPassesWithoutOne) {
  for (int level = 1; level <= kLevelCount; ++level) {
    const LabResult result = RunLab({"choose", std::to_string(level), "--seed", "1"},
                                    Line(kForced, kBlack) + Line(kForced, kWhite));
    EXPECT_EQ(result.status, 0) << "level " << level;
    EXPECT_EQ(result.out, "13\npass\n") << "level " << level;
    EXPECT_EQ(result.err, "") << "level " << level;
  }
}

TEST(LabChoose, TheLevelsClassOrderPicksTheClass) {
  // Each position offers one legal square in each of two classes, so the answer reveals which
  // class the level prefers and no seed is needed. Level 1 takes class 6 before 4 and 7 before 5;
  // level 2 chooses the other way round.
  struct Case {
    Rows rows;
    int level;
    const char* square;
  };
  // Black's legal squares: 66 (class 4) and 82 (class 6); then 56 (class 5) and 26 (class 7).
  const Rows fourAndSix = {"........", "........", "........", "...XX...",
                           "...XX..X", "........", "....O.X.", "..OX...."};
  const Rows fiveAndSeven = {".X......", "........", "....O...", "...OO...",
                             "..XOO...", "........", "........", "........"};
  const Case cases[] = {{fourAndSix, 1, "82\n"},
                        {fourAndSix, 2, "66\n"},
                        {fiveAndSeven, 1, "26\n"},
                        {fiveAndSeven, 2, "56\n"}};
  for (const Case& c : cases) {
    const LabResult result = RunLab({"choose", std::to_string(c.level)}, Line(c.rows, kBlack));
    // The fifth row differs between the two positions, so it is enough to name the failing one.
    EXPECT_EQ(result.out, c.square) << "level " << c.level << " " << c.rows[4];
  }
}

TEST(LabChoose, BadLinesAreReportedByNumberAndSkipped) {
  // Each bad line is a good one with a single change, so only that change can cause its error.
  // Erasing a character leaves the line one short.
  const std::string good = Line(kForced, kBlack);
  std::string shortLine = good;
  shortLine.erase(10, 1);
  std::string badSquare = good;
  badSquare[2] = 'x';
  std::string badSide = good;
  badSide[65] = '3';
  std::string noCentre = good;
  noCentre[27] = '.';  // square 44
  const LabResult result =
      RunLab({"choose", "2"}, good + shortLine + badSquare + badSide + noCentre + "\n" + good);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "13\n13\n");
  const std::vector<std::string> errors = Lines(result.err);
  // The loop and the lookups below index by error number, so a wrong count has to stop the test
  // here.
  ASSERT_EQ(errors.size(), 5u) << result.err;
  const char* prefixes[] = {"error: line 2: ", "error: line 3: ", "error: line 4: ",
                            "error: line 5: ", "error: line 6: "};
  for (std::size_t i = 0; i < errors.size(); ++i) {
    EXPECT_TRUE(errors[i].starts_with(prefixes[i])) << errors[i];
  }
  // Index 2 of the damaged line is reported as square 13, in the board's own numbering.
  EXPECT_NE(errors[1].find("square 13"), std::string::npos) << errors[1];
  EXPECT_NE(errors[3].find("44"), std::string::npos) << errors[3];
}

TEST(LabChoose, TheSameSeedGivesTheSameAnswers) {
  // Black's four opening squares are one class: level 1 draws among them.
  std::string input;
  // Thirty lines go into one run, so the comparison covers a sequence of draws and not just the
  // first one.
  for (int i = 0; i < 30; ++i) input += Line(karu::test::kOpening, kBlack);
  const LabResult first = RunLab({"choose", "1", "--seed", "42"}, input);
  const LabResult second = RunLab({"choose", "1", "--seed", "42"}, input);
  EXPECT_EQ(first.out, second.out);
  const std::vector<std::string> answers = Lines(first.out);
  ASSERT_EQ(answers.size(), 30u);
  // Equal outputs alone could both be wrong, so the answers are also held to black's four legal
  // opening squares.
  for (const std::string& answer : answers) {
    EXPECT_TRUE(answer == "35" || answer == "46" || answer == "53" || answer == "64") << answer;
  }
}

}  // namespace
}  // namespace karu::lab::test
