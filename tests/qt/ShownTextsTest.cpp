// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QLabel>

#include "Window.h"
#include "support/ShownTexts.h"

namespace karu::test {
namespace {

TEST(ShownTexts, EveryMessageShowsOnTheLineInItsSituation) {
  for (const shown::Message& message : shown::Messages()) {
    Window w;
    message.setUp(w.form);
    QLabel* line = w.Find<QLabel>("lblMsg");
    // The item's message stands while its effect waits without events.
    QString duringPause;
    // Set before the click, because the click runs the whole move, waits included, before it
    // returns. The null check keeps the text of the first wait when a move has several.
    w.onSleep = [&] {
      if (duringPause.isNull()) duringPause = line->text();
    };
    // Square 0 means that the setup alone brings the message up.
    if (message.square != 0) w.ClickSquare(message.square);
    EXPECT_EQ(message.duringPause ? duringPause : line->text(), Q(message.text)) << message.name;
  }
}

TEST(ShownTexts, StonesAndNamesOnceAGameStarts) {
  for (const shown::StartNames& names : shown::kStartNames) {
    Window w;
    // Both options are chosen before the start, since a started game locks the settings.
    w.form.UserSelectOptCPU(names.cpu);
    w.form.UserSelectOptAite(names.aite);
    w.Click("cmdStart");
    EXPECT_EQ(w.Find<QLabel>("lblNkuro")->text(), Q(names.black)) << names.aite << names.cpu;
    EXPECT_EQ(w.Find<QLabel>("lblNsiro")->text(), Q(names.white)) << names.aite << names.cpu;
    // Square 44 holds an opening stone, which a computer's first move can turn over but not
    // remove; corner 11 is out of reach of that move.
    EXPECT_EQ(w.Square(44)->text(), Q(shown::kStone));
    EXPECT_EQ(w.Square(11)->text(), QString());
  }
}

}  // namespace
}  // namespace karu::test
