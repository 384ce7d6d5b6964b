// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include "Shrink.h"

namespace karu::storm {
namespace {

// Checks that shrinking a failing event list leaves just the events the failure needs, using a
// made-up failure that depends on order: 35 followed later by 46. The predicate stands in for a
// storm replay, and this helper builds the short lists it is compared with.
std::vector<StormEvent> Squares(std::initializer_list<int> squares) {
  std::vector<StormEvent> events;
  for (int n : squares) events.push_back({EventKind::kSquare, static_cast<std::int16_t>(n)});
  return events;
}

// Fails when 35 comes somewhere before 46.
bool ThirtyFiveThenFortySix(const std::vector<StormEvent>& events) {
  const auto first = std::find(events.begin(), events.end(), StormEvent{EventKind::kSquare, 35});
  // The second search starts at the first 35, so a 46 before it does not count.
  return first != events.end() &&
         std::find(first, events.end(), StormEvent{EventKind::kSquare, 46}) != events.end();
}

TEST(Shrink, KeepsOnlyTheEventsTheFailureNeeds) {
  std::vector<StormEvent> events;
  for (int i = 0; i < 300; ++i) {
    // The filler cycles through 11 to 17 and so never adds a 35 or 46 of its own.
    events.push_back({EventKind::kSquare, static_cast<std::int16_t>(11 + i % 7)});
  }
  events[120] = {EventKind::kSquare, 35};
  events[260] = {EventKind::kSquare, 46};
  // This 35 follows the only 46, so it cannot replace the one at index 120.
  events.push_back({EventKind::kSquare, 35});
  int runs = 0;
  const std::vector<StormEvent> shortest = Shrink(events, [&](const auto& candidate) {
    ++runs;
    return ThirtyFiveThenFortySix(candidate);
  });
  EXPECT_EQ(shortest, Squares({35, 46}));
  EXPECT_LT(runs, 200) << "long runs go first, so few replays are needed";
}

TEST(Shrink, AListThatCannotShrinkStaysWhole) {
  const std::vector<StormEvent> events = Squares({35, 46});
  // Dropping either event makes the predicate false, so neither can go.
  EXPECT_EQ(Shrink(events, ThirtyFiveThenFortySix), events);
}

}  // namespace
}  // namespace karu::storm
