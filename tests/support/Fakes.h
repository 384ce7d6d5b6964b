// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "board/Clock.h"
#include "board/Random.h"

namespace karu::test {

// Advances by a fixed step every time it is read.
class FakeClock : public Clock {
 public:
  explicit FakeClock(std::int64_t start = 0, std::int64_t step = 10) : now_(start), step_(step) {}
  std::int64_t NowMs() override {
    ++reads_;
    return now_ += step_;
  }
  std::int64_t now_;
  std::int64_t step_;
  int reads_ = 0;
};

// Delivers scripted input "during" a pause: every ProcessEvents runs the actions queued so far.
class FakePump : public EventPump {
 public:
  void ProcessEvents(std::int64_t) override {
    ++processed;
    while (!pending.empty()) {
      auto action = std::move(pending.front());
      pending.pop_front();
      action();
    }
  }
  void Sleep(std::int64_t ms) override { slept += ms; }
  void Wake() override { ++woken; }

  std::deque<std::function<void()>> pending;
  int processed = 0;
  std::int64_t slept = 0;
  int woken = 0;
};

// Time that passes only while the game waits, as a real event loop and real sleeps pass it. A
// processing of events waits up to the time asked and returns early, at its moment, when a
// scheduled event comes; a sleep may wake `earlyMs` before its time (at least 1 ms passes), as
// a timer rounded to whole milliseconds does.
class VirtualTime : public Clock, public EventPump {
 public:
  explicit VirtualTime(std::int64_t start = 0) : now_(start) {}
  std::int64_t NowMs() override { return now_; }
  void ProcessEvents(std::int64_t waitMs) override {
    ++processed;
    waits.push_back(waitMs);
    if (!events.empty() && events.front().first <= now_ + waitMs) {
      auto [at, action] = std::move(events.front());
      events.pop_front();
      if (at > now_) now_ = at;
      action();
    } else {
      now_ += waitMs;
    }
  }
  void Sleep(std::int64_t ms) override {
    slept += ms;
    now_ += ms > earlyMs ? ms - earlyMs : 1;
  }
  void Wake() override { ++woken; }
  // An event at the given time, after those already scheduled.
  void At(std::int64_t at, std::function<void()> action) {
    events.emplace_back(at, std::move(action));
  }

  std::int64_t now_;
  std::int64_t earlyMs = 0;
  std::deque<std::pair<std::int64_t, std::function<void()>>> events;
  std::vector<std::int64_t> waits;
  int processed = 0;
  std::int64_t slept = 0;
  int woken = 0;
};

// A scripted random source that fails the test when it runs dry.
class TestRandom : public ScriptedRandom {
 public:
  explicit TestRandom(std::vector<double> values = {});
};

}  // namespace karu::test
