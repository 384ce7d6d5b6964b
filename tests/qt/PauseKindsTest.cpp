// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Input delivered through the real window during each kind of pause: the computer's opening
// move, its answer to a person's move, and both event phases of an item effect.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

#include "Window.h"
#include "board/Texts.h"
#include "support/PauseCases.h"
#include "ui/qt/WindowColours.h"

namespace karu::test {
namespace {

// What the window shows of a game.
struct Shown {
  Rows stones;
  QString black, white, message, blackName, whiteName;
  QColor messageBack;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* out) {
  for (const std::string& row : s.stones) *out << row << ' ';
  *out << s.black.toStdString() << '/' << s.white.toStdString() << ' ' << s.message.toStdString()
       << ' ' << s.messageBack.name().toStdString() << ' ' << s.blackName.toStdString() << '/'
       << s.whiteName.toStdString();
}

Shown Read(Window& w) {
  QLabel* message = w.Find<QLabel>("lblMsg");
  return {w.Shown(),
          w.Find<QLabel>("lblKuro")->text(),
          w.Find<QLabel>("lblSiro")->text(),
          message->text(),
          w.Find<QLabel>("lblNkuro")->text(),
          w.Find<QLabel>("lblNsiro")->text(),
          message->palette().color(QPalette::Window)};
}

// The settings a person chooses for the case, by clicks and keys on the window's controls.
void ChooseSettings(Window& w, Pause pause) {
  switch (pause) {
    case Pause::kOpening:
      break;
    case Pause::kComputerAnswer:
      w.Click("optCPU(1)");
      ASSERT_TRUE(w.form.State().optCPU[1]);
      break;
    case Pause::kItemMessage:
    case Pause::kItemApplied:
      ASSERT_NO_FATAL_FAILURE(w.ChooseTwoPersonsWithReverse());
      break;
  }
}

// Starts the game and makes the move whose pause the case is about; returns once its move
// chain has run to the end.
void PlayIntoThePause(Window& w, Pause pause) {
  w.Click("cmdStart");
  if (pause == Pause::kOpening) return;
  if (pause == Pause::kItemMessage || pause == Pause::kItemApplied) {
    // The item squares are drawn at the start; the first one is moved under black's move.
    w.form.Module().intItem[1] = 35;
  }
  w.ClickSquare(35);
}

// Runs an action once, in the first event pause reached after a given number of blocking waits
// from now, after checking that the window shows what the case expects there.
class DuringPause {
 public:
  DuringPause(Window& w, const PauseCase& c, std::function<void()> action)
      : w_(w), case_(c), action_(std::move(action)), waits_(w.pump.Sleeps() + c.waitsBefore) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(0);
  }
  bool Ran() const { return ran_; }

 private:
  void Poll() {
    if (!w_.form.Module().pauses.InPause() || w_.pump.Sleeps() < waits_) return;
    timer_.stop();
    ran_ = true;
    const Shown shown = Read(w_);
    EXPECT_EQ(w_.pump.Sleeps(), waits_) << case_.name;
    EXPECT_EQ(shown.stones, case_.stones) << case_.name;
    EXPECT_EQ(shown.message, Q(case_.message)) << case_.name;
    EXPECT_EQ(shown.black, Q(case_.blackCount)) << case_.name;
    action_();
  }

