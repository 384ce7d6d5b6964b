// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Random.h"

#include <chrono>
#include <utility>

namespace karu {

std::uint64_t ClockRandom::SteadyTicks() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

ClockRandom::ClockRandom(Ticks ticks) : ticks_(std::move(ticks)) {
  std::random_device device;
  const std::uint64_t now = ticks_();
  std::seed_seq seq{device(), device(), static_cast<unsigned>(now),
                    static_cast<unsigned>(now >> 32)};
  engine_.seed(seq);
}

void ClockRandom::Randomize() {
  // Advance by a clock-dependent amount: cheap, and never back to an earlier state.
  engine_.discard(1 + ticks_() % 61);
}

double ScriptedRandom::Rnd() {
  if (next_ < values_.size()) return values_[next_++];
  if (onDry_) onDry_();
  return 0.0;
}

}  // namespace karu
