#include "ui/Form1.h"

namespace karu {

Form1::Form1(LiveBoard& board, RandomSource& random, Clock& clock, EventPump& pump)
    : module_(board, random, clock, pump, *this) {}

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
  controls_.cboItem = {1, 2, 3};
  Changed();
  module_.InitGame();
}

void Form1::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  // Whatever a pause interrupted stops there, so the program ends in every state.
  module_.AbandonMoves();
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
  module_.HideItems();
  module_.intTurn = kBlack;
  module_.intPass = 0;
  module_.Board().ShowMessage(text::kBlackTurn, kBlackColour);
  if (controls_.optAite[0] && controls_.optCPU[0]) module_.ComputerOpening();
}

void Form1::CmdRetryClick() {
  // A retry during a pause ends the interrupted move: nothing of it acts on the reset board.
  module_.AbandonMoves();
  module_.InitGame();
}

void Form1::LblMasuClick(std::int16_t n) {
  if (!IsSquare(n) || controls_.fraSetteiEnabled || module_.Board().HasStone(n)) return;
  const std::uint32_t move = module_.MoveSerial();

  module_.intHits = 0;
  module_.intPos = n;
  module_.blnCheckOnly = false;
  module_.ScanDirections();

  if (module_.intHits <= 0) {
    module_.Board().ShowMessage(text::kRefused);
  } else {
    module_.intPass = 0;
    module_.FireItem();
    if (module_.Abandoned(move)) return;
    module_.ChangeTurn();
  }
  module_.JudgeGame();
  module_.ComputerTurn();
}

void Form1::OptAiteClick(int /*index*/) {
  controls_.fraComVisible = !controls_.optAite[1];
  Changed();
}

void Form1::UserClickSquare(std::int16_t n) {
  // Clicks during a pause are dropped, so a person never plays the computer's stone or moves in
  // the middle of an item effect.
  if (module_.InPause()) return;
  LblMasuClick(n);
}

void Form1::UserClickStart() {
  if (controls_.cmdStartEnabled) CmdStartClick();
}

void Form1::UserSelectOptAite(int index) {
  if (!controls_.fraSetteiEnabled || index < 0 || index > 1) return;
  controls_.optAite = {index == 0, index == 1};
  OptAiteClick(index);
}

void Form1::UserSelectOptCPU(int index) {
  if (!controls_.fraSetteiEnabled || !controls_.fraComVisible || index < 0 || index > 1) return;
  controls_.optCPU = {index == 0, index == 1};
  Changed();
}

void Form1::UserSelectCboCPU(int index) {
  if (!controls_.fraSetteiEnabled || !controls_.fraComVisible || index < 0 || index > 4) return;
  controls_.cboCPU = index;
  Changed();
}

void Form1::UserSelectCboItem(int item, int index) {
  if (!controls_.fraSetteiEnabled || item < 1 || item > 3 || index < 0 || index > 6) return;
  controls_.cboItem[item - 1] = index;
  Changed();
}

}  // namespace karu
