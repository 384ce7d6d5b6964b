// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "LabRun.h"

namespace karu::lab::test {
namespace {

// The summary's counts: what follows "storm: seed S, pause chance P: ", up to the time it took.
std::string Counts(const std::string& out) {
  const std::size_t start = out.find(": ", out.find("pause chance"));
  const std::size_t end = out.rfind(',');
  return start == std::string::npos || end < start ? out : out.substr(start + 2, end - start - 2);
}

TEST(LabStorm, AShortStormRepeatsFromItsSeedAndReportsNoFailure) {
  const LabResult first = RunLab({"storm", "--events", "3000", "--seed", "5"});
  const LabResult second = RunLab({"storm", "--events", "3000", "--seed", "5"});
  const LabResult other = RunLab({"storm", "--events", "3000", "--seed", "6"});
  EXPECT_EQ(first.status, 0) << first.out << first.err;
  EXPECT_EQ(first.out.rfind("storm: seed 5, pause chance 0.012: ", 0), 0u) << first.out;
  EXPECT_NE(first.out.find("; no failure, "), std::string::npos) << first.out;
  EXPECT_EQ(Counts(first.out).rfind("3000 events (", 0), 0u) << first.out;
  EXPECT_EQ(Counts(first.out), Counts(second.out));
  // Another seed is another storm: no one count is bound to differ, but all of them together do.
  EXPECT_NE(Counts(first.out), Counts(other.out));
}

struct ReplayCase {
  const char* seed;
  const char* events;
  // What the replay line says after "storm: replay of ".
  const char* played;
};

// A replay plays its list into a fresh window whose game draws from the replay seed, and says
// what the game made of it.
TEST(LabStorm, AReplayPlaysItsEventsIntoTheGameOfItsSeed) {
  const ReplayCase cases[] = {
      {"1", "",
       "0 events (0 during pauses), 1 windows, 0 games started, 0 completed, 0 moves (0 by the "
       "computer), 0 passes, 0 item effects; retry or end during 0 opening, 0 computer and 0 item "
       "pauses, 0 games started by a start clicked inside a pause, 0 backlogs of buttons queued "
       "in a pause, 0 events made while the game was blocked; handlers nested 0 and pauses 0 "
       "deep at most; computer choices by level 0/0/0/0/0"},
      // Two players without items: 35, 34 and 43 are moves, 53 is none for white.
      {"1", "a1 i1=0 i2=0 i3=0 s q35 q34 q43 q53",
       "9 events (0 during pauses), 1 windows, 1 games started, 0 completed, 3 moves (0 by the "
       "computer), 0 passes, 0 item effects; retry or end during 0 opening, 0 computer and 0 item "
       "pauses, 0 games started by a start clicked inside a pause, 0 backlogs of buttons queued "
       "in a pause, 0 events made while the game was blocked; handlers nested 1 and pauses 0 "
       "deep at most; computer choices by level 0/0/0/0/0"},
      // The computer opens for black at a square the seed draws: white's 34 answers seed 1's
      // opening, and level 3 replies, but it is no move after seed 2's.
      {"1", "s q34",
       "2 events (0 during pauses), 1 windows, 1 games started, 0 completed, 3 moves (2 by the "
       "computer), 0 passes, 0 item effects; retry or end during 0 opening, 0 computer and 0 item "
       "pauses, 0 games started by a start clicked inside a pause, 0 backlogs of buttons queued "
       "in a pause, 0 events made while the game was blocked; handlers nested 1 and pauses 1 "
       "deep at most; computer choices by level 0/0/1/0/0"},
      {"2", "s q34",
       "2 events (0 during pauses), 1 windows, 1 games started, 0 completed, 1 moves (1 by the "
       "computer), 0 passes, 0 item effects; retry or end during 0 opening, 0 computer and 0 item "
       "pauses, 0 games started by a start clicked inside a pause, 0 backlogs of buttons queued "
       "in a pause, 0 events made while the game was blocked; handlers nested 1 and pauses 1 "
       "deep at most; computer choices by level 0/0/0/0/0"},
      // The computer on white at level 5 answers black's 35.
      {"1", "c1 l4 s q35",
       "4 events (0 during pauses), 1 windows, 1 games started, 0 completed, 2 moves (1 by the "
       "computer), 0 passes, 0 item effects; retry or end during 0 opening, 0 computer and 0 item "
       "pauses, 0 games started by a start clicked inside a pause, 0 backlogs of buttons queued "
       "in a pause, 0 events made while the game was blocked; handlers nested 1 and pauses 1 "
       "deep at most; computer choices by level 0/0/0/0/1"},
      // A retry in the computer's pause ends the move before the computer chooses.
      {"1", "c1 l4 s q35 r@0",
       "5 events (1 during pauses), 1 windows, 1 games started, 0 completed, 0 moves (0 by the "
       "computer), 0 passes, 0 item effects; retry or end during 0 opening, 1 computer and 0 item "
       "pauses, 0 games started by a start clicked inside a pause, 0 backlogs of buttons queued "
       "in a pause, 0 events made while the game was blocked; handlers nested 2 and pauses 1 "
       "deep at most; computer choices by level 0/0/0/0/0"},
      // The close box after the reply: the next events would go to a new window.
      {"1", "c1 l4 s q35 x",
       "5 events (0 during pauses), 2 windows, 1 games started, 0 completed, 2 moves (1 by the "
       "computer), 0 passes, 0 item effects; retry or end during 0 opening, 0 computer and 0 item "
       "pauses, 0 games started by a start clicked inside a pause, 0 backlogs of buttons queued "
       "in a pause, 0 events made while the game was blocked; handlers nested 1 and pauses 1 "
       "deep at most; computer choices by level 0/0/0/0/1"},
  };
  for (const ReplayCase& c : cases) {
    const LabResult result = RunLab({"storm", "--replay-seed", c.seed, "--replay", c.events});
    EXPECT_EQ(result.status, 0) << c.events << ": " << result.err;
    EXPECT_EQ(result.out, std::string("storm: replay of ") + c.played + "; no failure\n")
        << "seed " << c.seed << ": " << c.events;
  }
}

}  // namespace
}  // namespace karu::lab::test
