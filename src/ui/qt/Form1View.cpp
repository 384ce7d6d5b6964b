// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/Form1View.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QInputEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "board/Texts.h"
#include "ui/qt/BoardAccessibility.h"
#include "ui/qt/QtPump.h"
#include "ui/qt/SquareLabel.h"
#include "ui/qt/Text.h"
#include "ui/qt/WindowColours.h"
#include "ui/qt/WindowFonts.h"

namespace karu::qt {

Form1View::Form1View(Form1& form, QtPump& pump, std::function<void()> onUnloaded)
    : form_(form), pump_(pump), onUnloaded_(std::move(onUnloaded)) {
  BuildControls();
  ExposeToAssistiveTools();
  connect(cmdStart_, &QPushButton::clicked, this, [this] { form_.UserClickStart(); });
  connect(cmdRetry_, &QPushButton::clicked, this, [this] { form_.UserClickRetry(); });
  connect(cmdEnd_, &QPushButton::clicked, this, [this] { form_.UserClickEnd(); });
  form_.SetObserver(this);
  form_.Board().SetObserver(this);
  ControlsChanged();
  for (int n : kAllSquares) SquareChanged(n);
  CountsChanged();
  MessageChanged();
  CentreOnScreen();
  caughtUp_.setSingleShot(true);
  caughtUp_.setTimerType(Qt::PreciseTimer);
  connect(&caughtUp_, &QTimer::timeout, this, [this] { CaughtUpYet(); });
  // The window system's input for the window passes here before any control has it.
  windowHandle()->installEventFilter(this);
}

Form1View::~Form1View() {
  form_.SetObserver(nullptr);
  form_.Board().SetObserver(nullptr);
}

void Form1View::CentreOnScreen() {
  // With its native window created, the frame's size is known wherever the platform tells it.
  create();
  const QRect available = screen()->availableGeometry();
  move(available.center() - QRect(QPoint(), frameGeometry().size()).center());
}

void Form1View::ExposeToAssistiveTools() {
  ExposeWithRole(this, QAccessible::Window);
  for (int n : kAllSquares) ExposeWithRole(lblMasu_[n], QAccessible::StaticText);
  for (QLabel* label : {lblNkuro_, lblNsiro_, lblKuro_, lblSiro_}) {
    ExposeWithRole(label, QAccessible::StaticText);
  }
  ExposeWithRole(lblMsg_, QAccessible::StatusBar);
  ExposeGroup(fraSettei_, Text(text::kFraSettei));
  ExposeGroup(fraCom_, Text(text::kFraComName));
  cboCPU_->setAccessibleName(Text(text::kCboCPUName));
  ExposeWithRole(cboCPU_, QAccessible::ComboBox);
  for (QComboBox* list : cboItem_) ExposeWithRole(list, QAccessible::ComboBox);
  for (QRadioButton* option : {optAite_[0], optAite_[1], optCPU_[0], optCPU_[1]}) {
    ExposeWithRole(option, QAccessible::RadioButton);
  }
}

void Form1View::ControlsChanged() {
  const Form1Controls& controls = form_.State();
  fraSettei_->setEnabled(controls.fraSetteiEnabled);
  cmdStart_->setEnabled(controls.cmdStartEnabled);
  fraCom_->setVisible(controls.fraComVisible);
  // Checking one option of a group unchecks the other.
  for (int i = 0; i < 2; ++i) {
    if (controls.optAite[i]) optAite_[i]->setChecked(true);
    if (controls.optCPU[i]) optCPU_[i]->setChecked(true);
  }
  cboCPU_->setCurrentIndex(controls.cboCPU);
  for (int i = 0; i < 3; ++i) cboItem_[i]->setCurrentIndex(controls.cboItem[i]);
  lblNkuro_->setText(Text(controls.lblNkuro));
  lblNsiro_->setText(Text(controls.lblNsiro));
}

void Form1View::SquareChanged(int n) {
  const LiveBoard& board = form_.Board();
  SquareLabel* square = lblMasu_[n];
  square->setText(Text(board.Caption(n)));
  // A square keeps its palette while its text colour stays: most writes change only the caption.
  const QColor text = ToQColor(board.TextColour(n));
  if (square->palette().color(QPalette::WindowText) != text) {
    QPalette palette = square->palette();
    palette.setColor(QPalette::WindowText, text);
    square->setPalette(palette);
  }
  SetAccessibleNameIfChanged(square, SquareAccessibleName(n, board.Read(n)));
}

void Form1View::CountsChanged() {
  const LiveBoard& board = form_.Board();
  lblKuro_->setText(Text(board.CountText(kBlack)));
  lblSiro_->setText(Text(board.CountText(kWhite)));
  NameCountSoon(lblKuro_, kBlack);
  NameCountSoon(lblSiro_, kWhite);
}

void Form1View::MessageChanged() {
  const LiveBoard& board = form_.Board();
  lblMsg_->setText(Text(board.MessageText()));
  QPalette palette = lblMsg_->palette();
  palette.setColor(QPalette::Window, ToQColor(board.MessageBackground()));
  lblMsg_->setPalette(palette);
  AnnounceStatus(lblMsg_);
}

// At a scale factor above 1 a pointer position lies inside a pixel of the window, and the
// toolkit hands it to the widget under the nearest pixel: a click on the last half pixel of a
// control's rectangle would reach the frame or the form beside it. Such a click goes to the
// control under the pixel it falls on, press, moves and release alike.
bool Form1View::ToControlUnderPointer(QEvent::Type type, const QMouseEvent& mouse) {
  const QPointF position = mouse.position();
  const QPoint pixel(qFloor(position.x()), qFloor(position.y()));
  QWidget* control = pressedControl_;
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
    QWidget* nearest = childAt(position.toPoint());
    if (nearest != nullptr && nearest != fraSettei_ && nearest != fraCom_) return false;
    control = childAt(pixel);
    const bool isControl =
        std::find(focusOrder_.begin(), focusOrder_.end(), control) != focusOrder_.end();
    if (!isControl || !control->isEnabled()) return false;
    pressedControl_ = control;
    if (control->focusPolicy() & Qt::ClickFocus) control->setFocus(Qt::MouseFocusReason);
  }
  if (control == nullptr) return false;
  if (type == QEvent::MouseButtonRelease && mouse.buttons() == Qt::NoButton) {
    pressedControl_ = nullptr;
  }
  QMouseEvent handed(type, control->mapFrom(this, QPointF(pixel)), mouse.scenePosition(),
                     mouse.globalPosition(), mouse.button(), mouse.buttons(), mouse.modifiers(),
                     mouse.pointingDevice());
  handed.setTimestamp(mouse.timestamp());
  QCoreApplication::sendEvent(control, &handed);
  return true;
}

