// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "board/LiveBoard.h"
#include "ui/Form1.h"
#include "ui/qt/Click.h"
#include "ui/qt/DesktopWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QKeyEvent;
class QMouseEvent;
class QPushButton;
class QRadioButton;

namespace karu::qt {

class QtPump;
class SquareLabel;

// The main window: draws the controls' data and the live board the moment they change, and hands
// a person's input to the form. It holds no game state of its own. Every control carries its
// name from the window's design as object name ("cmdStart", "lblMasu(11)", "optAite(1)").
class Form1View : public QWidget,
                  public WindowSystemClock,
                  private Form1Observer,
                  private BoardObserver {
 public:
  // onUnloaded runs once the form has unloaded, e.g. to quit the application.
  Form1View(Form1& form, QtPump& pump, std::function<void()> onUnloaded);
  ~Form1View() override;

  // Keeps the window up with input that comes faster than it is worked off (an auto-clicker's
  // flood): while input arrives long after it was made, what it makes moot is dropped and the
  // window paints once the input stops coming. For the window system's own input, whose stamps
  // tell when it was made; a driver that makes input on a clock of its own leaves it off.
  void KeepUpWithFloods() { keepUp_ = true; }
  void WindowSystemTime(std::uint64_t stamp) override { form_.WindowSystemTime(stamp); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildSettings();
  void BuildBoard();
  void CentreOnScreen();
  void ExposeToAssistiveTools();

  void ControlsChanged() override;
  void Unloaded() override;
  void SquareChanged(int n) override;
  void CountsChanged() override;
  void MessageChanged() override;

  // Mouse input that would reach a container of the controls instead of the control it falls on.
  bool ToControlUnderPointer(QEvent::Type type, const QMouseEvent& mouse);
  bool ClickButtonWhileBehind(QEvent::Type type, const QMouseEvent& mouse);
  bool AccessKeyWhileBehind(const QKeyEvent& key);
  // Asked a frame after the window fell behind, and each frame after while input keeps coming.
  void CaughtUpYet();
  // An input event made at the given time on the game clock has arrived.
  void InputArrived(std::int64_t madeAt);
  void SquarePressed(std::uint64_t stamp);
  void SquareClicked(int n);

  Form1& form_;
  QtPump& pump_;
  std::function<void()> onUnloaded_;

  QPushButton* cmdStart_ = nullptr;
  QPushButton* cmdRetry_ = nullptr;
  QPushButton* cmdEnd_ = nullptr;
  QGroupBox* fraSettei_ = nullptr;
  QWidget* fraCom_ = nullptr;
  std::array<QRadioButton*, 2> optAite_{};
  std::array<QRadioButton*, 2> optCPU_{};
  QComboBox* cboCPU_ = nullptr;
  std::array<QComboBox*, 3> cboItem_{};
  QLabel* lblNkuro_ = nullptr;
  QLabel* lblNsiro_ = nullptr;
  QLabel* lblKuro_ = nullptr;
  QLabel* lblSiro_ = nullptr;
  QLabel* lblMsg_ = nullptr;
  std::array<SquareLabel*, 100> lblMasu_{};
  // The controls that take the focus, in the order the Tab key visits them.
  std::array<QWidget*, 11> focusOrder_{};

  // When the last press on a square was made.
  std::int64_t pressMadeAt_ = 0;
  // The control that a press falling on it was handed to; the rest of that click follows it.
  QPointer<QWidget> pressedControl_;
  // Input that arrives this much later than it was made finds the window behind its input.
  static constexpr std::int64_t kBehindMs = 50;
  // The window has caught up once no input has come for this long: three display frames, as an
  // auto-clicker slowed by a busy machine leaves gaps of one or two.
  static constexpr std::int64_t kQuietMs = 48;
  bool keepUp_ = false;
  // The click on a button whose press went to the form's side while the window was behind.
  Click buttonClick_;
  bool behind_ = false;
  // The access key the form took while the window was behind, until its key is released.
  int keyTaken_ = 0;
  // When the latest input event arrived, on the game clock.
  std::int64_t lastInputAt_ = 0;
  QTimer caughtUp_;
};

}  // namespace karu::qt
