// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace karu {

// Reads the window system's timestamps of input events on the game clock. Both count
// milliseconds, from different origins, and the window system's may wrap (X server time is 32
// bits). The difference of the origins is the least lag seen between an event's stamp and its
// arrival, so an event that waited in the queue while the game was blocked maps to when it was
// made, not to when it arrived.
class InputClock {
 public:
  void Observe(std::uint64_t stamp, std::int64_t arrivedAt);
  // When the event with this stamp was made; only after an Observe.
  std::int64_t MadeAt(std::uint64_t stamp) const;

 private:
  // No event waits this long in the queue: a greater lag means the stamps' origin moved (a
  // wrap, another server) and the difference is taken anew.
  static constexpr std::int64_t kRebaseMs = 60'000;
  bool known_ = false;
  std::int64_t offset_ = 0;
};

}  // namespace karu
