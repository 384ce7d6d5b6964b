// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Arguments.h"
#include "LabRun.h"

namespace karu::lab::test {
namespace {

// Checks ParseNumber over the inclusive range 1 to 5. Signs, spaces, a hex prefix, a fraction or
// trailing letters reject the whole text instead of yielding the digits that could be read.
TEST(LabArguments, NumbersAreWholeDecimalsWithinTheirRange) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // "05" shows that leading zeros are decimal and allowed. "0" and "6" lie one step outside the
  // range on either side, and the twenty nines overflow int, which must give no value rather than
  // a wrapped one.
  const Case cases[] = {{"1", 1},
                        {"5", 5},
                        {"05", 5},
                        {"0", std::nullopt},
                        {"6", std::nullopt},
                        {"", std::nullopt},
                        {"+3", std::nullopt},
                        {"-1", std::nullopt},
                        {" 3", std::nullopt},
                        {"3 ", std::nullopt},
                        {"3x", std::nullopt},
                        {"0x3", std::nullopt},
                        {"3.0", std::nullopt},
                        {"99999999999999999999", std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(ParseNumber(std::string_view(c.text), 1, 5), c.value) << '"' << c.text << '"';
  }
  // The largest 64-bit value must still parse when it is also the upper bound. The next check adds
  // one to it, which no longer fits the type, so the overflow has to be noticed while reading the
  // digits.
  EXPECT_EQ(ParseNumber<std::uint64_t>("18446744073709551615", 0,
                                       std::numeric_limits<std::uint64_t>::max()),
            std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(ParseNumber<std::uint64_t>("18446744073709551616", 0,
                                       std::numeric_limits<std::uint64_t>::max()),
            std::nullopt);
}

TEST(LabArguments, BadArgumentsGetTheUsageOnStderrAndStatusTwo) {
  // Covers the ways a command line can be wrong: no command or an unknown one, a missing or
  // surplus operand, a value out of range, an option without its value, given twice or belonging
  // to another command. For the item list, two kinds, four kinds, an empty entry and kind 7 are
  // refused. "--replay" is tried without a seed, then with one but with text that is not events.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"perft"},
      {"perft", "0"},
      {"perft", "61"},
      {"perft", "x"},
      {"perft", "3", "4"},
      {"choose"},
      {"choose", "6"},
      {"choose", "1", "2"},
      {"choose", "1", "--seed"},
      {"choose", "1", "--seed", "-1"},
      {"choose", "1", "--seed", "1", "--seed", "2"},
      {"choose", "1", "--jobs", "2"},
      {"replay", "script.txt"},
      {"replay", "--seed", "1e3"},
      {"arena", "--black", "1"},
      {"arena", "--white", "1"},
      {"arena", "--black", "0", "--white", "1"},
      {"arena", "--black", "1", "--white", "1", "--games", "0"},
      {"arena", "--black", "1", "--white", "1", "--jobs", "0"},
      {"arena", "--black", "1", "--white", "1", "--items", "1,2"},
      {"arena", "--black", "1", "--white", "1", "--items", "1,2,7"},
      {"arena", "--black", "1", "--white", "1", "--items", "1,2,3,4"},
      {"arena", "--black", "1", "--white", "1", "--items", "1,,3"},
      {"arena", "--black", "1", "--white", "1", "extra"},
      {"storm", "--events", "0"},
      {"storm", "--events", "x"},
      {"storm", "--pause-chance", "1.5"},
      {"storm", "--replay", "s11"},
      {"storm", "--replay-seed", "1", "--replay", "not events"},
      {"storm", "extra"},
  };
  for (const std::vector<std::string>& args : cases) {
    // Joins the arguments into a label, since the failing case could not be told from the loop
    // otherwise.
    std::string shown;
    for (const std::string& arg : args) shown += arg + ' ';
    const LabResult result = RunLab(args);
    EXPECT_EQ(result.status, 2) << shown;
    // Standard output stays empty, so a caller that pipes it onward does not take the usage text
    // for results.
    EXPECT_EQ(result.out, "") << shown;
    // The message opens with the program's name and points to the help command; the wording
    // between is left free.
    EXPECT_TRUE(result.err.starts_with("karunedora-lab: ")) << shown << result.err;
    EXPECT_NE(result.err.find("karunedora-lab help"), std::string::npos) << shown;
  }
}

TEST(LabArguments, HelpListsEveryCommandOnStdout) {
  // Help that was asked for is a success: it goes to standard output with status 0, unlike the
  // hint after a bad command line.
  const LabResult result = RunLab({"help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // Looks for fragments of the synopses, so the layout and the options listed after them may
  // change without breaking the test.
  for (const char* synopsis : {"perft DEPTH", "choose LEVEL [--seed S]", "replay [--seed S]",
                               "arena --black L --white L", "storm [--events N]"}) {
    EXPECT_NE(result.out.find(synopsis), std::string::npos) << synopsis;
  }
}

}  // namespace
}  // namespace karu::lab::test
