// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstring>
#include <functional>
#include <utility>

#include "Window.h"
#include "board/Texts.h"

namespace karu::test {
namespace {

TEST(WindowInput, StartLocksTheSettingsAndRetryUnlocksThem) {
  Window w;
  w.Click("optAite(1)");
  w.Click("cmdStart");
  EXPECT_FALSE(w.Find<QWidget>("fraSettei")->isEnabled());
  // Disabling a parent widget disables its children in Qt, so each control is asked for itself.
  // The computer's settings are included although a game of two people hides them.
  for (const char* inside : {"optAite(0)", "optAite(1)", "cboItem1", "cboCPU", "optCPU(1)"}) {
    EXPECT_FALSE(w.Find<QWidget>(inside)->isEnabled()) << inside;
  }
  EXPECT_FALSE(w.Find<QWidget>("cmdStart")->isEnabled());
  EXPECT_EQ(w.Find<QLabel>("lblNkuro")->text(), Q(text::kName1PBlack));
  EXPECT_EQ(w.Find<QLabel>("lblNsiro")->text(), Q(text::kName2PWhite));
  EXPECT_EQ(w.Find<QLabel>("lblMsg")->text(), Q(text::kBlackTurn));

  // A locked setting takes no click.
  w.Click("optAite(0)");
  EXPECT_TRUE(w.form.State().optAite[1]);
  EXPECT_TRUE(w.Find<QRadioButton>("optAite(1)")->isChecked());

  // A move is made first, so that finding the opening position after the retry shows that the
  // board was really reset. The choice of two persons, by contrast, must survive the retry.
  w.ClickSquare(35);
  w.Click("cmdRetry");
  EXPECT_TRUE(w.Find<QWidget>("fraSettei")->isEnabled());
  EXPECT_TRUE(w.Find<QWidget>("cboItem1")->isEnabled());
  EXPECT_TRUE(w.Find<QWidget>("cmdStart")->isEnabled());
  EXPECT_EQ(w.Find<QLabel>("lblNkuro")->text(), Q(text::kNameBlack));
  EXPECT_EQ(w.Find<QLabel>("lblMsg")->text(), Q(text::kPrompt));
  EXPECT_EQ(w.Shown(), kOpening);
  EXPECT_TRUE(w.Find<QRadioButton>("optAite(1)")->isChecked());
}

// A square takes a click only where the left button both went down and came up.
TEST(WindowInput, ASquareIsClickedOnlyByAPressAndAReleaseOnIt) {
  Window w;
  w.Click("optAite(1)");
  w.Click("cmdStart");
  // Black may play 35 but not 34 here, so both orders tell something: a click wrongly taken on 35
  // would change the board, and one wrongly taken on 34 would change the message to the refusal.
  for (const auto& [pressed, released] : {std::pair{35, 34}, std::pair{34, 35}}) {
    w.PressAt(w.SquareCentre(pressed));
    w.ReleaseAt(w.SquareCentre(released));
    EXPECT_EQ(w.Shown(), kOpening) << "pressed on " << pressed << ", released on " << released;
    EXPECT_EQ(w.Find<QLabel>("lblMsg")->text(), Q(text::kBlackTurn));
  }
  w.PressAt(w.SquareCentre(35));
  w.ReleaseAt(w.SquareCentre(35));
  // Two stones at the opening, the new one on 35 and the one turned on 45 make 4.
  EXPECT_EQ(w.Find<QLabel>("lblKuro")->text(), "4");
}

TEST(WindowInput, TwoPeoplePlayByClickingSquares) {
  Window w;
  w.Click("optAite(1)");
  w.Click("cmdStart");
  // Black on 35 encloses the white stone on 45 against the black one on 55. That turns one stone,
  // so the counts go from 2 and 2 to 4 and 1.
  w.ClickSquare(35);
  EXPECT_EQ(w.Shown(), (Rows{"........", "........", "....X...", "...XX...", "...OX...", "........",
                             "........", "........"}));
  EXPECT_EQ(w.Find<QLabel>("lblKuro")->text(), "4");
  EXPECT_EQ(w.Find<QLabel>("lblSiro")->text(), "1");
  EXPECT_EQ(w.Find<QLabel>("lblMsg")->text(), Q(text::kWhiteTurn));
  // White on 34 encloses 44 against 54 and turns it. The black stone on 35 stays, because 36
  // beyond it is empty.
  w.ClickSquare(34);
  EXPECT_EQ(w.Shown(), (Rows{"........", "........", "...OX...", "...OX...", "...OX...", "........",
                             "........", "........"}));
  // Refused: only the text changes.
  const Rows before = w.Shown();
  w.ClickSquare(11);
  EXPECT_EQ(w.Find<QLabel>("lblMsg")->text(), Q(text::kRefused));
  EXPECT_EQ(w.Find<QLabel>("lblMsg")->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(w.Shown(), before);
}

// Every empty square is refused on these boards, so a click leaves its own number in intPos;
// between them the two boards leave each square empty once.
TEST(WindowInput, AClickOnEverySquareReachesTheOneHandlerWithItsNumber) {
  Window w;
  w.Click("optAite(1)");
  w.Click("cmdStart");
  // Stones of one colour on alternate squares: with parity 0, square 11 (1 + 1 = 2) gets a stone
  // and 12 stays empty. With no white stone to enclose, black can capture nowhere, so the turn and
  // the board stay as they are through all the clicks.
  for (int parity : {0, 1}) {
    Rows rows;
    // Each row's string grows by one character per square, so kAllSquares has to visit the columns
    // of a row from left to right.
    for (int n : kAllSquares) rows[n / 10 - 1] += (n / 10 + n % 10) % 2 == parity ? 'X' : '.';
    PlaceRows(w.board, rows);
    for (int n : kAllSquares) {
      // Cleared before each click, so that a number left by the previous square cannot pass for
      // this one's. A click on an occupied square must leave the 0.
      w.form.Module().intPos = 0;
      w.ClickSquare(n);
      EXPECT_EQ(w.form.Module().intPos, w.board.HasStone(n) ? 0 : n) << n;
    }
  }
  // Before a game the squares take no click.
  w.Click("cmdRetry");
  w.form.Module().intPos = 0;
  w.ClickSquare(35);
  EXPECT_EQ(w.form.Module().intPos, 0);
  EXPECT_EQ(w.Shown(), kOpening);
}

TEST(WindowInput, TwoPersonGameHidesTheComputerSettingsAndKeepsTheirValues) {
  Window w;
  w.Click("optCPU(1)");
  QComboBox* level = w.Find<QComboBox>("cboCPU");
  // One step down reaches entry 3, which differs from the entry the list starts on. With optCPU(1)
  // also changed, a reset to the starting values while the settings are hidden would show up
  // below.
  QTest::keyClick(level, Qt::Key_Down);
  EXPECT_EQ(w.form.State().cboCPU, 3);
  EXPECT_TRUE(w.form.State().optCPU[1]);

  w.Click("optAite(1)");
  for (const char* hidden : {"fraCom", "cboCPU", "optCPU(0)", "optCPU(1)"}) {
    EXPECT_FALSE(w.Find<QWidget>(hidden)->isVisible()) << hidden;
  }
  w.Click("optAite(0)");
  for (const char* shown : {"fraCom", "cboCPU", "optCPU(0)", "optCPU(1)"}) {
    EXPECT_TRUE(w.Find<QWidget>(shown)->isVisible()) << shown;
  }
  EXPECT_EQ(level->currentIndex(), 3);
  EXPECT_TRUE(w.Find<QRadioButton>("optCPU(1)")->isChecked());
  EXPECT_FALSE(w.Find<QRadioButton>("optCPU(0)")->isChecked());
  EXPECT_TRUE(w.Find<QRadioButton>("optAite(0)")->isChecked());
}

TEST(WindowInput, ListsOfferOnlyTheirEntriesAndTellTheForm) {
  Window w;
  for (const char* name : {"cboCPU", "cboItem1", "cboItem2", "cboItem3"}) {
    EXPECT_FALSE(w.Find<QComboBox>(name)->isEditable()) << name;
  }
  QComboBox* item2 = w.Find<QComboBox>("cboItem2");
  QTest::keyClick(item2, Qt::Key_Up);
  EXPECT_EQ(w.form.State().cboItem[1], 1);
  // No entry begins with this letter, so typing it must neither alter the selection nor enter
  // text.
  QTest::keyClicks(item2, "x");
  EXPECT_EQ(item2->currentIndex(), 1);
  EXPECT_EQ(w.form.State().cboItem[1], 1);
}

// Each pair of options always has exactly one chosen: pressing the chosen one again, by the
// mouse, the Space key or an assistive tool's toggle action, leaves both pairs as they were, and
// ゲーム開始 plays what the window shows.
TEST(WindowInput, TheChosenOptionOfAPairStaysChosenWhenPressedAgain) {
  // An option to press twice, the other one of its pair, and the player names expected for black
  // and white once the game starts. The optCPU cases rely on a new window being set to play
  // against the computer.
  struct Case {
    const char* chosen;
    const char* partner;
    const char* black;
    const char* white;
  };
  const Case cases[] = {{"optAite(0)", "optAite(1)", text::kNameComBlack, text::kName1PWhite},
                        {"optAite(1)", "optAite(0)", text::kName1PBlack, text::kName2PWhite},
                        {"optCPU(0)", "optCPU(1)", text::kNameComBlack, text::kName1PWhite},
                        {"optCPU(1)", "optCPU(0)", text::kName1PBlack, text::kNameComWhite}};
  const std::pair<const char*, std::function<void(Window&, QRadioButton*)>> ways[] = {
      {"click", [](Window& w, QRadioButton* option) { w.Click(option->objectName()); }},
      {"Space",
       [](Window&, QRadioButton* option) {
         option->setFocus();
         QTest::keyClick(option, Qt::Key_Space);
       }},
      {"toggle", [](Window&, QRadioButton* option) {
         QAccessible::queryAccessibleInterface(option)->actionInterface()->doAction(
             QAccessibleActionInterface::toggleAction());
       }}};
  for (const Case& c : cases) {
    for (const auto& [way, press] : ways) {
      SCOPED_TRACE(std::string(c.chosen) + " by " + way);
      // A new window for each of the twelve combinations, since every one of them ends with a
      // started game, which locks the settings.
      Window w;
      w.Click(c.chosen);
      auto* chosen = w.Find<QRadioButton>(c.chosen);
      // A copy taken after the first press, so the second press is compared with the state it
      // found.
      const Form1Controls before = w.form.State();
      press(w, chosen);
      for (const char* name : {"optAite(0)", "optAite(1)", "optCPU(0)", "optCPU(1)"}) {
        // The digit stands just before the closing bracket: "optCPU(1)" has 9 characters, so
        // name[7] is '1' and the index is 1. The fourth character, 'A' or 'C', tells which pair
        // the name belongs to.
        const int index = name[std::strlen(name) - 2] - '0';
        const bool expected =
            (name[3] == 'A' ? before.optAite : before.optCPU)[static_cast<std::size_t>(index)];
        EXPECT_EQ(w.Find<QRadioButton>(name)->isChecked(), expected) << name;
      }
      EXPECT_TRUE(chosen->isChecked());
      EXPECT_FALSE(w.Find<QRadioButton>(c.partner)->isChecked());
      EXPECT_EQ(w.form.State().optAite, before.optAite);
      EXPECT_EQ(w.form.State().optCPU, before.optCPU);
      // The names written at the start come from the form's state, so they show whether the form
      // and the window agree on the choice.
      w.Click("cmdStart");
      EXPECT_EQ(w.Find<QLabel>("lblNkuro")->text(), Q(c.black));
      EXPECT_EQ(w.Find<QLabel>("lblNsiro")->text(), Q(c.white));
    }
  }
}

// A screen reader chooses an option by its toggle action, with no click: the game plays what the
// window then shows, and a locked setting springs back.
TEST(WindowInput, AnOptionToggledByAnAssistiveToolTellsTheForm) {
  const auto toggle = [](QWidget* option) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(option);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    // The action goes straight to the accessibility interface, so no mouse event takes part and
    // the form has to learn of the change from the button itself.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  };
  Window w;
  toggle(w.Find<QRadioButton>("optCPU(1)"));
  EXPECT_EQ(w.form.State().optCPU, (std::array<bool, 2>{false, true}));
  toggle(w.Find<QRadioButton>("optAite(1)"));
  EXPECT_EQ(w.form.State().optAite, (std::array<bool, 2>{false, true}));
  EXPECT_FALSE(w.Find<QWidget>("cboCPU")->isVisible());

  w.Click("cmdStart");
  // The settings are locked now. Both the form's state and the buttons are checked, as the button
  // could otherwise show a choice that the game does not use.
  toggle(w.Find<QRadioButton>("optAite(0)"));
  EXPECT_EQ(w.form.State().optAite, (std::array<bool, 2>{false, true}));
  EXPECT_TRUE(w.Find<QRadioButton>("optAite(1)")->isChecked());
  EXPECT_FALSE(w.Find<QRadioButton>("optAite(0)")->isChecked());
}

// An access key starts the button's click at once, shown pressed; the click itself follows.
TEST(WindowInput, AccessKeysPressTheButtons) {
  for (auto [key, button] : {std::pair{Qt::Key_S, "cmdStart"}, std::pair{Qt::Key_R, "cmdRetry"},
                             std::pair{Qt::Key_E, "cmdEnd"}}) {
    Window w;
    w.view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.view));
    auto* pressed = w.Find<QPushButton>(button);
    EXPECT_FALSE(pressed->isDown());
    QTest::keyClick(&w.view, key, Qt::AltModifier);
    EXPECT_TRUE(pressed->isDown()) << button;
    // The click is made at once, not when the button comes up.
    if (key == Qt::Key_S) {
      EXPECT_FALSE(w.form.State().fraSetteiEnabled);
    } else if (key == Qt::Key_E) {
      EXPECT_TRUE(w.form.IsUnloaded());
    }
  }
}

TEST(WindowInput, TheViewShowsEveryWriteTheMomentItIsMade) {
  Window w;
  // The writes here go to the board without a click, and no events are processed before the labels
  // are read, so an update put off to the event loop would fail.
  w.board.SetStone(11, kWhite);
  EXPECT_EQ(w.Square(11)->text(), Q(text::kStone));
  EXPECT_EQ(w.Square(11)->palette().color(QPalette::WindowText), QColor(Qt::white));
  // An empty square takes a colour but stays empty.
  w.board.Recolour(12, kWhite);
  EXPECT_EQ(w.Square(12)->text(), "");
  // 17 does not match the stones on the board: the label must show the number written, not a count
  // of its own.
  w.board.WriteCount(kBlack, 17);
  EXPECT_EQ(w.Find<QLabel>("lblKuro")->text(), "17");
  w.board.ShowMessage(text::kDraw, kPromptColour);
  EXPECT_EQ(w.Find<QLabel>("lblMsg")->text(), Q(text::kDraw));
  EXPECT_EQ(w.Find<QLabel>("lblMsg")->palette().color(QPalette::Window), QColor(255, 192, 128));
}

TEST(WindowInput, TheCloseBoxUnloadsOnce) {
  Window w;
  w.view.close();
  EXPECT_EQ(w.unloads, 1);
  EXPECT_TRUE(w.form.IsUnloaded());
  EXPECT_TRUE(w.pump.Stopped());
  EXPECT_FALSE(w.view.isVisible());
  // Closing a window that is already closed must not unload the form again, so the count stays at
  // 1.
  w.view.close();
  EXPECT_EQ(w.unloads, 1);
}

}  // namespace
}  // namespace karu::test
