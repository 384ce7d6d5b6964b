// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace karu {

// A monotonic millisecond clock: it never wraps and never runs backwards.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMs() = 0;
};

// Hands waiting to whatever runs the window's events.
class EventPump {
 public:
  virtual ~EventPump() = default;
  // Processes pending events; waits up to waitMs for more to arrive, returning early on Wake().
  virtual void ProcessEvents(std::int64_t waitMs) = 0;
  // Waits without processing any event.
  virtual void Sleep(std::int64_t ms) = 0;
  // Ends a ProcessEvents wait at once.
  virtual void Wake() {}
};

class SteadyClock : public Clock {
 public:
  std::int64_t NowMs() override;
};

// For headless runs with instant pauses: every reading jumps far ahead, and nothing waits.
class InstantClock : public Clock {
 public:
  std::int64_t NowMs() override { return now_ += kStep; }

 private:
  static constexpr std::int64_t kStep = 1 << 20;
  std::int64_t now_ = 0;
};

class NullPump : public EventPump {
 public:
  void ProcessEvents(std::int64_t) override {}
  void Sleep(std::int64_t) override {}
};

}  // namespace karu
