// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "StormEvent.h"
#include "ui/Form1.h"

namespace karu::storm {

// Where a storm's input comes from: made up as the game goes, or a recorded list played back.
class EventSource {
 public:
  virtual ~EventSource() = default;
  // When no handler runs: the next event, or none when the storm is over.
  virtual std::optional<StormEvent> Next(const Form1& form) = 0;
  // While a pause processes events, `callsSince` processing calls after the one that delivered
  // the last event (0 within that same call): an event to deliver now, or none. `sameCall` when
  // this call has delivered one already.
  virtual std::optional<StormEvent> NextInPause(const Form1& form, int callsSince,
                                                bool sameCall) = 0;
  // While a pause blocks: an event made meanwhile, which arrives once events are processed
  // again, or none.
  virtual std::optional<StormEvent> NextWhileBlocked(const Form1& form) = 0;
};

// Random input with a feel for the game: mostly legal squares while a game runs, so that games
// get played to their end, with every setting, button and occupied square mixed in, and now and
// then something during a pause.
class EventGenerator : public EventSource {
 public:
  // `backlogChance`: that an event handed over in a pause begins a backlog, a long run of start
  // and retry clicks in the same processing call, as an auto-clicker leaves queued.
  // `blockedChance`: that a blocking wait has an event made during it.
  EventGenerator(std::uint64_t seed, std::uint64_t limit, double pauseChance, double backlogChance,
                 double blockedChance);
  std::optional<StormEvent> Next(const Form1& form) override;
  std::optional<StormEvent> NextInPause(const Form1& form, int callsSince, bool sameCall) override;
  std::optional<StormEvent> NextWhileBlocked(const Form1& form) override;

 private:
  double Draw() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  StormEvent AnySquare();
  StormEvent Setting();
  StormEvent EndOrClose();
  StormEvent Square(const Form1& form);

  std::mt19937_64 engine_;
  std::uint64_t limit_;
  double pauseChance_;
  double backlogChance_;
  double blockedChance_;
  std::uint64_t made_ = 0;
  // Clicks of the backlog still to hand over, and whether the next is a start.
  int backlogLeft_ = 0;
  bool backlogStart_ = false;
};

// A recorded list: each event at the same moment it was first delivered.
class EventReplay : public EventSource {
 public:
  explicit EventReplay(std::vector<StormEvent> events) : events_(std::move(events)) {}
  std::optional<StormEvent> Next(const Form1& form) override;
  std::optional<StormEvent> NextInPause(const Form1& form, int callsSince, bool sameCall) override;
  std::optional<StormEvent> NextWhileBlocked(const Form1& form) override;

 private:
  std::vector<StormEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace karu::storm
