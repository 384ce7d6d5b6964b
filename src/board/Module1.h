// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/Clock.h"
#include "board/Controls.h"
#include "board/GameState.h"
#include "board/LiveBoard.h"
#include "board/Random.h"

namespace karu {

// The code module: the shared game state and the procedures of the game. Most procedures take no
// arguments and return nothing: they read and write the fields; the few that take or give a
// value say so beside them. This class is their table of contents: each group below names the
// file that holds it. The folders are floors, and a procedure calls only procedures of its own
// floor or of the floors beneath it: board/ at the ground, items/ and com/ side by side above it,
// ui/ on top. The window and the outside world are reached only through the references given
// here.
class Module1 : public GameState {
 public:
  Module1(LiveBoard& board, RandomSource& random, Clock& clock, EventPump& pump, Controls& controls)
      : board_(board), random_(random), clock_(clock), pump_(pump), controls_(controls) {}

  // board/MoveCheck.cpp: the move check and capture, on the live board or, while blnTrial is
  // set, on the trial board through the two line procedures of board/TrialLines.cpp.
  void ScanDirections();
  void TryLine();
  void TrialLine();
  void TrialMobility();
  // board/TurnChange.cpp: the turn change and its scan. The scan empties the lists, then files
  // every legal square of intTurn into its move class; intHits ends as the sum of their closing
  // directions, 0 when the side must pass.
  void ChangeTurn();
  void ScanCandidates();
  // board/Candidates.cpp: filing intPos into the list of its move class (board/MoveClasses.h).
  void AddCandidate();
  // board/GameResult.cpp: the result. GameOver: two passes in a row, or the counts shown add up
  // to a full board.
  void JudgeGame();
  bool GameOver() const;
  // board/OpeningPosition.cpp.
  void ResetBoard();

  // board/Pauses.cpp: the pauses of the computer's turn and of an item effect, beneath both,
  // and the abandoning of the moves they interrupt.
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

  // items/HideItems.cpp, items/FireItem.cpp (the effects themselves: items/ItemEffects.h).
  void HideItems();
  void FireItem();

  // com/CandidatePick.cpp: a level's draw from a candidate list, and the list without it.
  struct Pick {
    std::int16_t square;
    int index;
  };
  Pick PickCandidate(std::string_view list);
  static std::string RemoveCandidate(std::string_view list, int index);
  // com/ComputerTurn.cpp: the computer's turn, its opening move and the level table. RunLevel
  // runs the level of list index 0..4 of the level list, with the fall-back to level 2, leaving
  // the choice in intPos; false for an index outside the table.
  void ComputerTurn();
  void ComputerOpening();
  bool RunLevel(int listIndex);
  // com/ComLevel12.cpp, com/ComLevel3.cpp, com/ComLevel4.cpp, com/ComLevel5.cpp.
  void ComLevel1();
  void ComLevel2();
  void ComLevel3();
  void ComLevel4();
  void ComLevel5();
  // com/EdgeLook.cpp.
  void EdgeLook();
  // com/TrialBoard.cpp: the trial board of levels 4 and 5, filled from the live board.
  void FillTrialBoard();

  // ui/InitGame.cpp: the reset of the window.
  void InitGame();

  LiveBoard& Board() { return board_; }
  const LiveBoard& Board() const { return board_; }

 private:
  LiveBoard& board_;
  RandomSource& random_;
  Clock& clock_;
  EventPump& pump_;
  Controls& controls_;
  std::uint32_t moveSerial_ = 0;
  int pauseDepth_ = 0;
  // The move of the outermost pause waiting.
  std::uint32_t pauseMove_ = 0;
  std::uint64_t pausesBegun_ = 0;
  bool blocking_ = false;
};

}  // namespace karu
