// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/InputClock.h"

namespace karu::test {
namespace {

struct Seen {
  std::uint64_t stamp;
  std::int64_t arrivedAt;
};

// Events seen in order, then the time read for a last stamp.
struct Case {
  const char* name;
  std::vector<Seen> seen;
  std::uint64_t stamp;
  std::int64_t madeAt;
};

TEST(InputClock, ReadsStampsOnTheGameClock) {
  constexpr std::uint64_t kWrap = std::uint64_t{1} << 32;
  const Case cases[] = {
      {"another origin", {{100, 5000}}, 150, 5050},
      {"the least lag is the origin", {{100, 5003}, {200, 5101}, {300, 5210}}, 300, 5201},
      // Made during a blocking wait, arrived 700 ms later: read as when it was made.
      {"an event that waited", {{100, 5000}, {800, 6400}}, 800, 5700},
      // X server time wraps at 32 bits: the new origin is taken, not a lag of 49 days.
      {"a wrap", {{kWrap - 10, 1000}, {5, 1016}}, 20, 1031},
      {"stamps running ahead", {{100, 5000}, {90'000, 6000}}, 90'010, 6010},
  };
  for (const Case& c : cases) {
    InputClock clock;
    for (const Seen& seen : c.seen) clock.Observe(seen.stamp, seen.arrivedAt);
    EXPECT_EQ(clock.MadeAt(c.stamp), c.madeAt) << c.name;
  }
}

// Another client's event stamped ahead of the window system's clock, between the person's own.
TEST(InputClock, TakesNoStampFromTheFuture) {
  struct Event {
    std::uint64_t stamp;
    std::int64_t arrivedAt;
    bool fromTheWindowSystem;
  };
  struct FutureCase {
    const char* name;
    std::vector<Event> events;
    // The person's event after them, and when it was made.
    Event last;
    std::int64_t madeAt;
  };
  const FutureCase cases[] = {
      {"30 s ahead", {{100, 5000, true}, {30'200, 5100, false}}, {300, 5200, true}, 5200},
      {"3 s ahead", {{100, 5000, true}, {3'200, 5100, false}}, {300, 5200, true}, 5200},
      // The forged event itself counts as made when it arrived, not 30 s on.
      {"the forged one", {{100, 5000, true}}, {30'200, 5100, false}, 5100},
      // Its own event stamped later than the last reading is the window system's: it holds.
      {"a later reading", {{100, 5000, true}, {200, 5100, false}}, {250, 5150, true}, 5150},
      // An event that waited while the game was blocked keeps its stamp.
      {"an event that waited", {{100, 5000, true}, {800, 6400, true}}, {900, 6401, true}, 5800},
  };
  for (const FutureCase& c : cases) {
    InputClock clock;
    for (const Event& e : c.events) {
      if (e.fromTheWindowSystem) clock.Now(e.stamp, e.arrivedAt);
      clock.Observe(e.stamp, e.arrivedAt);
    }
    if (c.last.fromTheWindowSystem) clock.Now(c.last.stamp, c.last.arrivedAt);
    clock.Observe(c.last.stamp, c.last.arrivedAt);
    EXPECT_EQ(clock.MadeAt(c.last.stamp), c.madeAt) << c.name;
  }
}

}  // namespace
}  // namespace karu::test
