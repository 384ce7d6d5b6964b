// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QString>
#include <functional>

#include "board/LiveBoard.h"
#include "board/Random.h"
#include "support/BoardRows.h"
#include "support/Fakes.h"
#include "ui/Form1.h"
#include "ui/qt/Form1View.h"
#include "ui/qt/QtPump.h"

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace karu::test {

// A text of the game, as Qt holds it.
inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// The real window over the headless game, with fake time: every reading of the clock moves it
// a whole event pause on, so event pauses process events once without waiting, and a blocking
// pause hands its wait to onSleep instead of sleeping.
struct Window {
  // Without scripted draws the game draws from a seeded source; with them, every draw is scripted.
  explicit Window(std::vector<double> draws = {});

  template <typename T>
  T* Find(const QString& name) {
    T* widget = view.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  QLabel* Square(int n) { return Find<QLabel>(QStringLiteral("lblMasu(%1)").arg(n)); }
  // A left click as the window system delivers it: at a point of the window, reaching whatever
  // control lies there, stamped with the time it is made.
  void ClickAt(QPoint point);
  // Its two halves.
  void PressAt(QPoint point);
  void ReleaseAt(QPoint point);
  // The centre of a square in the window.
  QPoint SquareCentre(int n) { return Square(n)->geometry().center(); }
  void Click(const QString& name);
  void ClickSquare(int n);
  // Two persons, and リバース chosen for item square 1 with the keys, as a person chooses it:
  // the list's last entry, ランダム, then the one above it.
  void ChooseTwoPersonsWithReverse();
  // The stones as the window shows them, in the notation of the position tables.
  Rows Shown();

  SeededRandom seeded{20261220};
  TestRandom scripted;
  RandomSource& random;
  FakeClock clock{0, 50};
  std::function<void()> onSleep;
  qt::QtPump pump{[this](std::chrono::milliseconds ms) {
    clock.now_ += ms.count();
    if (onSleep) onSleep();
  }};
  LiveBoard board;
  Form1 form{board, random, clock, pump};
  int unloads = 0;
  qt::Form1View view{form, pump, [this] { ++unloads; }};
};

}  // namespace karu::test