// While the window works off input that the window system queued for it some time ago (an
// auto-clicker's flood), every start and retry would repaint it, each paint waiting on the
// display, and run the game's handlers: the program would fall ever further behind its input,
// holding all of it. Then the form keeps that input waiting, dropping what later input makes
// moot, and the window paints once the input has stopped coming for a few display frames; what
// waited runs then, as input on time runs and paints as it always does.
bool Form1View::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest && behind_) return true;
  return QWidget::event(event);
}

// While the window is behind, a click on ゲーム開始, リトライ or ゲーム終了 goes to the form
// straight from the window's event, without the toolkit's press, focus and release of the
// button: the form checks at its turn whether the button takes it.
bool Form1View::ClickButtonWhileBehind(QEvent::Type type, const QMouseEvent& mouse) {
  if (mouse.button() != Qt::LeftButton) return false;
  const QPoint pixel(qFloor(mouse.position().x()), qFloor(mouse.position().y()));
  QWidget* under = childAt(pixel);
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
    if (!behind_ || (under != cmdStart_ && under != cmdRetry_ && under != cmdEnd_)) return false;
    buttonClick_.Press(under);
    return true;
  }
  if (type != QEvent::MouseButtonRelease || buttonClick_.Pressed() == nullptr) return false;
  const QWidget* button = buttonClick_.Pressed();
  if (!buttonClick_.Release(under)) return true;
  if (button == cmdStart_) {
    form_.UserClickStart();
  } else if (button == cmdRetry_) {
    form_.UserClickRetry();
  } else {
    form_.UserClickEnd();
  }
  return true;
}

