// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <cstdint>
#include <string>

#include "board/MoveClasses.h"
#include "board/Squares.h"
#include "board/Trace.h"
#include "items/ItemKinds.h"
#include "items/ItemSquares.h"

namespace karu {

namespace {
// The squares of the ring zone and of the edge zone, in the order the draws index them.
constexpr std::array<std::int16_t, 16> kRingTable = {73, 23, 24, 25, 26, 74, 32, 42,
                                                     52, 62, 75, 37, 47, 57, 67, 76};
constexpr std::array<std::int16_t, 24> kEdgeTable = {
    84, 12, 13, 14, 15, 16, 17, 85, 21, 31, 41, 51, 61, 71, 86, 28, 38, 48, 58, 68, 78, 87, 82, 83};

// Each table holds every square of its zone once and nothing else.
constexpr bool HoldsZone(const auto& table, Zone zone) {
  std::size_t inZone = 0;
  for (int n : kAllSquares) inZone += ZoneOf(n) == zone ? 1 : 0;
  if (table.size() != inZone) return false;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (ZoneOf(table[i]) != zone) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (table[j] == table[i]) return false;
    }
  }
  return true;
}
static_assert(HoldsZone(kRingTable, Zone::kRing));
static_assert(HoldsZone(kEdgeTable, Zone::kEdge));

std::int16_t Draw(RandomSource& random, const auto& table) {
  return table[items::Truncated(random.Rnd(), static_cast<int>(table.size()))];
}
}  // namespace

void ItemSquares::HideItems() {
  random_.Randomize();
  state_.intItem[1] = Draw(random_, kRingTable);
  random_.Randomize();
  state_.intItem[2] = Draw(random_, kEdgeTable);
  // Two different edge squares: item 3 is drawn again, without a re-seed, until it differs.
  do {
    state_.intItem[3] = Draw(random_, kEdgeTable);
  } while (state_.intItem[3] == state_.intItem[2]);
  if (trace::Enabled()) {
    trace::Line(pauses_.NowMs(), "items " + std::to_string(state_.intItem[1]) + " " +
                                     std::to_string(state_.intItem[2]) + " " +
                                     std::to_string(state_.intItem[3]));
  }
}

}  // namespace karu
