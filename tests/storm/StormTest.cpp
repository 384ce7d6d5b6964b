// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sstream>

#include "Invariants.h"
#include "ReferenceRules.h"
#include "Storm.h"
#include "StormDriver.h"
#include "board/Texts.h"
#include "com/Levels.h"
#include "items/ItemKinds.h"

namespace karu::storm {
namespace {

bool Running(const Form1& form) { return !form.State().fraSetteiEnabled; }

int Stones(const Form1& form) {
  const Position position = Position::Of(form.Module().Board());
  return CountStones(position, Code(kBlack)) + CountStones(position, Code(kWhite));
}

bool ShowsItemMessage(const Form1& form) {
  for (const items::ItemKindEntry& entry : items::kItemKinds) {
    if (entry.message != nullptr && form.Module().Board().MessageText() == entry.message) {
      return true;
    }
  }
  return false;
}

TEST(Storm, ShortStormsBreakNoInvariant) {
  for (std::uint64_t seed : {1u, 2u}) {
    StormOptions options;
    options.events = 25000;
    options.seed = seed;
    std::ostringstream out;
    options.out = &out;
    const StormResult result = RunStorm(options);
    ASSERT_TRUE(result.ok) << out.str();
    // The storm reached what it is for: whole games, input in pauses, ends, the computer, items.
    const StormStats& s = result.stats;
    EXPECT_EQ(s.events, options.events);
    EXPECT_GT(s.gamesCompleted, 50u);
    EXPECT_GT(s.windows, 10u);
    EXPECT_GT(s.computerMoves, 1000u);
    EXPECT_GT(s.itemEffects, 100u);
    EXPECT_GT(s.passes, 0u);
    EXPECT_GT(s.interruptedOpenings, 0u);
    EXPECT_GT(s.interruptedComputerMoves, 0u);
    EXPECT_GT(s.interruptedItems, 0u);
    EXPECT_GT(s.gamesStartedInPauses, 0u);
    EXPECT_GT(s.backlogs, 0u);
    EXPECT_GT(s.madeWhileBlocked, 100u);
    // A handler inside a pause, and never deeper.
    EXPECT_EQ(s.deepestHandlers, 2);
    EXPECT_EQ(s.deepestPauses, 1);
    for (int level = 1; level <= kLevelCount; ++level)
      EXPECT_GT(s.choicesByLevel[level], 100u) << level;
  }
}

// Most processing calls of a pause hand over an event: retries, ends and new games nested in
// the pauses of abandoned ones.
TEST(Storm, AStormOfThePausesBreaksNoInvariant) {
  StormOptions options;
  options.events = 15000;
  options.seed = 3;
  options.pauseChance = 0.3;
  std::ostringstream out;
  options.out = &out;
  const StormResult result = RunStorm(options);
  ASSERT_TRUE(result.ok) << out.str();
  const StormStats& s = result.stats;
  EXPECT_GT(s.eventsInPauses, options.events / 5);
  EXPECT_GT(s.gamesStartedInPauses, 100u);
  EXPECT_GT(s.interruptedOpenings, 100u);
  EXPECT_GT(s.interruptedComputerMoves, 100u);
  EXPECT_GT(s.interruptedItems, 100u);
}

// An auto-clicker's storm: backlogs of start and retry clicks queued in many pauses, and input
// made in many blocking waits. However long the backlog, handlers nest two deep and pauses one.
StormOptions AutoClickerStorm() {
  StormOptions options;
  options.events = 20000;
  options.seed = 4;
  options.pauseChance = 0.1;
  options.backlogChance = 0.3;
  options.blockedChance = 0.5;
  return options;
}

TEST(Storm, BacklogsOfButtonsStayWithinTheNestingBound) {
  StormOptions options = AutoClickerStorm();
  std::ostringstream out;
  options.out = &out;
  const StormResult result = RunStorm(options);
  ASSERT_TRUE(result.ok) << out.str();
  const StormStats& s = result.stats;
  EXPECT_GT(s.backlogs, 100u);
  EXPECT_GT(s.madeWhileBlocked, 300u);
  EXPECT_GT(s.gamesStartedInPauses, 1000u);
  EXPECT_EQ(s.deepestHandlers, 2);
  EXPECT_EQ(s.deepestPauses, 1);
  EXPECT_NE(out.str().find("backlogs of buttons queued in a pause"), std::string::npos);
}

// The fault of a start clicked after a retry in a pause running inside the abandoned pause, one
// level deeper with each retry and start of a backlog, as the window once did: caught at the
// first pause beyond the bound, shrunk to the few clicks that show it, and replayed.
TEST(Storm, AStartRunInsideTheAbandonedPauseIsCaughtShrunkAndReplayed) {
  const Tamper startAtOnce = [](Form1& form, const StormEvent& event) {
    if (event.InPause() && event.kind == EventKind::kStart && form.State().cmdStartEnabled) {
      static_cast<StormForm&>(form).RunAtOnce(MakeInput(EventKind::kStart));
    }
  };
  StormOptions options = AutoClickerStorm();
  options.tamper = startAtOnce;
  std::ostringstream out;
  options.out = &out;
  const StormResult result = RunStorm(options);
  ASSERT_FALSE(result.ok);
  EXPECT_EQ(result.check, check::kNesting);
  // Handlers beyond their bound of two, or pauses beyond theirs of one: whichever comes first.
  EXPECT_TRUE(result.detail == "handlers of input nested 3 deep; the bound is 2" ||
              result.detail == "pauses nested 2 deep; the bound is 1")
      << result.detail;
  // A start, a retry in its opening pause, and a start after it.
  EXPECT_EQ(result.shortestEvents.size(), 3u) << FormatEvents(result.shortestEvents);
  EXPECT_NE(out.str().find(FormatEvents(result.shortestEvents)), std::string::npos);

  const StormResult replay = ReplayStorm(result.replaySeed, result.shortestEvents, startAtOnce);
  EXPECT_EQ(replay.check, check::kNesting);
  const StormResult sound = ReplayStorm(result.replaySeed, result.shortestEvents);
  EXPECT_TRUE(sound.ok);
  EXPECT_LE(sound.stats.deepestPauses, 1);
}

TEST(Storm, TheSameSeedGivesTheSameStorm) {
  StormOptions options;
  options.events = 3000;
  options.seed = 99;
  const StormResult first = RunStorm(options);
  const StormResult second = RunStorm(options);
  EXPECT_EQ(first.stats.moves, second.stats.moves);
  EXPECT_EQ(first.stats.gamesCompleted, second.stats.gamesCompleted);
  EXPECT_EQ(first.stats.eventsInPauses, second.stats.eventsInPauses);
}

// Faults planted in the game after an event: each must be caught by its own invariant, shrunk,
// and replayed from the report.
struct Planted {
  const char* name;
  const char* check;
  Tamper tamper;
};

TEST(Storm, PlantedFaultsAreCaughtShrunkAndReplayed) {
  const std::vector<Planted> faults = {
      {"a stone taken off", check::kStoneGone,
       [](Form1& form, const StormEvent&) {
         if (Running(form) && Stones(form) > 6) form.Board().Empty(44);
       }},
      {"a count off by one", check::kRecount,
       [](Form1& form, const StormEvent& event) {
         if (Running(form) && Stones(form) > 6 && !event.InPause()) {
           form.Board().WriteCount(kBlack, form.Board().ReadCount(kBlack) + 1);
         }
       }},
      {"a square missing from the candidate lists", check::kCandidates,
       [](Form1& form, const StormEvent& event) {
         Module1& m = form.Module();
         if (Running(form) && Stones(form) > 6 && !event.InPause() && !m.strCand[5].empty()) {
           m.strCand[5].erase(0, 2);
         }
       }},
      {"a third pass", check::kPassRange,
       [](Form1& form, const StormEvent&) {
         if (Running(form) && Stones(form) > 8) form.Module().intPass = 3;
       }},
      {"the trial flag left up", check::kTrial,
       [](Form1& form, const StormEvent&) {
         if (Running(form) && Stones(form) > 8) form.Module().blnTrial = true;
       }},
      {"a stone in another colour", check::kColour,
       [](Form1& form, const StormEvent&) {
         if (Running(form) && Stones(form) > 8) form.Board().SetTextColour(44, 0x00FF00);
       }},
      {"a message before the start", check::kPreGame,
       [](Form1& form, const StormEvent& event) {
         if (!Running(form) && event.kind == EventKind::kCboCPU) form.Board().ShowMessage("?");
       }},
      {"a write after a retry in a pause", check::kAbandoned,
       [](Form1& form, const StormEvent& event) {
         if (event.InPause() && event.kind == EventKind::kRetry) form.Board().SetStone(11, kBlack);
       }},
      {"a wait after a retry in a pause", check::kAbandoned,
       [](Form1& form, const StormEvent& event) {
         if (event.InPause() && event.kind == EventKind::kRetry)
           form.Module().pauses.PauseBlocking(500);
       }},
      {"a write after the end", check::kEnd,
       [](Form1& form, const StormEvent& event) {
         if (event.kind == EventKind::kEnd || event.kind == EventKind::kClose) {
           form.Board().ShowMessage("?");
         }
       }},
      {"a pause after the end", check::kEnd,
       [](Form1& form, const StormEvent& event) {
         if (event.InPause() && event.kind == EventKind::kClose)
           form.Module().pauses.PauseWithEvents(50);
       }},
      // A click made while the game was blocked, handed over as if made when it arrived.
      {"a click made while blocked is played", check::kDropped,
       [](Form1& form, const StormEvent& event) {
         if (event.blocked && event.kind == EventKind::kSquare) form.UserClickSquare(event.a);
       }},
      {"the computer handed an occupied square", check::kComputer,
       [](Form1& form, const StormEvent& event) {
         Module1& m = form.Module();
         if (event.InPause() && event.kind == EventKind::kSquare &&
             ComputerSide(form) == m.intTurn && !ShowsItemMessage(form)) {
           for (std::string& list : m.strCand) list.clear();
           m.strCand[1] = "44";
         }
       }},
      {"a stone turned during an item effect", check::kEffect,
       [](Form1& form, const StormEvent& event) {
         const LiveBoard& board = form.Board();
         if (event.InPause() && event.kind == EventKind::kSquare &&
             board.MessageText() == items::MessageOf(items::ItemKind::kReverse) &&
             board.Read(45) == Stone::kWhite) {
           form.Board().Recolour(45, kBlack);
         }
       }},
  };
  for (const Planted& fault : faults) {
    SCOPED_TRACE(fault.name);
    StormOptions options;
    options.events = 20000;
    options.seed = 5;
    options.tamper = fault.tamper;
    std::ostringstream out;
    options.out = &out;
    const StormResult result = RunStorm(options);
    ASSERT_FALSE(result.ok);
    EXPECT_EQ(result.check, fault.check) << result.detail;
    EXPECT_NE(out.str().find(FormatEvents(result.shortestEvents)), std::string::npos);
    EXPECT_NE(out.str().find(std::to_string(result.replaySeed)), std::string::npos);
    ASSERT_FALSE(result.shortestEvents.empty());
    EXPECT_LE(result.shortestEvents.size(), result.failingEvents.size());

    const StormResult replay = ReplayStorm(result.replaySeed, result.shortestEvents, fault.tamper);
    EXPECT_FALSE(replay.ok);
    EXPECT_EQ(replay.check, fault.check);
    // Without the planted fault the same events are fine: the fault was the plant's.
    EXPECT_TRUE(ReplayStorm(result.replaySeed, result.shortestEvents).ok);
  }
}

TEST(Storm, AFaultDeepInALongStormShrinksToTheFewEventsThatReachIt) {
  StormOptions options;
  options.events = 50000;
  options.seed = 11;
  options.tamper = [](Form1& form, const StormEvent&) {
    if (Running(form) && ComputerSide(form) == 0 && Stones(form) >= 10) {
      form.Module().intPass = 3;
    }
  };
  const StormResult result = RunStorm(options);
  ASSERT_FALSE(result.ok);
  EXPECT_EQ(result.check, check::kPassRange);
  EXPECT_GT(result.failingEvents.size(), 20u);
  // The two-person option, the start, and six moves bring ten stones.
  EXPECT_LE(result.shortestEvents.size(), 8u) << FormatEvents(result.shortestEvents);
}

}  // namespace
}  // namespace karu::storm