void Form1View::CaughtUpYet() {
  const std::int64_t quiet = form_.Module().pauses.NowMs() - lastInputAt_;
  if (quiet < kQuietMs) {
    caughtUp_.start(static_cast<int>(kQuietMs - quiet));
    return;
  }
  behind_ = false;
  form_.HoldInput(false);
  // The toolkit waits for the paint it asked for before it asks again: that one is sent anew.
  QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void Form1View::InputArrived(std::int64_t madeAt) {
  lastInputAt_ = form_.Module().pauses.NowMs();
  if (!keepUp_ || behind_ || lastInputAt_ - madeAt <= kBehindMs) return;
  behind_ = true;
  form_.HoldInput(true);
  caughtUp_.start(static_cast<int>(kQuietMs));
}

// While the window is behind, the access keys of ゲーム開始, リトライ and ゲーム終了 go to the
// form, as a click does. The key of an enabled button reaches the button as its shortcut and
// clicks it; the key of a button that is disabled now matches no shortcut and comes to the
// window, though the button may be enabled by the time the form takes it (a start behind a
// retry that waits). Then the key is the form's, and is not handed on.
bool Form1View::AccessKeyWhileBehind(const QKeyEvent& key) {
  if (!behind_ || key.isAutoRepeat() || key.modifiers() != Qt::AltModifier) return false;
  switch (key.key()) {
    case Qt::Key_S:
      form_.UserClickStart();
      return true;
    case Qt::Key_R:
      form_.UserClickRetry();
      return true;
    case Qt::Key_E:
      form_.UserClickEnd();
      return true;
    default:
      return false;
  }
}

// Filters the window's own input only: it is installed on the window alone.
bool Form1View::eventFilter(QObject* /*window*/, QEvent* event) {
  const QEvent::Type type = event->type();
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      const auto& mouse = *static_cast<QMouseEvent*>(event);
      if (ClickButtonWhileBehind(type, mouse)) return true;
      InputArrived(form_.InputMadeAt(mouse.timestamp()));
      return ToControlUnderPointer(type, mouse);
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      InputArrived(form_.InputMadeAt(key.timestamp()));
      if (type == QEvent::KeyPress && AccessKeyWhileBehind(key)) {
        keyTaken_ = key.key();
        return true;
      }
      // The release of an access key the form took.
      if (keyTaken_ == 0 || key.key() != keyTaken_) return false;
      if (type == QEvent::KeyRelease) keyTaken_ = 0;
      return true;
    }
    case QEvent::Wheel:
      InputArrived(form_.InputMadeAt(static_cast<QInputEvent*>(event)->timestamp()));
      return false;
    default:
      return false;
  }
}

void Form1View::SquarePressed(std::uint64_t stamp) { pressMadeAt_ = form_.InputMadeAt(stamp); }

// The square's own click rule has already matched the release to this square's press.
void Form1View::SquareClicked(int n) {
  // The click counts from its press: one pressed during a pause, or while the game was blocked,
  // is dropped by the form.
  form_.UserClickSquare(static_cast<std::int16_t>(n), pressMadeAt_);
}

void Form1View::Unloaded() {
  pump_.Stop();
  hide();
  if (onUnloaded_) onUnloaded_();
}

void Form1View::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!form_.IsUnloaded()) form_.UserClose();
}

}  // namespace karu::qt
