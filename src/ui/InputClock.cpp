// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/InputClock.h"

namespace karu {

// Turns window stamps into game-clock times by adding an offset learned from arrival lags.
void InputClock::Observe(std::uint64_t stamp, std::int64_t arrivedAt) {
  const std::int64_t lag = arrivedAt - static_cast<std::int64_t>(stamp);
  // With an offset of 1000, a lag of 1200 changes nothing, 900 lowers it and 61001 replaces it.
  if (!known_ || lag < offset_ || lag - offset_ > kRebaseMs) offset_ = lag;
  known_ = true;
}

std::int64_t InputClock::MadeAt(std::uint64_t stamp) const {
  return static_cast<std::int64_t>(stamp) + offset_;
}

}  // namespace karu
