// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "StormEvent.h"
#include "com/Levels.h"
#include "ui/Form1.h"

namespace karu::storm {

struct StormStats {
  std::uint64_t events = 0;
  std::uint64_t eventsInPauses = 0;
  std::uint64_t windows = 0;
  std::uint64_t gamesStarted = 0;
  std::uint64_t gamesCompleted = 0;
  std::uint64_t moves = 0;
  std::uint64_t computerMoves = 0;
  std::uint64_t passes = 0;
  std::uint64_t itemEffects = 0;
  std::uint64_t pumpCalls = 0;
  // Computer choices by level 1..5 (index 0 unused).
  std::array<std::uint64_t, kLevelCount + 1> choicesByLevel{};
  // Retries and ends delivered during the computer's opening pause, the pause before a computer
  // move, and an item effect's pauses.
  std::uint64_t interruptedOpenings = 0;
  std::uint64_t interruptedComputerMoves = 0;
  std::uint64_t interruptedItems = 0;
  // Games started by a start clicked inside the pause of an abandoned one.
  std::uint64_t gamesStartedInPauses = 0;
  // Long runs of buttons handed over by one processing call of a pause.
  std::uint64_t backlogs = 0;
  // Events made while a pause blocked, which arrived only once events were processed again.
  std::uint64_t madeWhileBlocked = 0;
  // The deepest that handlers of input and pauses nested.
  int deepestHandlers = 0;
  int deepestPauses = 0;
};

// Runs after every delivered event, also the one that ended the program; the storm's own tests
// plant faults with it to show that the checks catch them.
using Tamper = std::function<void(Form1& form, const StormEvent& delivered)>;

struct StormOptions {
  std::uint64_t events = 100000;
  std::uint64_t seed = 1;
  // Progress lines and the failure report; nothing when null.
  std::ostream* out = nullptr;
  // A progress line every so many events; 0 for none.
  std::uint64_t progressEvery = 0;
  bool shrink = true;
  // The chance that a processing call of a pause hands over an event: low enough by default for
  // most games to be played to their end, higher to storm the pauses themselves.
  double pauseChance = 0.012;
  // The chance that an event handed over in a pause begins a backlog: a long run of start and
  // retry clicks in one processing call, as an auto-clicker leaves queued.
  double backlogChance = 0.02;
  // The chance that a blocking wait has an event made during it.
  double blockedChance = 0.05;
  Tamper tamper;
};

struct StormResult {
  bool ok = true;
  // A progress line could not be written, and the run ended there.
  bool outputLost = false;
  StormStats stats;
  double seconds = 0;
  // On failure: the invariant, what was seen, and how to see it again. The events are those of
  // the failing window, up to the failing one; its game draws from `replaySeed`.
  std::string check;
  std::string detail;
  std::uint64_t replaySeed = 0;
  std::vector<StormEvent> failingEvents;
  std::vector<StormEvent> shortestEvents;
};

// Random input over the headless game with every invariant checked after every event, in
// pauses too. A failure is shrunk to the shortest event list that still shows it.
StormResult RunStorm(const StormOptions& options);

// Plays `events` into a fresh window whose game draws from `replaySeed`, with the same checks.
StormResult ReplayStorm(std::uint64_t replaySeed, const std::vector<StormEvent>& events,
                        const Tamper& tamper = {});

// What a storm delivered and what the game did with it, on one line: "3000 events (…), …".
void WriteCounts(std::ostream& out, const StormStats& stats);

// Writes the summary line, or the failure report with its reproduction.
void Report(std::ostream& out, const StormOptions& options, const StormResult& result);

}  // namespace karu::storm
