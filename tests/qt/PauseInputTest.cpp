// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "Window.h"
#include "board/Texts.h"

namespace karu::test {
namespace {

// Draws for the start: three to hide the items, then the computer opens on 35; then enough for
// its answers.
const std::vector<double> kOpensOn35 = {0.0, 0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
constexpr std::size_t kAnswerDraws = 6;

// White's move on 34 was played (and the computer has answered it).
void ExpectWhitePlayed34(Window& w) {
  EXPECT_EQ(w.Square(34)->text(), Q(text::kStone));
  EXPECT_EQ(w.board.ReadCount(kBlack) + w.board.ReadCount(kWhite), 7);
}

// Runs during the first event pause after the start button: the computer's opening move.
void DuringThePause(Window& w, std::function<void()> action) {
  QTimer::singleShot(0, [&w, action = std::move(action)] {
    EXPECT_TRUE(w.form.Module().pauses.InPause());
    action();
  });
}

// A click that waits in the queue, stamped with the time it was made.
void PostClick(QWidget* target, std::int64_t madeAt) {
  const QPointF centre = QRectF(target->rect()).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    auto* event = new QMouseEvent(type, centre, target->mapToGlobal(centre), Qt::LeftButton,
                                  buttons, Qt::NoModifier);
    event->setTimestamp(static_cast<quint64>(madeAt));
    QCoreApplication::postEvent(target, event);
  }
}

TEST(WindowPauses, SquareClicksDuringTheComputersPauseAreDropped) {
  Window w(kOpensOn35);
  DuringThePause(w, [&] {
    w.ClickSquare(46);
    // Pressed during the pause, released after it: no click either.
    w.PressAt(w.SquareCentre(34));
  });
  w.Click("cmdStart");
  w.ReleaseAt(w.SquareCentre(34));
  QCoreApplication::processEvents();
  EXPECT_EQ(w.Shown(), kAfter35);
  EXPECT_EQ(w.Find<QLabel>("lblMsg")->text(), Q(text::kWhiteTurn));

  // Once the computer has moved, the person's clicks count again.
  w.ClickSquare(34);
  ExpectWhitePlayed34(w);
}

TEST(WindowPauses, ClicksQueuedWhileTheGameWasBlockedAreDropped) {
  Window w(kOpensOn35);
  int blocked = 0;
  w.onSleep = [&] {
    // The person clicks a square that white could play; the click waits in the queue.
    if (blocked++ == 0) PostClick(w.Square(34), w.clock.now_);
  };
  w.Click("cmdStart");
  EXPECT_EQ(blocked, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.Shown(), kAfter35);
  w.ClickSquare(34);
  ExpectWhitePlayed34(w);
}

TEST(WindowPauses, RetryDuringThePauseResetsAtOnceAndTheComputerNeverMoves) {
  Window w(kOpensOn35);
  DuringThePause(w, [&] { w.Click("cmdRetry"); });
  w.Click("cmdStart");
  QCoreApplication::processEvents();
  EXPECT_EQ(w.Shown(), kOpening);
  EXPECT_EQ(w.pump.Sleeps(), 0);
  EXPECT_EQ(w.Find<QLabel>("lblMsg")->text(), Q(text::kPrompt));
  EXPECT_TRUE(w.Find<QWidget>("fraSettei")->isEnabled());
  EXPECT_TRUE(w.Find<QWidget>("cmdStart")->isEnabled());
  EXPECT_EQ(w.scripted.Remaining(), kAnswerDraws + 1);
}

TEST(WindowPauses, EndAndCloseDuringThePauseUnloadAtOnce) {
  for (bool closeBox : {false, true}) {
    Window w(kOpensOn35);
    DuringThePause(w, [&] {
      if (closeBox) {
        w.view.close();
      } else {
        w.Click("cmdEnd");
      }
    });
    w.Click("cmdStart");
    EXPECT_EQ(w.unloads, 1) << closeBox;
    EXPECT_TRUE(w.pump.Stopped());
    EXPECT_FALSE(w.view.isVisible());
    // The pending move was abandoned: nothing waited on and no computer stone.
    EXPECT_EQ(w.pump.Sleeps(), 0);
    EXPECT_EQ(w.Shown(), kOpening);
  }
}

}  // namespace
}  // namespace karu::test
