// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "board/Controls.h"
#include "board/Texts.h"
#include "items/ItemKinds.h"
#include "ui/InputClock.h"
#include "ui/Module1.h"
#include "ui/UserInput.h"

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

  // A person's input, under the rule of the pauses:
  // - A square click is dropped while a pause runs, so a person never plays the computer's stone
  //   or moves in the middle of an item effect; and so is one made before the last chain of
  //   moves that paused had ended: made while the game was blocked, it reaches the window only
  //   then, and nobody plays blind on a position they never saw.
  // - Input that arrives while an abandoned pause returns, or during a blocking pause (where
  //   only an assistive tool's action can reach the form), waits, in its order, for the top
  //   level or for the next pause that processes events, as if it came from the window system
  //   then. A square click during a blocking pause is dropped like one during any pause.
  // - While the window works off a backlog of input the window system queued for it (see
  //   HoldInput), every input but a square click, End and the close box waits, in its order.
  //   End and the close box end the program at once; a square click runs after what waits.
  // What waits is kept short: input that a later one makes moot is dropped (see Wait).
  // So a handler running inside a pause never pauses itself: handlers of input nest at most two
  // deep and pauses one deep, however fast the input comes.
  void Take(const UserInput& input);
  void UserClickSquare(std::int16_t n, std::optional<std::int64_t> madeAt = std::nullopt);
  void UserClickStart() { Take(MakeInput(UserInput::Kind::kStart)); }
  void UserClickRetry() { Take(MakeInput(UserInput::Kind::kRetry)); }
  void UserClickEnd() { Take(MakeInput(UserInput::Kind::kEnd)); }
  void UserClose() { Take(MakeInput(UserInput::Kind::kClose)); }
  void UserSelectOptAite(int index) { Take(MakeInput(UserInput::Kind::kOptAite, index)); }
  void UserSelectOptCPU(int index) { Take(MakeInput(UserInput::Kind::kOptCPU, index)); }
  void UserSelectCboCPU(int index) { Take(MakeInput(UserInput::Kind::kCboCPU, index)); }
  void UserSelectCboItem(int item, int index) {
    Take(MakeInput(UserInput::Kind::kCboItem, item, index));
  }
  void UserSelectCboItem(int item, items::ItemKind kind) {
    UserSelectCboItem(item, items::Index(kind));
  }

  // The window is behind its input (true) or has caught up (false); what waited runs then, or
  // at the next pause that processes events.
  void HoldInput(bool hold);
  // When the input event stamped `stamp` by the window system was made, on the game clock; an
  // event without a stamp (0) counts as made now. Each event told here sharpens the reading.
  std::int64_t InputMadeAt(std::uint64_t stamp);
  // The window system's own clock reads `stamp` now (see InputClock::Now).
  void WindowSystemTime(std::uint64_t stamp);
  // The deepest that handlers of input have nested so far.
  int MaxInputDepth() const { return maxInputDepth_; }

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

 protected:
  // Runs the handler of one input as the control would (a disabled or hidden control takes
  // none); a driver that watches the handlers wraps it.
  virtual void RunInput(const UserInput& input);

 private:
  // The pauses' event pump: input that waits is delivered first, then the window's events.
  class InputPump : public EventPump {
   public:
    InputPump(Form1& form, EventPump& events) : form_(form), events_(events) {}
    void ProcessEvents(std::int64_t waitMs) override;
    void Sleep(std::int64_t ms) override { events_.Sleep(ms); }
    void Wake() override { events_.Wake(); }

   private:
    Form1& form_;
    EventPump& events_;
  };

  void Changed();
  // Queues input that waits for the top level or the next pause. What a later input in the
  // queue makes moot is dropped, so the queue stays short however fast input comes, and an end
  // of the program waits behind nothing.
  void Wait(const UserInput& input);
  void Run(const UserInput& input);
  // Runs waiting input until it abandons the pause that asked; true when nothing waits any
  // more and that pause goes on.
  bool RunWaiting();
  // A square click made before the last chain of moves that paused had ended.
  bool MadeBeforeChainEnd(const UserInput& input) const;
  // Tells the trace that a square click was dropped, and by which rule.
  void TraceDrop(const UserInput& input, std::string_view rule);
  // Runs the given input, if any, then what waits, at the top level.
  void RunWaitingAtTop(const UserInput* first);

  Form1Controls controls_;
  InputPump pump_;
  Module1 module_;
  InputClock inputClock_;
  std::deque<UserInput> waiting_;
  int inputDepth_ = 0;
  int maxInputDepth_ = 0;
  // When the last chain of moves that paused ended, on the game clock.
  std::int64_t chainEndMs_ = INT64_MIN;
  Form1Observer* observer_ = nullptr;
  bool unloaded_ = false;
  bool holding_ = false;
};

}  // namespace karu
