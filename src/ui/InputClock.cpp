// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/InputClock.h"

#include <algorithm>

namespace karu {

std::int64_t InputClock::Bounded(std::uint64_t stamp, std::int64_t at) const {
  const auto made = static_cast<std::int64_t>(stamp);
  if (!read_) return made;
  const std::int64_t latest = readStamp_ + std::max<std::int64_t>(0, at - readAt_);
  // A stamp far below the reading comes after a wrap of the window system's clock, or from
  // another server: the rebase below deals with it.
  return std::min(made, latest);
}

void InputClock::Observe(std::uint64_t stamp, std::int64_t arrivedAt) {
  arrivedAt_ = arrivedAt;
  const std::int64_t lag = arrivedAt - Bounded(stamp, arrivedAt);
  if (!known_ || lag < offset_ || lag - offset_ > kRebaseMs) offset_ = lag;
  known_ = true;
}

std::int64_t InputClock::MadeAt(std::uint64_t stamp) const {
  return Bounded(stamp, arrivedAt_) + offset_;
}

}  // namespace karu
