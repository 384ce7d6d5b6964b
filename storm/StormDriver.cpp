// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StormDriver.h"

#include <algorithm>
#include <string>

#include "Failure.h"
#include "board/Texts.h"
#include "com/Levels.h"
#include "items/ItemKinds.h"

namespace karu::storm {

namespace {
// Handlers of input nest at most two deep, one inside a pause of the other, and pauses one deep,
// however fast the input comes: a handler running inside a pause never pauses itself.
constexpr int kMaxInputDepth = 2;
constexpr int kMaxPauseDepth = 1;
// Events handed over by one processing call at most: enough for the longest backlog.
constexpr int kMaxBatch = 64;
// A processing call that hands over this many events or more has delivered a backlog.
constexpr int kBacklog = 8;
// Events made during one blocking wait at most.
constexpr int kMaxMadeWhileBlocked = 2;
// More processing calls than this for one event means the game no longer comes back.
constexpr std::uint64_t kMaxCallsPerEvent = 200000;
// 60 empty squares; one more nested move than that and the chain of computer moves runs away.
constexpr int kMaxMoves = 60;
// The end button ends the program within about a second in every state.
constexpr std::int64_t kEndWithinMs = 1000;
// Added once for each window opened before, wrapping at 64 bits. Window 0 gets the storm's seed
// itself, which is what lets a replay start from a window's seed.
constexpr std::uint64_t kWindowSeedStep = 0x9E3779B97F4A7C15ULL;

const char* EventName(EventKind kind) {
  switch (kind) {
    case EventKind::kSquare:
      return "square click";
    case EventKind::kStart:
      return "start button";
    case EventKind::kRetry:
      return "retry button";
    case EventKind::kEnd:
      return "end button";
    case EventKind::kClose:
      return "close box";
    default:
      return "settings";
  }
}

int ShownItemKind(const LiveBoard& board) {
  for (const items::ItemKindEntry& entry : items::kItemKinds) {
    if (entry.message != nullptr && board.MessageText() == entry.message) {
      return items::Index(entry.kind);
    }
  }
  return items::Index(items::ItemKind::kNone);
}
}  // namespace

// Clicks by a person and moves by the computer both come through here, and a computer's reply runs
// inside the click it answers. The driver's frames therefore nest just as the calls do. A Failure
// from the base call skips LeaveClick and leaves the frame on the stack.
void StormForm::LblMasuClick(std::int16_t n) {
  driver_.EnterClick(n);
  Form1::LblMasuClick(n);
  driver_.LeaveClick();
}

void StormForm::RunInput(const UserInput& input) {
  driver_.EnterInput(input);
  Form1::RunInput(input);
  driver_.LeaveInput(input);
}

// The clock is the driver's and runs on from window to window, while the random numbers start
// afresh from the window's own seed.
StormDriver::Window::Window(StormDriver& driver, std::uint64_t seed)
    : random(seed), form(driver, board, random, driver.clock_, driver) {}

StormDriver::StormDriver(std::uint64_t seed, EventSource& source, Tamper tamper)
    : seed_(seed), source_(source), tamper_(std::move(tamper)) {}

StormDriver::~StormDriver() = default;

// A frame notes the move serial when it is entered. If that was 4 and the serial now reads 5, the
// move belongs to a game that has been given up and may not touch the window or wait any more.
// Retry, end, close and loading are exempt through `abandons`, since they give the game up
// themselves.
bool StormDriver::Abandoned(const Frame& frame) const {
  return !frame.abandons && window_->form.Module().pauses.MoveSerial() != frame.serial;
}

// Input handlers and square clicks share one stack. With a start, two computer moves and a retry
// on it, the click depth is 2 and the input depth 2.
int StormDriver::ClickDepth() const {
  int depth = 0;
  for (const Frame& frame : frames_) depth += frame.isClick ? 1 : 0;
  return depth;
}

int StormDriver::InputDepth() const { return static_cast<int>(frames_.size()) - ClickDepth(); }

void StormDriver::NewWindow() {
  windowSeed_ = seed_ + windowIndex_ * kWindowSeedStep;
  ++windowIndex_;
  ++stats_.windows;
  windowEvents_.clear();
  queued_.clear();
  // The old window is destroyed first; the assignment alone would build the new one while the old
  // was still alive.
  window_.reset();
  window_ = std::make_unique<Window>(*this, windowSeed_);
  window_->board.SetObserver(this);
  window_->form.SetObserver(this);
  // SquareChanged compares with these values, so they must be filled before Load writes to the
  // board.
  for (int n : kAllSquares) window_->stones[n] = window_->board.HasStone(n);
  // Loading runs under a frame of its own that may reset, so clearing squares is not taken for
  // stones disappearing.
  Frame load;
  load.abandons = true;
  load.resets = true;
  frames_.push_back(load);
  window_->form.Load();
  frames_.pop_back();
  CheckAlways(window_->form);
  CheckPreGame(window_->form);
}

void StormDriver::Run() {
  for (;;) {
    // A closed window is replaced before the source is asked, because the source chooses its event
    // by looking at the form.
    if (!window_ || window_->unloaded) NewWindow();
    if (progress_) progress_(stats_);
    const std::optional<StormEvent> event = source_.Next(window_->form);
    if (!event) return;
    callsThisEvent_ = 0;
    Deliver(*event);
    CheckTopLevel();
    // Made while the game was blocked, they reach it only now that no handler runs.
    while (!queued_.empty() && !window_->unloaded) {
      callsThisEvent_ = 0;
      HandQueued();
      CheckTopLevel();
    }
  }
}

void StormDriver::CheckTopLevel() {
  Window& w = *window_;
  if (w.unloaded) {
    // Counts from the unloading until control is back here: unloaded at 5000 ms, a return at 6000
    // passes and one at 6001 fails.
    const std::int64_t took = clock_.Peek() - w.unloadedAt;
    if (took > kEndWithinMs) {
      Fail(check::kEnd, "the program took " + std::to_string(took) + " ms to end");
    }
    return;
  }
  const Form1& form = w.form;
  CheckAlways(form);
  const bool preGame = form.State().fraSetteiEnabled;
  // `running` is set by a start and cleared by a retry, so open settings and a running game must
  // be opposites. Equal values mean that one changed without its button.
  if (preGame == w.track.running) {
    Fail(check::kSettings, preGame ? "the settings opened during a game without a retry"
                                   : "the settings locked without a start");
  }
  if (preGame) {
    CheckPreGame(form);
  } else {
    CheckRunning(form, w.track, true);
  }
}

void StormDriver::Deliver(const StormEvent& event) {
  // Recorded before it is handed over, so that an event that fails is the last one in the list to
  // replay.
  windowEvents_.push_back(event);
  ++stats_.events;
  if (pumpDepth_ > 0) ++stats_.eventsInPauses;
  callsSince_ = 0;
  Hand(event, clock_.Peek(), false);
}

void StormDriver::HandQueued() {
  // Taken off the queue before it is handed over, because its handler may pause, and ProcessEvents
  // empties the same queue. Sleep has already recorded and counted it.
  const Queued queued = queued_.front();
  queued_.pop_front();
  Hand(queued.event, queued.madeAt, true);
}

void StormDriver::Hand(const StormEvent& event, std::int64_t madeAt, bool madeWhileBlocked) {
  StormForm& form = window_->form;
  std::optional<std::int64_t> made;
  // Square clicks alone carry the time they were made; for a queued click that is earlier than the
  // time it arrives.
  if (event.kind == EventKind::kSquare) made = madeAt;
  // EnterInput takes this flag into its frame and clears it, so inputs nested inside don't inherit
  // it. It is cleared again below in case no handler ran.
  handingQueued_ = madeWhileBlocked;
  form.Take(MakeInput(event.kind, event.a, event.b, made));
  if (tamper_) tamper_(form, event);
  handingQueued_ = false;
}

void StormDriver::EnterInput(const UserInput& input) {
  Window& w = *window_;
  StormForm& form = w.form;
  if (InputDepth() >= kMaxInputDepth) {
    Fail(check::kNesting, "handlers of input nested " + std::to_string(InputDepth() + 1) +
                              " deep; the bound is " + std::to_string(kMaxInputDepth));
  }
  Frame frame;
  frame.event = input.kind;
  frame.abandons = input.kind == EventKind::kRetry || input.kind == EventKind::kEnd ||
                   input.kind == EventKind::kClose;
  frame.resets = input.kind == EventKind::kRetry;
  frame.inPause = form.Module().pauses.InPause();
  frame.madeWhileBlocked = handingQueued_;
  handingQueued_ = false;
  frame.serial = form.Module().pauses.MoveSerial();
  // A start on a locked button changes nothing here. The track is renewed before the handler runs,
  // because the computer's opening move may already be played inside it.
  if (input.kind == EventKind::kStart && form.State().cmdStartEnabled) {
    w.track = GameTrack{};
    w.track.running = true;
    ++stats_.gamesStarted;
  } else if (input.kind == EventKind::kRetry) {
    w.track = GameTrack{};
  }
  frames_.push_back(frame);
  stats_.deepestHandlers = std::max(stats_.deepestHandlers, InputDepth());
}

// The checks run before the frame is popped. A retry inside a pause is thus checked as soon as it
// is done, while the move it gave up is still waiting further down the stack.
void StormDriver::LeaveInput(const UserInput& input) {
  Window& w = *window_;
  const Form1& form = w.form;
  if (input.kind == EventKind::kRetry) {
    CheckAlways(form);
    CheckPreGame(form);
  } else if ((input.kind == EventKind::kEnd || input.kind == EventKind::kClose) &&
             (!w.unloaded || !form.IsUnloaded())) {
    Fail(check::kEnd, std::string("the ") + EventName(input.kind) + " left the window open");
  }
  frames_.pop_back();
}

void StormDriver::EnterClick(std::int16_t n) {
  Window& w = *window_;
  const Form1& form = w.form;
  if (frames_.empty()) Fail(check::kOutside, "a square click outside every handler");
  Frame& parent = frames_.back();
  const bool byComputer = parent.isClick || parent.event == EventKind::kStart;
  if (!byComputer && parent.event != EventKind::kSquare) {
    Fail(check::kComputer, std::string("a square click from the ") + EventName(parent.event));
  }
  if (!byComputer && parent.inPause) {
    Fail(check::kDropped,
         "a person's click on " + std::to_string(n) + " during a pause was played");
  }
  if (!byComputer && parent.madeWhileBlocked) {
    Fail(check::kDropped, "a person's click on " + std::to_string(n) +
                              " made while the game was blocked was played");
  }
  if (byComputer) {
    if (Abandoned(parent)) {
      Fail(check::kAbandoned, "an abandoned move went on to a computer move");
    }
    const Module1& m = form.Module();
    if (form.State().fraSetteiEnabled) {
      Fail(check::kComputer,
           "the computer played on " + std::to_string(n) + " with no game running");
    }
    if (ComputerSide(form) != m.intTurn) {
      Fail(check::kComputer, "the computer played on " + std::to_string(n) + " for side " +
                                 std::to_string(m.intTurn) + ", not its own");
    }
    const Position position = Position::Of(m.Board());
    if (!IsLegal(position, m.intTurn, n)) {
      Fail(check::kComputer, "the computer chose " + std::to_string(n) +
                                 ", not a legal square, on " + position.Rows("/"));
    }
    if (parent.event == EventKind::kStart && !parent.isClick &&
        (position != Position::Opening() || (n != 35 && n != 46 && n != 53 && n != 64))) {
      Fail(check::kComputer, "the computer opened on " + std::to_string(n));
    }
    if (parent.isClick && !parent.verified) {
      VerifyFrame(parent);
      CheckAlways(form);
      CheckRunning(form, w.track, false);
    }
    ++stats_.computerMoves;
    // Every move of the computer but its opening is the choice of the level selected.
    if (parent.isClick) {
      const int level = form.State().cboCPU + 1;
      if (!IsLevel(level)) {
        Fail(check::kComputer, "a choice by level " + std::to_string(level));
      }
      ++stats_.choicesByLevel[level];
    }
  }
  if (ClickDepth() > kMaxMoves) Fail(check::kLength, "a chain of more than 60 nested moves");

  Frame frame;
  frame.isClick = true;
  frame.serial = form.Module().pauses.MoveSerial();
  frame.click = RecordClick(form, n);
  frames_.push_back(std::move(frame));
}

void StormDriver::LeaveClick() {
  Frame frame = std::move(frames_.back());
  frames_.pop_back();
  // An abandoned click is not verified, because the board no longer belongs to its game.
  if (!frame.verified && !Abandoned(frame)) VerifyFrame(frame);
}

void StormDriver::VerifyFrame(Frame& frame) {
  Window& w = *window_;
  frame.verified = true;
  if (frame.click.shownKind != 0) ++stats_.itemEffects;
  const ClickOutcome outcome = VerifyClick(frame.click, w.form);
  // A click that made no move ends here and leaves the move count alone.
  if (!outcome.moved) return;
  ++stats_.moves;
  // The count goes up before any CheckRunning that follows, which would otherwise still expect the
  // opening position. The limit is the 64 squares less the 4 opening stones.
  if (++w.track.moves > kMaxMoves) Fail(check::kLength, "more than 60 moves in one game");
  if (outcome.passed) {
    ++stats_.passes;
    ++w.track.passes;
  }
  if (outcome.ended) {
    if (w.track.over) Fail(check::kLength, "a game ended twice");
    w.track.over = true;
    ++stats_.gamesCompleted;
  }
}

// Plays the part of the event loop for a pause: it checks the window as it stands, then hands over
// queued and new events, whose handlers may come back here. The time passed in is not used.
void StormDriver::ProcessEvents(std::int64_t) {
  Window& w = *window_;
  // Run resets this count for each event at top level but Deliver does not, so events handed over
  // inside pauses share one budget.
  if (++callsThisEvent_ > kMaxCallsPerEvent) Fail(check::kHang, "a pause that never ends");
  if (frames_.empty()) Fail(check::kOutside, "events processed outside every handler");
  Frame& top = frames_.back();
  if (w.unloaded) Fail(check::kEnd, "events processed after the program ended");
  const int pauseDepth = w.form.Module().pauses.PauseDepth();
  stats_.deepestPauses = std::max(stats_.deepestPauses, pauseDepth);
  if (pauseDepth > kMaxPauseDepth) {
    Fail(check::kNesting, "pauses nested " + std::to_string(pauseDepth) + " deep; the bound is " +
                              std::to_string(kMaxPauseDepth));
  }
  if (Abandoned(top)) Fail(check::kAbandoned, "an abandoned move still waits for events");
  ++stats_.pumpCalls;
  const Form1& form = w.form;
  CheckAlways(form);
  if (form.State().fraSetteiEnabled) CheckPreGame(form);
  if (top.isClick) {
    const LiveBoard& board = form.Module().Board();
    const int shown = ShownItemKind(board);
    if (shown != 0) {
      // Kept in the frame because the turn message replaces the item's text before the click is
      // verified.
      top.click.shownKind = shown;
      // The item's message changes the text only; the line keeps the mover's colour.
      if (board.MessageBackground() != SideColour(AsSide(top.click.turn))) {
        Fail(check::kMessage, "an item message on another side's colour");
      }
    }
  }

  ++pumpDepth_;
  // What was made while the game was blocked arrives first.
  while (!queued_.empty() && !w.unloaded) HandQueued();
  // Like a real event loop, one call may hand over several queued events: a retry and then a
  // start, say, which waits until the abandoned pause has returned; or a whole backlog of them.
  int batch = 0;
  for (; batch < kMaxBatch && !w.unloaded; ++batch) {
    const std::optional<StormEvent> event = source_.NextInPause(form, callsSince_, batch > 0);
    if (!event) break;
    // Counted before delivery, since the event itself changes the message and the start button
    // that the count looks at.
    CountInterruption(*event, top.isClick, top.click.shownKind != 0);
    Deliver(*event);
  }
  --pumpDepth_;
  if (batch >= kBacklog) ++stats_.backlogs;
  ++callsSince_;
}

void StormDriver::CountInterruption(const StormEvent& event, bool inClick, bool inItem) {
  const Form1& form = window_->form;
  if (event.kind == EventKind::kRetry || event.kind == EventKind::kEnd ||
      event.kind == EventKind::kClose) {
    if (!inClick) {
      ++stats_.interruptedOpenings;
    } else if (inItem && ShownItemKind(form.Module().Board()) != 0) {
      ++stats_.interruptedItems;
    } else {
      ++stats_.interruptedComputerMoves;
    }
  } else if (event.kind == EventKind::kStart && form.State().cmdStartEnabled) {
    // The start button is locked during a game, so an open one inside a pause means that a retry
    // came before this start.
    ++stats_.gamesStartedInPauses;
  }
}

void StormDriver::Sleep(std::int64_t ms) {
  if (frames_.empty()) Fail(check::kOutside, "a wait outside every handler");
  if (window_->unloaded) Fail(check::kEnd, "a wait after the program ended");
  if (Abandoned(frames_.back())) Fail(check::kAbandoned, "an abandoned move still waits");
  if (window_->form.Module().pauses.InPause()) {
    Fail(check::kNesting, "a blocking wait inside a pause that processes events");
  }
  const std::int64_t start = clock_.Peek();
  // Time moves on in one step with nothing delivered, as in a wait that blocks.
  clock_.Advance(ms);
  for (int made = 0; made < kMaxMadeWhileBlocked; ++made) {
    std::optional<StormEvent> event = source_.NextWhileBlocked(window_->form);
    if (!event) break;
    windowEvents_.push_back(*event);
    ++stats_.events;
    ++stats_.madeWhileBlocked;
    // The event is dated to the middle of the wait: one of 500 ms from 1000 gives 1250. It is
    // already in the window's list, in the order of making, though it is handed over later.
    queued_.push_back({*event, start + ms / 2});
  }
}

// Shared by the observer calls below: whatever is written, the window must still be open and the
// innermost handler must not be an abandoned one.
void StormDriver::CheckWriter(const char* what) {
  Window& w = *window_;
  if (w.unloaded) Fail(check::kEnd, std::string(what) + " changed after the program ended");
  if (!frames_.empty() && Abandoned(frames_.back())) {
    Fail(check::kAbandoned, std::string("an abandoned move changed ") + what);
  }
}

void StormDriver::SquareChanged(int n) {
  Window& w = *window_;
  CheckWriter("the board");
  const bool stone = w.board.HasStone(n);
  const Colour colour = w.board.TextColour(n);
  if (colour != kBlackColour && colour != kWhiteColour) {
    Fail(check::kColour, "square " + std::to_string(n) + " written in another colour");
  }
  const bool resetting = !frames_.empty() && frames_.back().resets;
  // Stones may change colour or appear, but one may vanish only while the innermost frame is a
  // retry or the loading.
  if (w.stones[n] && !stone && !resetting) {
    Fail(check::kStoneGone, "the stone on " + std::to_string(n) + " disappeared");
  }
  w.stones[n] = stone;
}

// These three ask just who is writing; the values are checked once events are processed or the
// handlers have returned.
void StormDriver::CountsChanged() { CheckWriter("a count"); }
void StormDriver::MessageChanged() { CheckWriter("the message"); }
void StormDriver::ControlsChanged() { CheckWriter("a control"); }

void StormDriver::Unloaded() {
  Window& w = *window_;
  if (w.unloaded) Fail(check::kEnd, "the window unloaded twice");
  // The flag stops the loops that hand over events and makes Run open a new window; the time is
  // for the limit in CheckTopLevel.
  w.unloaded = true;
  w.unloadedAt = clock_.Peek();
}

}  // namespace karu::storm
