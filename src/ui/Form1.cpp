// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Form1.h"

#include <algorithm>
#include <string>

#include "board/Trace.h"
#include "com/Levels.h"
#include "items/ItemKinds.h"

namespace karu {

namespace {
// The input kinds' names in the trace, in the order of UserInput::Kind.
constexpr const char* kInputNames[] = {"square",   "start",   "retry",   "end",     "close",
                                       "opt-aite", "opt-cpu", "cbo-cpu", "cbo-item"};
}  // namespace

Form1::Form1(LiveBoard& board, RandomSource& random, Clock& clock, EventPump& pump)
    : pump_(*this, pump), module_(board, random, clock, pump_, *this) {}

void Form1::Changed() {
  if (observer_ != nullptr) observer_->ControlsChanged();
}

void Form1::SetFraSetteiEnabled(bool enabled) {
  controls_.fraSetteiEnabled = enabled;
  Changed();
}

void Form1::SetCmdStartEnabled(bool enabled) {
  controls_.cmdStartEnabled = enabled;
  Changed();
}

void Form1::SetNames(std::string_view black, std::string_view white) {
  controls_.lblNkuro = black;
  controls_.lblNsiro = white;
  Changed();
}

void Form1::Load() {
  controls_.cboCPU = 2;
  using items::ItemKind;
  controls_.cboItem = {items::Index(ItemKind::kCorner), items::Index(ItemKind::kSquare),
                       items::Index(ItemKind::kMulti)};
  Changed();
  module_.InitGame();
}

void Form1::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (trace::Enabled()) trace::Line(module_.pauses.NowMs(), "unload");
  // Whatever a pause interrupted stops there, so the program ends in every state.
  module_.pauses.AbandonMoves();
  if (observer_ != nullptr) observer_->Unloaded();
}

void Form1::CmdEndClick() { Unload(); }

void Form1::CmdStartClick() {
  if (controls_.optAite[1]) {
    SetNames(text::kName1PBlack, text::kName2PWhite);
  } else if (controls_.optCPU[0]) {
    SetNames(text::kNameComBlack, text::kName1PWhite);
  } else {
    SetNames(text::kName1PBlack, text::kNameComWhite);
  }
  controls_.fraSetteiEnabled = false;
  controls_.cmdStartEnabled = false;
  Changed();
  module_.items.HideItems();
  module_.intTurn = Code(kBlack);
  module_.intPass = 0;
  module_.Board().ShowMessage(text::kBlackTurn, kBlackColour);
  if (controls_.optAite[0] && controls_.optCPU[0]) module_.com.ComputerOpening();
}

void Form1::CmdRetryClick() {
  // A retry during a pause ends the interrupted move: nothing of it acts on the reset board.
  module_.pauses.AbandonMoves();
  module_.InitGame();
}

void Form1::LblMasuClick(std::int16_t n) {
  if (!IsSquare(n) || controls_.fraSetteiEnabled || module_.Board().HasStone(n)) return;
  const std::uint32_t move = module_.pauses.MoveSerial();

  module_.intHits = 0;
  module_.intPos = n;
  module_.blnCheckOnly = false;
  module_.rules.ScanDirections();

  if (module_.intHits <= 0) {
    module_.Board().ShowMessage(text::kRefused);
  } else {
    module_.intPass = 0;
    module_.items.FireItem();
    if (module_.pauses.Abandoned(move)) return;
    module_.rules.ChangeTurn();
  }
  module_.rules.JudgeGame();
  module_.com.ComputerTurn();
}

void Form1::OptAiteClick(int /*index*/) {
  controls_.fraComVisible = !controls_.optAite[1];
  Changed();
}

void Form1::UserClickSquare(std::int16_t n, std::optional<std::int64_t> madeAt) {
  Take(MakeInput(UserInput::Kind::kSquare, n, 0, madeAt));
}

