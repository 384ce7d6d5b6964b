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
// Another client can send an event stamped with any time at all. Once the window system's own
// clock has been read (Now), no stamp counts as later than that clock can read at the event's
// arrival: a stamp from the future is taken as made at that moment, and it moves nothing.
class InputClock {
 public:
  // The window system's clock read `stamp` at `at` on the game clock, as the window system
  // itself stamped something (not as another client may claim).
  void Now(std::uint64_t stamp, std::int64_t at) {
    read_ = true;
    readStamp_ = static_cast<std::int64_t>(stamp);
    readAt_ = at;
  }
  void Observe(std::uint64_t stamp, std::int64_t arrivedAt);
  // When the event with this stamp, the last one observed, was made; only after an Observe.
  std::int64_t MadeAt(std::uint64_t stamp) const;

 private:
  // The stamp as the window system could have made it by `at`.
  std::int64_t Bounded(std::uint64_t stamp, std::int64_t at) const;

  // No event waits this long in the queue: a greater lag means the stamps' origin moved (a
  // wrap, another server) and the difference is taken anew.
  static constexpr std::int64_t kRebaseMs = 60'000;
  bool known_ = false;
  std::int64_t offset_ = 0;
  // The latest reading of the window system's clock, and when it was taken.
  bool read_ = false;
  std::int64_t readStamp_ = 0;
  std::int64_t readAt_ = 0;
  // When the last event observed arrived.
  std::int64_t arrivedAt_ = 0;
};

}  // namespace karu
