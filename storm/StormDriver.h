// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "ClickCheck.h"
#include "EventSource.h"
#include "Invariants.h"
#include "Storm.h"
#include "board/Clock.h"
#include "board/LiveBoard.h"
#include "board/Random.h"
#include "ui/Form1.h"

namespace karu::storm {

// Advances as it is read, and by the whole wait when a pause sleeps, so every pause ends. It
// starts just before the point where a 32-bit tick counter would wrap.
class StormClock : public Clock {
 public:
  std::int64_t NowMs() override { return now_ += kStep; }
  void Advance(std::int64_t ms) { now_ += ms > 0 ? ms : 0; }
  std::int64_t Peek() const { return now_; }

 private:
  static constexpr std::int64_t kStep = 5;
  std::int64_t now_ = (std::int64_t{1} << 32) - 3000;
};

class StormDriver;

// The window under the storm: every handler of input, and every square click, a person's or
// the computer's, passes the driver on its way in and out.
class StormForm : public Form1 {
 public:
  StormForm(StormDriver& driver, LiveBoard& board, RandomSource& random, Clock& clock,
            EventPump& pump)
      : Form1(board, random, clock, pump), driver_(driver) {}
  void LblMasuClick(std::int16_t n) override;
  // Runs an input's handler at once, wherever it arrives: for planted faults.
  void RunAtOnce(const UserInput& input) { RunInput(input); }

 protected:
  void RunInput(const UserInput& input) override;

 private:
  StormDriver& driver_;
};

// Runs one storm: delivers events from its source to a window (a new one after each end), acts
// as the pump of every pause, watches every write to the board and the controls, and checks the
// invariants after every event. Throws Failure at the first broken one.
class StormDriver : public EventPump, private BoardObserver, private Form1Observer {
 public:
  StormDriver(std::uint64_t seed, EventSource& source, Tamper tamper);
  ~StormDriver() override;

  void Run();
  // Told between events, when no handler runs.
  void SetProgress(std::function<void(const StormStats&)> progress) {
    progress_ = std::move(progress);
  }

  const StormStats& Stats() const { return stats_; }
  // The current window's events so far and the seed its game draws from.
  const std::vector<StormEvent>& WindowEvents() const { return windowEvents_; }
  std::uint64_t WindowSeed() const { return windowSeed_; }

  // EventPump.
  void ProcessEvents(std::int64_t waitMs) override;
  void Sleep(std::int64_t ms) override;

  void EnterInput(const UserInput& input);
  void LeaveInput(const UserInput& input);
  void EnterClick(std::int16_t n);
  void LeaveClick();

 private:
  // A handler running: an event the storm delivered, or a square click inside one.
  struct Frame {
    bool isClick = false;
    EventKind event = EventKind::kSquare;
    // Retry, end and close abandon moves themselves; the window's load and the retry reset it.
    bool abandons = false;
    bool resets = false;
    // Run while a pause processed events.
    bool inPause = false;
    // Made while a pause blocked.
    bool madeWhileBlocked = false;
    std::uint32_t serial = 0;
    ClickRecord click;
    bool verified = false;
  };

  struct Window {
    Window(StormDriver& driver, std::uint64_t seed);
    SeededRandom random;
    LiveBoard board;
    StormForm form;
    GameTrack track;
    std::array<bool, 100> stones{};
    bool unloaded = false;
    std::int64_t unloadedAt = 0;
  };

  // BoardObserver and Form1Observer.
  void SquareChanged(int n) override;
  void CountsChanged() override;
  void MessageChanged() override;
  void ControlsChanged() override;
  void Unloaded() override;

  void NewWindow();
  // An event as the source makes it, handed over at once.
  void Deliver(const StormEvent& event);
  // Hands an event to the form, made at `madeAt`.
  void Hand(const StormEvent& event, std::int64_t madeAt, bool madeWhileBlocked);
  // Hands over the events made during blocking waits, now that events are processed.
  void HandQueued();
  void CheckTopLevel();
  void CountInterruption(const StormEvent& event, bool inClick, bool inItem);
  void CheckWriter(const char* what);
  bool Abandoned(const Frame& frame) const;
  void VerifyFrame(Frame& frame);
  int ClickDepth() const;
  int InputDepth() const;

  std::uint64_t seed_;
  EventSource& source_;
  Tamper tamper_;
  std::function<void(const StormStats&)> progress_;
  StormClock clock_;
  std::unique_ptr<Window> window_;
  // A deque, so that a frame stays where it is while handlers nest above it.
  std::deque<Frame> frames_;
  struct Queued {
    StormEvent event;
    std::int64_t madeAt = 0;
  };
  std::deque<Queued> queued_;
  // Set while an event made during a blocking wait is handed to the form.
  bool handingQueued_ = false;
  std::vector<StormEvent> windowEvents_;
  std::uint64_t windowSeed_ = 0;
  std::uint64_t windowIndex_ = 0;
  int pumpDepth_ = 0;
  int callsSince_ = 0;
  std::uint64_t callsThisEvent_ = 0;
  StormStats stats_;
};

}  // namespace karu::storm