namespace {
bool EndsProgram(const UserInput& input) {
  return input.kind == UserInput::Kind::kEnd || input.kind == UserInput::Kind::kClose;
}
}  // namespace

void Form1::Take(const UserInput& input) {
  if (unloaded_) return;
  if (trace::Enabled()) {
    trace::Line(module_.pauses.NowMs(),
                "input " + std::string(kInputNames[static_cast<int>(input.kind)]) + " " +
                    std::to_string(input.a) + " " + std::to_string(input.b) + " made " +
                    (input.madeAt ? std::to_string(*input.madeAt) : std::string("-")) + " pause " +
                    std::to_string(module_.pauses.PauseDepth()) + " chain-end " +
                    std::to_string(chainEndMs_));
  }
  if (input.kind == UserInput::Kind::kSquare) {
    // A person never plays the computer's stone or moves in the middle of an item effect.
    if (module_.pauses.InPause() || module_.pauses.InBlockingPause()) {
      TraceDrop(input, "pause");
      return;
    }
    // Made while the game was blocked, it arrives only now: nobody plays blind on a position
    // they never saw.
    if (MadeBeforeChainEnd(input)) {
      TraceDrop(input, "chain-end");
      return;
    }
  } else if (holding_ && !EndsProgram(input)) {
    // The window is working off a backlog: this waits until it is over.
    Wait(input);
    return;
  } else if (module_.pauses.InBlockingPause() ||
             (inputDepth_ > 0 && (module_.pauses.InAbandonedPause() || !waiting_.empty()))) {
    // An abandoned pause returns at once and runs nothing more, so that a flood of retries and
    // starts never piles handlers up inside pauses: this waits for the top level or the next
    // pause. A blocking pause lets nothing in: what reaches it waits the same way, as input
    // made then waits in the window system's queue.
    Wait(input);
    return;
  }
  if (inputDepth_ > 0) {
    Run(input);
    return;
  }
  // Nothing that waits would be seen once the program ends; a square click comes after it.
  if (EndsProgram(input)) waiting_.clear();
  if (!waiting_.empty()) {
    RunWaitingAtTop(nullptr);
    if (unloaded_) return;
    if (MadeBeforeChainEnd(input)) {
      TraceDrop(input, "chain-end");
      return;
    }
  }
  RunWaitingAtTop(&input);
}

bool Form1::MadeBeforeChainEnd(const UserInput& input) const {
  return input.madeAt && *input.madeAt < chainEndMs_;
}

void Form1::TraceDrop(const UserInput& input, std::string_view rule) {
  if (!trace::Enabled()) return;
  trace::Line(module_.pauses.NowMs(), "drop square " + std::to_string(input.a) + " by " +
                                          std::string(rule) + " chain-end " +
                                          std::to_string(chainEndMs_));
}

void Form1::RunWaitingAtTop(const UserInput* first) {
  const std::uint64_t pauses = module_.pauses.PausesBegun();
  if (first != nullptr) Run(*first);
  while (!waiting_.empty() && !unloaded_) {
    const UserInput next = waiting_.front();
    waiting_.pop_front();
    Run(next);
  }
  waiting_.clear();
  if (module_.pauses.PausesBegun() != pauses) chainEndMs_ = module_.pauses.NowMs();
}

void Form1::HoldInput(bool hold) {
  holding_ = hold;
  // Inside a pause, the pause runs what waits when it next processes events.
  if (!hold && inputDepth_ == 0 && !waiting_.empty()) RunWaitingAtTop(nullptr);
}

