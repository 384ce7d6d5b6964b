// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <map>

#include "ArenaGame.h"
#include "LabRun.h"

namespace karu::lab::test {
namespace {

// Turns "name: value" lines into a map, splitting at the first ": ", so "black level: 1" gives
// "black level" the value "1". A line without the separator fails the test but the rest are still
// read, and a repeated name keeps its last value.
std::map<std::string, std::string> Report(const std::string& out) {
  std::map<std::string, std::string> values;
  for (const std::string& line : Lines(out)) {
    const std::size_t colon = line.find(": ");
    EXPECT_NE(colon, std::string::npos) << line;
    if (colon != std::string::npos) values[line.substr(0, colon)] = line.substr(colon + 2);
  }
  return values;
}

// The lines that measure time, and the thread count, are all that may differ between runs.
std::string WithoutTimings(const std::string& out) {
  std::string kept;
  for (const std::string& line : Lines(out)) {
    // The " us: " match may fall anywhere in the line, while the other names must start it. The
    // lines that count choices pass through, so they still take part in the comparison.
    if (line.find(" us: ") != std::string::npos || line.starts_with("jobs: ") ||
        line.starts_with("seconds: ") || line.starts_with("games per second: ")) {
      continue;
    }
    kept += line + '\n';
  }
  return kept;
}

TEST(LabArena, ReportsEveryFigureAndTheyAddUp) {
  const LabResult result = RunLab({"arena", "--black", "1", "--white", "2", "--games", "30",
                                   "--seed", "11", "--jobs", "2", "--items", "0,5,6"});
  // Stops here on failure: a figure missing from the report reads as an empty string below, and
  // std::stoi would throw on it.
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  std::map<std::string, std::string> report = Report(result.out);
  EXPECT_EQ(report["games"], "30");
  EXPECT_EQ(report["black level"], "1");
  EXPECT_EQ(report["white level"], "2");
  EXPECT_EQ(report["items"], "0,5,6");
  EXPECT_EQ(report["seed"], "11");
  EXPECT_EQ(report["jobs"], "2");
  // A game ends in exactly one of three ways, so the three tallies must add up to the 30 games
  // asked for.
  EXPECT_EQ(std::stoi(report["black wins"]) + std::stoi(report["white wins"]) +
                std::stoi(report["draws"]),
            30);
  // The two means are taken over the same games, so their sum is the mean number of stones on a
  // full or unfinished board and cannot pass the 64 squares.
  const double stones =
      std::stod(report["mean black count"]) + std::stod(report["mean white count"]);
  EXPECT_GT(stones, 10.0);
  EXPECT_LE(stones, 64.0);
  // Level 1 plays black and level 2 white in all 30 games, so the floor for either is 30 * 3 = 90
  // choices.
  for (const char* level : {"level 1", "level 2"}) {
    // Every game has at least a few choices for each side.
    EXPECT_GE(std::stoi(report[std::string(level) + " choices"]), 30 * 3) << level;
    const double median = std::stod(report[std::string(level) + " choice median us"]);
    EXPECT_GT(median, 0.0) << level;
    EXPECT_LE(median, std::stod(report[std::string(level) + " choice max us"])) << level;
  }
  // Uses count() because operator[] would insert the missing name. A level that played neither
  // side must have no line.
  EXPECT_EQ(report.count("level 3 choices"), 0u);
  EXPECT_GT(std::stod(report["games per second"]), 0.0);
}

TEST(LabArena, TheResultsDependOnTheSeedAloneNotOnTheThreads) {
  const std::vector<std::string> args = {"arena",   "--black", "2",      "--white", "1",
                                         "--games", "40",      "--seed", "5"};
  // Works on a copy of the arguments, so that one run's --jobs does not pile up on the next. The
  // timing lines and the jobs line are dropped before the outputs are compared as whole strings.
  auto run = [&args](const char* jobs) {
    std::vector<std::string> withJobs = args;
    withJobs.insert(withJobs.end(), {"--jobs", jobs});
    const LabResult result = RunLab(withJobs);
    EXPECT_EQ(result.status, 0) << result.err;
    return WithoutTimings(result.out);
  };
  const std::string one = run("1");
  EXPECT_EQ(run("4"), one);
  // As many jobs as there are games, the far end from the single job that gives the reference
  // output.
  EXPECT_EQ(run("40"), one);
}

TEST(LabArena, AGameRepeatsFromTheSeedAndItsNumber) {
  ArenaSetup setup;
  setup.blackLevel = 1;
  setup.whiteLevel = 2;
  setup.seed = 99;
  ChoiceTimes times;
  std::string fault;
  // Plays game number 3 of seed 99 directly, without the command line. An empty result means the
  // game failed, and fault then labels the assertion that guards the dereferences below.
  const std::optional<FinalCounts> first = PlayArenaGame(setup, 3, times, fault);
  ASSERT_TRUE(first) << fault;
  // The flow's computer chose for black, the tool for white.
  EXPECT_GT(times.byLevel[1].Count(), 0u);
  EXPECT_GT(times.byLevel[2].Count(), 0u);
  // A fresh tally, so that the second game's choice count can be compared with the first's rather
  // than added to it.
  ChoiceTimes again;
  const std::optional<FinalCounts> second = PlayArenaGame(setup, 3, again, fault);
  ASSERT_TRUE(second) << fault;
  EXPECT_EQ(second->black, first->black);
  EXPECT_EQ(second->white, first->white);
  EXPECT_EQ(again.byLevel[1].Count(), times.byLevel[1].Count());
  // The seed of a game has to change with the game number and with the run's seed; otherwise games
  // would repeat within a run or between neighbouring seeds.
  EXPECT_NE(GameSeed(99, 3), GameSeed(99, 4));
  EXPECT_NE(GameSeed(99, 3), GameSeed(100, 3));
}

}  // namespace
}  // namespace karu::lab::test
