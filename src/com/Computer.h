// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/Controls.h"
#include "board/GameState.h"
#include "board/LiveBoard.h"
#include "board/Pauses.h"
#include "board/Random.h"
#include "board/Rules.h"

namespace karu {

// The computer opponent: when it moves, and the levels with the looks and the trial board
// they use. It stands on the ground floor: the rules (the move check the trial board shares, the
// result), the pauses of its turn, the settings and the square click of the window's controls,
// through which it plays its move as a person would. It stands beside the item squares and knows
// nothing of them.
class Computer {
 public:
  Computer(GameState& state, Rules& rules, Pauses& pauses, RandomSource& random, Controls& controls)
      : state_(state),
        board_(rules.Board()),
        rules_(rules),
        pauses_(pauses),
        random_(random),
        controls_(controls) {}

  // com/CandidatePick.cpp: a level's draw from a candidate list, and the list without it.
  struct Pick {
    std::int16_t square;
    int index;
  };
  Pick PickCandidate(std::string_view list);
  static std::string RemoveCandidate(std::string_view list, int index);
  // com/ComputerTurn.cpp: the computer's turn and its opening move. RunLevel runs the level of
  // the given index of the level list (com/Levels.h), with its fall-back, leaving the choice in
  // intPos; false for an index outside the table.
  void ComputerTurn();
  void ComputerOpening();
  bool RunLevel(int listIndex);
  // com/ComLevel12.cpp, com/ComLevel3.cpp, com/ComLevel4.cpp, com/ComLevel5.cpp.
  void ComLevel1();
  void ComLevel2();
  void ComLevel3();
  void ComLevel4();
  void ComLevel5();
  // com/EdgeLook.cpp: one look along the line from intX, intY in direction intDX, intDY, adding
  // to the three edge-look counters; and the two looks along the edge an edge candidate in
  // intPos lies on: up and down in columns 1 and 8, left and right in rows 1 and 8. The caller
  // clears the counters it reads.
  void EdgeLook();
  void LookBothWaysAlongEdge();
  // com/TrialBoard.cpp: the trial board of levels 4 and 5, filled from the live board, and the
  // steps both levels take with a candidate in intPos (the scoring loop: com/TrialBoard.h).
  void FillTrialBoard();
  // Fills the trial board afresh and plays the candidate on it. True when the capture turned a
  // stone onto an X-square beside an empty corner, which hands that corner to the opponent.
  bool PlayOnTrialBoard();
  // Adds to intBlackScore and intWhiteScore one for every empty square of the trial board that
  // black, or white, could play. Leaves intPos at 88.
  void AddTrialMobility();

  GameState& State() { return state_; }

 private:
  template <class Judge>
  bool ScoreCandidates(Judge judge);

  GameState& state_;
  LiveBoard& board_;
  Rules& rules_;
  Pauses& pauses_;
  RandomSource& random_;
  Controls& controls_;
};

}  // namespace karu