void Form1::Wait(const UserInput& input) {
  using Kind = UserInput::Kind;
  const auto isReset = [](const UserInput& queued) {
    return queued.kind == Kind::kStart || queued.kind == Kind::kRetry;
  };
  switch (input.kind) {
    case Kind::kEnd:
    case Kind::kClose:
      // The program ends with it: nothing still waiting would be seen.
      waiting_.clear();
      break;
    case Kind::kRetry:
      // Starts and retries that wait just before a retry end where it does, on the reset board
      // with the settings kept: none of them would be seen.
      while (!waiting_.empty() && isReset(waiting_.back())) waiting_.pop_back();
      break;
    case Kind::kOptAite:
    case Kind::kOptCPU:
    case Kind::kCboCPU:
    case Kind::kCboItem:
      // A choice of the same control just before it is undone by it.
      if (!waiting_.empty() && waiting_.back().kind == input.kind &&
          (input.kind != Kind::kCboItem || waiting_.back().a == input.a)) {
        waiting_.pop_back();
      }
      break;
    case Kind::kStart:
    case Kind::kSquare:
      break;
  }
  // Once the program is to end, nothing after it runs.
  const bool ending = !waiting_.empty() &&
                      (waiting_.back().kind == Kind::kEnd || waiting_.back().kind == Kind::kClose);
  if (!ending) waiting_.push_back(input);
}

void Form1::Run(const UserInput& input) {
  maxInputDepth_ = std::max(maxInputDepth_, ++inputDepth_);
  RunInput(input);
  --inputDepth_;
}

bool Form1::RunWaiting() {
  if (waiting_.empty() || (holding_ && !EndsProgram(waiting_.front()))) return true;
  const std::uint32_t move = module_.pauses.MoveSerial();
  while (!waiting_.empty() && !unloaded_ && !module_.pauses.Abandoned(move)) {
    const UserInput next = waiting_.front();
    waiting_.pop_front();
    Run(next);
  }
  return waiting_.empty() && !unloaded_ && !module_.pauses.Abandoned(move);
}

void Form1::InputPump::ProcessEvents(std::int64_t waitMs) {
  if (form_.RunWaiting()) events_.ProcessEvents(waitMs);
}

void Form1::RunInput(const UserInput& input) {
  switch (input.kind) {
    case UserInput::Kind::kSquare:
      LblMasuClick(static_cast<std::int16_t>(input.a));
      break;
    case UserInput::Kind::kStart:
      if (controls_.cmdStartEnabled) CmdStartClick();
      break;
    case UserInput::Kind::kRetry:
      CmdRetryClick();
      break;
    case UserInput::Kind::kEnd:
      CmdEndClick();
      break;
    case UserInput::Kind::kClose:
      Unload();
      break;
    case UserInput::Kind::kOptAite:
      if (!controls_.fraSetteiEnabled || input.a < 0 || input.a > 1) break;
      controls_.optAite = {input.a == 0, input.a == 1};
      OptAiteClick(input.a);
      break;
    case UserInput::Kind::kOptCPU:
      if (!controls_.fraSetteiEnabled || !controls_.fraComVisible || input.a < 0 || input.a > 1) {
        break;
      }
      controls_.optCPU = {input.a == 0, input.a == 1};
      Changed();
      break;
    case UserInput::Kind::kCboCPU:
      if (!controls_.fraSetteiEnabled || !controls_.fraComVisible || !IsLevelIndex(input.a)) {
        break;
      }
      controls_.cboCPU = input.a;
      Changed();
      break;
    case UserInput::Kind::kCboItem:
      if (!controls_.fraSetteiEnabled || input.a < 1 || input.a > 3 ||
          !items::IsItemKindIndex(input.b)) {
        break;
      }
      controls_.cboItem[input.a - 1] = input.b;
      Changed();
      break;
  }
}

std::int64_t Form1::InputMadeAt(std::uint64_t stamp) {
  const std::int64_t now = module_.pauses.NowMs();
  if (stamp == 0) return now;
  inputClock_.Observe(stamp, now);
  return inputClock_.MadeAt(stamp);
}

void Form1::WindowSystemTime(std::uint64_t stamp) {
  inputClock_.Now(stamp, module_.pauses.NowMs());
}

}  // namespace karu
