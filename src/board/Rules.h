// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/GameState.h"
#include "board/LiveBoard.h"

namespace karu {

// The ground floor's rules: the move check and capture, on the live board or on the trial board,
// the turn change with its scan into the candidate lists, the result and the opening position.
// Each procedure reads and writes the shared game state and the live board, and nothing else:
// a caller sets the fields a procedure reads, calls it, and reads the fields it leaves. The rules
// stand on no other floor; the item squares, the computer and the flow stand on them.
class Rules {
 public:
  Rules(GameState& state, LiveBoard& board) : state_(state), board_(board) {}

  // board/MoveCheck.cpp: the move check and capture over the eight directions from intPos, on
  // the live board or, while blnTrial is set, on the trial board through the two line
  // procedures of board/TrialLines.cpp.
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

  GameState& State() { return state_; }
  LiveBoard& Board() { return board_; }
  const LiveBoard& Board() const { return board_; }

 private:
  GameState& state_;
  LiveBoard& board_;
};

}  // namespace karu
