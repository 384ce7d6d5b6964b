// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EventSource.h"

#include "ReferenceRules.h"
#include "com/Levels.h"
#include "items/ItemKinds.h"

namespace karu::storm {

namespace {
// Chances per decision. Retry and end stay rare while a game runs, so that most games reach their
// result.
constexpr double kAnotherInCall = 0.35;
// Next stacks these two on a single draw: below 0.006 is a retry, from there to 0.0075 an end or
// close.
constexpr double kRetryInGame = 0.006;
constexpr double kEndInGame = 0.0015;
// A backlog's length: from a few clicks to a long run.
constexpr int kBacklogShortest = 8;
// Both bounds count the retry that opens the backlog.
constexpr int kBacklogLongest = 48;
}  // namespace

// The limit covers all events together, whether made between handlers, in a pause or during a
// blocking wait.
EventGenerator::EventGenerator(std::uint64_t seed, std::uint64_t limit, double pauseChance,
                               double backlogChance, double blockedChance)
    : engine_(seed ^ 0x5DEECE66DULL),
      limit_(limit),
      pauseChance_(pauseChance),
      backlogChance_(backlogChance),
      blockedChance_(blockedChance) {}

StormEvent EventGenerator::AnySquare() {
  StormEvent event;
  event.kind = EventKind::kSquare;
  // Tens give the row and units the column, each 1 to 8: draws of 0 and 0 make 11, draws of 7 and
  // 7 make 88. Occupied squares are not left out.
  event.a = static_cast<std::int16_t>((Below(8) + 1) * 10 + Below(8) + 1);
  return event;
}

StormEvent EventGenerator::Setting() {
  StormEvent event;
  const int which = Below(10);
  if (which < 2) {
    event.kind = EventKind::kOptAite;
    event.a = static_cast<std::int16_t>(Below(2));
  } else if (which < 4) {
    event.kind = EventKind::kOptCPU;
    event.a = static_cast<std::int16_t>(Below(2));
  } else if (which < 6) {
    event.kind = EventKind::kCboCPU;
    event.a = static_cast<std::int16_t>(Below(kLevelCount));
  } else {
    event.kind = EventKind::kCboItem;
    event.a = static_cast<std::int16_t>(Below(3) + 1);
    event.b = static_cast<std::int16_t>(Below(items::kItemKindCount));
  }
  return event;
}

StormEvent EventGenerator::EndOrClose() {
  StormEvent event;
  event.kind = Below(2) == 0 ? EventKind::kEnd : EventKind::kClose;
  return event;
}

StormEvent EventGenerator::Square(const Form1& form) {
  const std::vector<int> legal =
      LegalSquares(Position::Of(form.Module().Board()), form.Module().intTurn);
  // The empty test must come first: with no legal square, the pick below would ask for a number
  // from an empty range. Otherwise one click in five ignores legality.
  if (legal.empty() || Draw() < 0.2) return AnySquare();
  StormEvent event;
  event.kind = EventKind::kSquare;
  event.a = static_cast<std::int16_t>(legal[Below(static_cast<int>(legal.size()))]);
  return event;
}

std::optional<StormEvent> EventGenerator::Next(const Form1& form) {
  if (made_ >= limit_) return std::nullopt;
  ++made_;
  // One draw is compared with rising limits, so each branch's share is the gap to the limit before
  // it. With the settings open that is 45% settings, 40% start, 10% squares, 4% retry and 1% end
  // or close.
  const double r = Draw();
  if (form.State().fraSetteiEnabled) {
    if (r < 0.45) return Setting();
    if (r < 0.85) return StormEvent{EventKind::kStart};
    if (r < 0.95) return AnySquare();
    if (r < 0.99) return StormEvent{EventKind::kRetry};
    return EndOrClose();
  }
  if (form.Module().rules.GameOver()) {
    if (r < 0.5) return StormEvent{EventKind::kRetry};
    if (r < 0.52) return EndOrClose();
    if (r < 0.9) return AnySquare();
    return r < 0.95 ? StormEvent{EventKind::kStart} : Setting();
  }
  if (r < kRetryInGame) return StormEvent{EventKind::kRetry};
  if (r < kRetryInGame + kEndInGame) return EndOrClose();
  // The band from 0.0075 to 0.05 holds clicks on start and settings while a game runs. The
  // remaining 95% are squares.
  if (r < 0.05) return Draw() < 0.3 ? StormEvent{EventKind::kStart} : Setting();
  return Square(form);
}

std::optional<StormEvent> EventGenerator::NextInPause(const Form1& form, int callsSince,
                                                      bool sameCall) {
  // A backlog lives within one processing call. When a new call begins, what is left of it is
  // dropped.
  if (!sameCall) backlogLeft_ = 0;
  // Backlog clicks skip the chance draw below but still count towards the limit, which can cut the
  // run short.
  if (backlogLeft_ > 0 && made_ < limit_) {
    --backlogLeft_;
    ++made_;
    StormEvent event;
    event.kind = backlogStart_ ? EventKind::kStart : EventKind::kRetry;
    backlogStart_ = !backlogStart_;
    event.skip = 0;
    return event;
  }
  if (made_ >= limit_ || Draw() >= (sameCall ? kAnotherInCall : pauseChance_)) {
    return std::nullopt;
  }
  ++made_;
  StormEvent event;
  // With the chance at 0 no draw is made, so switching backlogs off leaves the random sequence
  // untouched by them.
  if (!sameCall && backlogChance_ > 0 && Draw() < backlogChance_) {
    // The retry that abandons the pause, then start and retry by turns.
    backlogLeft_ = kBacklogShortest - 1 + Below(kBacklogLongest - kBacklogShortest + 1);
    // The retry returned here is the first click. The 7 to 47 left over begin with a start and
    // bring the total to 8 to 48.
    backlogStart_ = true;
    event.kind = EventKind::kRetry;
    event.skip = callsSince;
    return event;
  }
  const double r = Draw();
  if (form.State().fraSetteiEnabled) {
    // A retry came first: a new game may start inside the old pause.
    if (r < 0.5) {
      event.kind = EventKind::kStart;
    } else if (r < 0.9) {
      event = Setting();
    } else {
      event = r < 0.95 ? AnySquare() : EndOrClose();
    }
  } else if (r < 0.35) {
    event = AnySquare();
  } else if (r < 0.55) {
    event.kind = EventKind::kRetry;
  } else if (r < 0.63) {
    event = EndOrClose();
  } else if (r < 0.75) {
    event.kind = EventKind::kStart;
  } else {
    event = Setting();
  }
  // Set last because the branches above may replace the whole event. EventReplay compares this
  // number with its own count of calls to find the same moment.
  event.skip = callsSince;
  return event;
}

std::optional<StormEvent> EventGenerator::NextWhileBlocked(const Form1& form) {
  if (made_ >= limit_ || blockedChance_ <= 0 || Draw() >= blockedChance_) return std::nullopt;
  ++made_;
  // Mostly the square a person would play next, clicked before the board caught up.
  const double r = Draw();
  // Square falls back to an arbitrary square when the side to move has no legal one, so this also
  // works after a game has ended.
  StormEvent event = r < 0.75   ? Square(form)
                     : r < 0.85 ? StormEvent{EventKind::kRetry}
                     : r < 0.95 ? StormEvent{EventKind::kStart}
                                : Setting();
  // This mark lets EventReplay hand the event out during a blocking wait again.
  event.blocked = true;
  return event;
}

std::optional<StormEvent> EventReplay::Next(const Form1&) {
  if (next_ >= events_.size()) return std::nullopt;
  return events_[next_++];
}

std::optional<StormEvent> EventReplay::NextInPause(const Form1&, int callsSince, bool) {
  if (next_ >= events_.size()) return std::nullopt;
  const StormEvent& event = events_[next_];
  // The event stays in place until its moment comes: one with a skip of 3 is held back at 0, 1 and
  // 2 calls and delivered at 3. Events are never taken out of order, so a later one cannot
  // overtake it.
  if (!event.InPause() || event.skip > callsSince) return std::nullopt;
  ++next_;
  return event;
}

std::optional<StormEvent> EventReplay::NextWhileBlocked(const Form1&) {
  // Only the event next in line is looked at. If it is not marked as blocked, the wait gets none
  // and the position does not move.
  if (next_ >= events_.size() || !events_[next_].blocked) return std::nullopt;
  return events_[next_++];
}

}  // namespace karu::storm
