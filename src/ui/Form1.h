#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/Controls.h"
#include "board/Module1.h"
#include "board/Texts.h"

namespace karu {

// The window's controls as plain data, as a view draws them.
struct Form1Controls {
  bool fraSetteiEnabled = true;
  bool cmdStartEnabled = true;
  bool fraComVisible = true;
  std::array<bool, 2> optAite{true, false};
  std::array<bool, 2> optCPU{true, false};
  // -1: no entry selected, as the lists are created.
  int cboCPU = -1;
  std::array<int, 3> cboItem{-1, -1, -1};
  std::string lblNkuro = text::kNameBlack;
  std::string lblNsiro = text::kNameWhite;
};

class Form1Observer {
 public:
  virtual ~Form1Observer() = default;
  virtual void ControlsChanged() = 0;
  // The program ends: the view closes the window once the running handlers have returned.
  virtual void Unloaded() = 0;
};

// The main window without its widgets: the controls' state and the event handlers of the game
// flow. A view draws the controls and the board and forwards a person's input to the User*
// calls, which act as the real control would (a disabled or hidden control takes no input).
class Form1 : public Controls {
 public:
  Form1(LiveBoard& board, RandomSource& random, Clock& clock, EventPump& pump);

  void SetObserver(Form1Observer* observer) { observer_ = observer; }

  // Handlers.
  void Load();
  void Unload();
  void CmdStartClick();
  void CmdRetryClick();
  void CmdEndClick();
  void LblMasuClick(std::int16_t n) override;
  void OptAiteClick(int index);

  // A person's input.
  void UserClickSquare(std::int16_t n);
  void UserClickStart();
  void UserClickRetry() { CmdRetryClick(); }
  void UserClickEnd() { CmdEndClick(); }
  void UserClose() { Unload(); }
  void UserSelectOptAite(int index);
  void UserSelectOptCPU(int index);
  void UserSelectCboCPU(int index);
  void UserSelectCboItem(int item, int index);

  const Form1Controls& State() const { return controls_; }
  bool IsUnloaded() const { return unloaded_; }
  Module1& Module() { return module_; }
  const Module1& Module() const { return module_; }
  LiveBoard& Board() { return module_.Board(); }

  // Controls, as the logic reads and writes them.
  bool FraSetteiEnabled() const override { return controls_.fraSetteiEnabled; }
  void SetFraSetteiEnabled(bool enabled) override;
  void SetCmdStartEnabled(bool enabled) override;
  void SetNames(std::string_view black, std::string_view white) override;
  bool OptAite(int index) const override { return controls_.optAite[index]; }
  bool OptCPU(int index) const override { return controls_.optCPU[index]; }
  int CboCPUIndex() const override { return controls_.cboCPU; }
  int CboItemIndex(int item) const override { return controls_.cboItem[item - 1]; }

 private:
  void Changed();

  Form1Controls controls_;
  Module1 module_;
  Form1Observer* observer_ = nullptr;
  bool unloaded_ = false;
};

}  // namespace karu
