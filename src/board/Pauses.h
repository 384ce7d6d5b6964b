// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "board/Clock.h"

namespace karu {

// The pauses of the computer's turn and of an item effect, on the ground floor beneath both, and
// the abandoning of the moves they interrupt. They stand on the clock and the event pump alone.
class Pauses {
 public:
  Pauses(Clock& clock, EventPump& pump) : clock_(clock), pump_(pump) {}

  // board/Pauses.cpp. PauseWithEvents waits d ms in the event pump, PauseBlocking d ms without
  // processing any event.
  void PauseWithEvents(std::int32_t d);
  void PauseBlocking(std::int32_t d);
  // The pause of a move in progress, for the computer's turn and both phases of an item effect:
  // `withEvents` ms that process events, then `blocking` ms that process none. A retry or the end
  // of the program during the first part abandons the move: the pause returns at once, nothing
  // more waits, and the result is false, so that the caller stops there and nothing of the move
  // acts on the reset board.
  bool PauseMove(std::int32_t withEvents, std::int32_t blocking);

  // Moves in progress are abandoned by a retry or by the end of the program: whatever a pause
  // interrupted stops there, so nothing of it acts on the reset board.
  void AbandonMoves();
  std::uint32_t MoveSerial() const { return moveSerial_; }
  bool Abandoned(std::uint32_t since) const { return moveSerial_ != since; }
  // True while a pause that processes events is waiting.
  bool InPause() const { return pauseDepth_ > 0; }
  // True while a pause waits whose move has been abandoned: it is about to return, and input
  // that arrives meanwhile belongs to the top level.
  bool InAbandonedPause() const { return pauseDepth_ > 0 && pauseMove_ != moveSerial_; }
  // How many pauses have begun so far, to tell whether a chain of moves has paused.
  std::uint64_t PausesBegun() const { return pausesBegun_; }
  // How many pauses that process events are waiting, one inside the other.
  int PauseDepth() const { return pauseDepth_; }
  // True while a blocking pause waits. It takes no input; what reaches the window meanwhile
  // (an assistive tool's action, answered while the window answers the tool) waits until events
  // are next processed.
  bool InBlockingPause() const { return blocking_; }
  // The clock as the pauses read it.
  std::int64_t NowMs() { return clock_.NowMs(); }

 private:
  Clock& clock_;
  EventPump& pump_;
  std::uint32_t moveSerial_ = 0;
  int pauseDepth_ = 0;
  // The move of the outermost pause waiting.
  std::uint32_t pauseMove_ = 0;
  std::uint64_t pausesBegun_ = 0;
  bool blocking_ = false;
};

}  // namespace karu
