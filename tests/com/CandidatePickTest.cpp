// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/Game.h"

namespace karu::test {
namespace {

// Checks how the computer picks and removes entries in a candidate list, a string of two-digit
// squares. PickCandidate scales one scripted draw by the number of entries less one and rounds it
// to an index; RemoveCandidate cuts the entry at such an index. A single entry is scaled by zero,
// so any draw gives index 0.
TEST(CandidatePick, PickOnOneEntryAlwaysGivesIt) {
  Game game({0.0, 0.4999, 0.99999});
  for (int i = 0; i < 3; ++i) {
    const auto pick = game.m.com.PickCandidate("47");
    EXPECT_EQ(pick.square, 47);
    EXPECT_EQ(pick.index, 0);
  }
}

TEST(CandidatePick, PickRoundsHalvesToTheEvenNeighbour) {
  // Over three entries r * 2: 0.25 -> 0.5 -> 0, 0.75 -> 1.5 -> 2; just above a half rounds up.
  struct Case {
    double r;
    int index;
    int square;
  };
  for (const Case& c :
       {Case{0.0, 0, 13}, Case{0.25, 0, 13}, Case{0.2500001, 1, 31}, Case{0.5, 1, 31},
        Case{0.75, 2, 38}, Case{0.7499999, 1, 31}, Case{0.9999999, 2, 38}}) {
    Game game({c.r});
    const auto pick = game.m.com.PickCandidate("133138");
    EXPECT_EQ(pick.index, c.index) << c.r;
    EXPECT_EQ(pick.square, c.square) << c.r;
    EXPECT_EQ(game.scripted.Reseeds(), 1) << "one re-seed before the draw";
  }
}

TEST(CandidatePick, PickOnThreeEntriesFollowsAQuarterHalfQuarter) {
  // Evenly spaced draws across [0, 1): the share of each entry is its probability.
  constexpr int kDraws = 4000;
  std::vector<double> draws;
  // The half step keeps the draws off 0.25 and 0.75, so 1000 fall below the first, 2000 between
  // them and 1000 above.
  for (int i = 0; i < kDraws; ++i) draws.push_back((i + 0.5) / kDraws);
  Game game(draws);
  std::map<int, int> picked;
  for (int i = 0; i < kDraws; ++i) ++picked[game.m.com.PickCandidate("133138").square];
  EXPECT_EQ(picked, (std::map<int, int>{{13, 1000}, {31, 2000}, {38, 1000}}));
}

// The index counts entries, not characters: index 1 of 133138 cuts characters 2 and 3, and
// removing the only entry leaves an empty list.
TEST(CandidatePick, RemoveCutsOneEntryAndKeepsTheOrder) {
  EXPECT_EQ(Computer::RemoveCandidate("133138", 0), "3138");
  EXPECT_EQ(Computer::RemoveCandidate("133138", 1), "1338");
  EXPECT_EQ(Computer::RemoveCandidate("133138", 2), "1331");
  EXPECT_EQ(Computer::RemoveCandidate("47", 0), "");
}

}  // namespace
}  // namespace karu::test
