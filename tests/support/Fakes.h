// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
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

// A scripted random source that fails the test when it runs dry.
class TestRandom : public ScriptedRandom {
 public:
  explicit TestRandom(std::vector<double> values = {});
};

}  // namespace karu::test
