// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <chrono>
#include <ostream>

#include "Failure.h"
#include "Shrink.h"
#include "Storm.h"
#include "StormDriver.h"

namespace karu::storm {

namespace {

// Raised when a progress line cannot be written: nobody reads what the storm says any more.
struct OutputLost {};

// Runs a whole storm, and on a failure looks for a shorter list of events that breaks the same
// invariant. RunStorm feeds a generator to a StormDriver, and Drive turns a thrown Failure into a
// StormResult. Shrink then tries shorter lists through ReplayStorm, which goes through the same
// Drive and so meets the same checks. Report prints the outcome last.
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the driver over the source; on a failure fills in what failed and the events that led
// there.
void Drive(StormDriver& driver, StormResult& result) {
  try {
    driver.Run();
  } catch (const Failure& failure) {
    result.ok = false;
    result.check = failure.check;
    result.detail = failure.detail;
    // The seed and events are those of the window that failed, not of the whole storm, so earlier
    // windows need not be replayed.
    result.replaySeed = driver.WindowSeed();
    result.failingEvents = driver.WindowEvents();
  }
  result.stats = driver.Stats();
}

}  // namespace

StormResult RunStorm(const StormOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  StormResult result;
  EventGenerator generator(options.seed, options.events, options.pauseChance, options.backlogChance,
                           options.blockedChance);
  {
    StormDriver driver(options.seed, generator, options.tamper);
    std::uint64_t nextReport = options.progressEvery;
    if (options.out != nullptr && options.progressEvery > 0) {
      driver.SetProgress([&](const StormStats& stats) {
        if (stats.events < nextReport) return;
        nextReport = stats.events + options.progressEvery;
        *options.out << "storm: " << stats.events << " events, " << stats.gamesCompleted
                     << " games completed, " << SecondsSince(start) << " s" << std::endl;
        if (!*options.out) throw OutputLost{};
      });
    }
    try {
      Drive(driver, result);
    } catch (const OutputLost&) {
      // The rest of the run would be for nobody: it ends at the first write that failed.
      result.outputLost = true;
      result.stats = driver.Stats();
      result.seconds = SecondsSince(start);
      return result;
    }
  }
  if (!result.ok) {
    result.shortestEvents = result.failingEvents;
    if (options.shrink) {
      const std::string check = result.check;
      result.shortestEvents =
          Shrink(result.failingEvents, [&](const std::vector<StormEvent>& events) {
            const StormResult replay = ReplayStorm(result.replaySeed, events, options.tamper);
            return !replay.ok && replay.check == check;
          });
      // The detail of the shortest list, which is the one to read.
      const StormResult shortest =
          ReplayStorm(result.replaySeed, result.shortestEvents, options.tamper);
      if (!shortest.ok) result.detail = shortest.detail;
    }
  }
  result.seconds = SecondsSince(start);
  if (options.out != nullptr) Report(*options.out, options, result);
  return result;
}

// A driver gives its first window its own seed unchanged, so passing a window's seed here makes
// the game draw the same numbers again. The list is not shrunk: on a failure `shortestEvents` is
// what was delivered up to it.
StormResult ReplayStorm(std::uint64_t replaySeed, const std::vector<StormEvent>& events,
                        const Tamper& tamper) {
  const auto start = std::chrono::steady_clock::now();
  StormResult result;
  EventReplay source(events);
  StormDriver driver(replaySeed, source, tamper);
  Drive(driver, result);
  if (!result.ok) result.shortestEvents = result.failingEvents;
  result.seconds = SecondsSince(start);
  return result;
}

void WriteCounts(std::ostream& out, const StormStats& s) {
  out << s.events << " events (" << s.eventsInPauses << " during pauses), " << s.windows
      << " windows, " << s.gamesStarted << " games started, " << s.gamesCompleted << " completed, "
      << s.moves << " moves (" << s.computerMoves << " by the computer), " << s.passes
      << " passes, " << s.itemEffects << " item effects; retry or end during "
      << s.interruptedOpenings << " opening, " << s.interruptedComputerMoves << " computer and "
      << s.interruptedItems << " item pauses, " << s.gamesStartedInPauses
      << " games started by a start clicked inside a pause, " << s.backlogs
      << " backlogs of buttons queued in a pause, " << s.madeWhileBlocked
      << " events made while the game was blocked; handlers nested " << s.deepestHandlers
      << " and pauses " << s.deepestPauses << " deep at most; computer choices by level ";
  for (std::size_t level = 1; level < s.choicesByLevel.size(); ++level) {
    out << (level > 1 ? "/" : "") << s.choicesByLevel[level];
  }
}

void Report(std::ostream& out, const StormOptions& options, const StormResult& result) {
  const StormStats& s = result.stats;
  if (result.ok) {
    out << "storm: seed " << options.seed << ", pause chance " << options.pauseChance << ": ";
    WriteCounts(out, s);
    out << "; no failure, " << result.seconds << " s" << std::endl;
    return;
  }
  // The event count here is that of the whole storm, while the two list sizes below count events
  // of the failing window alone.
  out << "storm: seed " << options.seed << ": FAILED after " << s.events
      << " events: " << result.check << ": " << result.detail << "\n"
      << "storm: shortest reproduction, " << result.shortestEvents.size() << " of "
      << result.failingEvents.size()
      << " events of the failing window: " << FormatEvents(result.shortestEvents) << "\n"
      << "storm: replay with --replay-seed " << result.replaySeed << " --replay \""
      << FormatEvents(result.shortestEvents) << "\"" << std::endl;
}

}  // namespace karu::storm