  Window& w_;
  const PauseCase& case_;
  std::function<void()> action_;
  int waits_;
  QTimer timer_;
  bool ran_ = false;
};

// The game played through the case without any input during its pause.
Shown Undisturbed(const PauseCase& c) {
  Window w;
  ChooseSettings(w, c.pause);
  PlayIntoThePause(w, c.pause);
  QCoreApplication::processEvents();
  return Read(w);
}

TEST(WindowPauseKinds, SquareClicksDuringEveryPauseAreDropped) {
  for (const PauseCase& c : kPauses) {
    const Shown expected = Undisturbed(c);
    Window w;
    ChooseSettings(w, c.pause);
    // Every square, so whichever the side to move or the side after it could play is tried.
    DuringPause during(w, c, [&] {
      for (int n : kAllSquares) w.ClickSquare(n);
    });
    PlayIntoThePause(w, c.pause);
    QCoreApplication::processEvents();
    ASSERT_TRUE(during.Ran()) << c.name;
    EXPECT_EQ(Read(w), expected) << c.name;
    EXPECT_FALSE(w.form.Module().pauses.InPause()) << c.name;
  }
}

TEST(WindowPauseKinds, RetryDuringEveryPauseResetsAtOnceAndNothingOfTheMoveFollows) {
  const Shown reset = {kOpening,
                       "2",
                       "2",
                       Q(text::kPrompt),
                       Q(text::kNameBlack),
                       Q(text::kNameWhite),
                       qt::ToQColor(kPromptColour)};
  for (const PauseCase& c : kPauses) {
    Window w;
    ChooseSettings(w, c.pause);
    const Form1Controls chosen = w.form.State();
    int waitsAtRetry = -1;
    DuringPause during(w, c, [&] {
      w.Click("cmdRetry");
      waitsAtRetry = w.pump.Sleeps();
      EXPECT_EQ(Read(w), reset) << c.name << ", at once";
    });
    PlayIntoThePause(w, c.pause);
    QCoreApplication::processEvents();
    ASSERT_TRUE(during.Ran()) << c.name;
    // No effect, no turn change, no computer stone, and no further wait.
    EXPECT_EQ(Read(w), reset) << c.name;
    EXPECT_EQ(w.pump.Sleeps(), waitsAtRetry) << c.name;
    EXPECT_FALSE(w.form.Module().pauses.InPause()) << c.name;
    // Settings unlocked, and as chosen.
    EXPECT_TRUE(w.Find<QWidget>("fraSettei")->isEnabled()) << c.name;
    EXPECT_TRUE(w.Find<QWidget>("cmdStart")->isEnabled()) << c.name;
    const Form1Controls& after = w.form.State();
    EXPECT_EQ(after.optAite, chosen.optAite) << c.name;
    EXPECT_EQ(after.optCPU, chosen.optCPU) << c.name;
    EXPECT_EQ(after.cboCPU, chosen.cboCPU) << c.name;
    EXPECT_EQ(after.cboItem, chosen.cboItem) << c.name;
    EXPECT_EQ(w.Find<QComboBox>("cboItem1")->currentIndex(), chosen.cboItem[0]) << c.name;
    EXPECT_EQ(w.Find<QRadioButton>("optCPU(1)")->isChecked(), chosen.optCPU[1]) << c.name;
  }
}

TEST(WindowPauseKinds, EndAndCloseDuringEveryPauseUnloadAtOnce) {
  for (const PauseCase& c : kPauses) {
    for (bool closeBox : {false, true}) {
      const std::string name = std::string(c.name) + (closeBox ? ", close box" : ", end button");
      Window w;
      ChooseSettings(w, c.pause);
      Shown atRequest;
      int waitsAtRequest = -1;
      DuringPause during(w, c, [&] {
        atRequest = Read(w);
        waitsAtRequest = w.pump.Sleeps();
        if (closeBox) {
          // As the window system delivers the close box: to the native window.
          QCloseEvent close;
          QCoreApplication::sendEvent(w.view.windowHandle(), &close);
        } else {
          w.Click("cmdEnd");
        }
        EXPECT_EQ(w.unloads, 1) << name << ", at once";
      });
      PlayIntoThePause(w, c.pause);
      QCoreApplication::processEvents();
      ASSERT_TRUE(during.Ran()) << name;
      EXPECT_EQ(w.unloads, 1) << name;
      EXPECT_TRUE(w.form.IsUnloaded()) << name;
      EXPECT_TRUE(w.pump.Stopped()) << name;
      EXPECT_FALSE(w.view.isVisible()) << name;
      // Nothing of the move acts after the request: no effect, no turn change, no stone.
      EXPECT_EQ(Read(w), atRequest) << name;
      EXPECT_EQ(w.pump.Sleeps(), waitsAtRequest) << name;
    }
  }
}

}  // namespace
}  // namespace karu::test
