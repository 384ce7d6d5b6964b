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

// The code module: the shared game state and the procedures of the game. Procedures take no
// arguments and return nothing; they read and write the fields. Each is defined in the folder
// of its subsystem (board/, items/, com/, ui/). The window and the outside world are reached only
// through the references given here.
class Module1 : public GameState {
 public:
  Module1(LiveBoard& board, RandomSource& random, Clock& clock, EventPump& pump, Controls& controls)
      : board_(board), random_(random), clock_(clock), pump_(pump), controls_(controls) {}

  // board/: move check and capture, turn change, result, opening position.
  void ScanDirections();
  void TryLine();
  void ChangeTurn();
  // The turn change's scan: the lists emptied, then every legal square of intTurn filed into its
  // move class; intHits ends as the sum of their closing directions, 0 when the side must pass.
  void ScanCandidates();
  void JudgeGame();
  // Two passes in a row, or the counts shown add up to a full board.
  bool GameOver() const;
  void ResetBoard();

  // com/: move classes and candidate lists.
  void AddCandidate();
  struct Pick {
    std::int16_t square;
    int index;
  };
  Pick PickCandidate(std::string_view list);
  static std::string RemoveCandidate(std::string_view list, int index);

  // com/: the computer.
  void ComputerTurn();
  void ComputerOpening();
  // The level table: runs the level of list index 0..4 of the level list, with the fall-back to
  // level 2, leaving the choice in intPos. False for an index outside the table.
  bool RunLevel(int listIndex);
  void ComLevel1();
  void ComLevel2();
  void ComLevel3();
  void ComLevel4();
  void ComLevel5();
  void EdgeLook();
  void FillTrialBoard();
  void TrialLine();
  void TrialMobility();

  // items/.
  void HideItems();
  void FireItem();

  // ui/: reset of the window and the pauses.
  void InitGame();
  void PauseWithEvents(std::int32_t d);
  void PauseBlocking(std::int32_t d);

  // Moves in progress are abandoned by a retry or by the end of the program: whatever a pause
  // interrupted stops there, so nothing of it acts on the reset board.
  void AbandonMoves();
  std::uint32_t MoveSerial() const { return moveSerial_; }
  bool Abandoned(std::uint32_t since) const { return moveSerial_ != since; }
  // True while a pause that processes events is waiting.
  bool InPause() const { return pauseDepth_ > 0; }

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
};

}  // namespace karu
