// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>

#include "support/Game.h"

namespace karu::test {
namespace {

constexpr double kJustBelowOne = 0.99999999;

struct HideCase {
  std::vector<double> draws;
  std::array<std::int16_t, 3> items;
};

class HideItemsDraws : public ::testing::TestWithParam<HideCase> {};

TEST_P(HideItemsDraws, PickTheTableEntriesByTruncatedDraws) {
  const HideCase& c = GetParam();
  Game game(c.draws);
  Module1& m = game.m;
  m.intItem = {0, 11, 11, 11};
  m.items.HideItems();
  EXPECT_EQ(m.intItem[1], c.items[0]);
  EXPECT_EQ(m.intItem[2], c.items[1]);
  EXPECT_EQ(m.intItem[3], c.items[2]);
  // Once before item 1 and once before item 2; item 3 and its redraws take none.
  EXPECT_EQ(game.scripted.Reseeds(), 2);
  EXPECT_EQ(game.scripted.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, HideItemsDraws,
    ::testing::Values(
        // The first and last entries of both tables.
        HideCase{{0.0, 0.0, kJustBelowOne}, {73, 84, 83}},
        HideCase{{kJustBelowOne, kJustBelowOne, 0.0}, {76, 83, 84}},
        // Truncation: 0.5 is entry 9 (0-based 8) of the ring, entry 13 (0-based 12) of the edge.
        HideCase{{0.5, 0.5, 0.5 + 1.0 / 24}, {52, 61, 71}},
        // Just below a step stays on the lower entry.
        HideCase{{1.0 / 16 - 1e-9, 2.0 / 24 - 1e-9, 2.0 / 24}, {73, 12, 13}},
        // Item 3 drawing item 2's square is drawn again until it differs; neighbours are fine.
        HideCase{{0.3, 0.0, 0.0, 0.0, 1.0 / 24}, {26, 84, 12}},
        HideCase{{0.3, 0.5, 0.5, 0.52, 0.5, 0.0}, {26, 61, 84}}));

bool OnEdge(int n) { return n % 10 == 1 || n % 10 == 8 || n / 10 == 1 || n / 10 == 8; }

// Over many games: item 1 on the second ring only (no corner, X-square, edge or centre square),
// items 2 and 3 on two different non-corner edge squares, and every square of each zone reached.
TEST(HideItems, StayInTheirZonesOverManySeededGames) {
  Game game;
  Module1& m = game.m;
  std::set<int> ring;
  std::set<int> edge;
  for (int i = 0; i < 5000; ++i) {
    m.items.HideItems();
    const int one = m.intItem[1];
    const bool onSecondRing = one % 10 == 2 || one % 10 == 7 || one / 10 == 2 || one / 10 == 7;
    ASSERT_TRUE(IsSquare(one) && onSecondRing && !OnEdge(one)) << one;
    ASSERT_TRUE(one != 22 && one != 27 && one != 72 && one != 77) << one;
    for (int item : {2, 3}) {
      const int n = m.intItem[item];
      ASSERT_TRUE(IsSquare(n) && OnEdge(n) && !IsCorner(n)) << n;
      edge.insert(n);
    }
    ASSERT_NE(m.intItem[2], m.intItem[3]);
    ring.insert(one);
  }
  EXPECT_EQ(ring.size(), 16u);
  EXPECT_EQ(edge.size(), 24u);
}

// The squares are chosen whatever the lists show, "なし" included, in both modes.
TEST(HideItems, RunAtEveryStartWhateverTheKinds) {
  for (bool twoPlayer : {true, false}) {
    Game game;
    for (int item = 1; item <= 3; ++item) game.form.UserSelectCboItem(item, 0);
    if (twoPlayer) {
      game.StartTwoPlayer();
    } else {
      game.form.UserClickStart();
    }
    EXPECT_NE(game.m.intItem[1], 0) << twoPlayer;
    EXPECT_NE(game.m.intItem[2], 0) << twoPlayer;
    EXPECT_NE(game.m.intItem[2], game.m.intItem[3]) << twoPlayer;
  }
}

}  // namespace
}  // namespace karu::test
