// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive tools are told of the window: each square's place and stone, the counts with
// their sides, the message line as the window's status, and extents where the controls are drawn.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QRadioButton>

#include "Window.h"
#include "board/Texts.h"

namespace karu::test {
namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(iface, nullptr) << widget->objectName().toStdString();
  return iface;
}

QString NameOf(QWidget* widget) { return Accessible(widget)->text(QAccessible::Name); }

// The names the 64 squares must carry for a position in the notation of the tables.
std::vector<QString> SquareNames(const Rows& rows) {
  std::vector<QString> names;
  for (int n : kAllSquares) {
    const char stone = rows[n / 10 - 1][n % 10 - 1];
    const QString state = stone == 'X' ? Q("黒") : stone == 'O' ? Q("白") : Q("なし");
    names.push_back(Q("%1行%2列 ").arg(n / 10).arg(n % 10) + state);
  }
  return names;
}

std::vector<QString> NamesShown(Window& w) {
  std::vector<QString> names;
  for (int n : kAllSquares) names.push_back(NameOf(w.Square(n)));
  return names;
}

struct Moment {
  const char* what;
  Rows stones;
  const char* black;
  const char* white;
  const char* message;
};

TEST(WindowAccessibility, SquaresCountsAndMessageAreNamedAsTheBoardStandsAfterEveryWrite) {
  Window w;
  ASSERT_NO_FATAL_FAILURE(w.ChooseTwoPersonsWithReverse());
  w.Click("cmdStart");
  // White's answer lands on the item square, which turns every stone.
  w.form.Module().intItem[1] = 34;

  const Moment moments[] = {
      {"the opening",
       {"........", "........", "........", "...XO...", "...OX...", "........", "........",
        "........"},
       "2",
       "2",
       text::kBlackTurn},
      {"black's capture on 35",
       {"........", "........", "....X...", "...XX...", "...OX...", "........", "........",
        "........"},
       "4",
       "1",
       text::kWhiteTurn},
      {"white's capture on 34 and the item's reversal",
       {"........", "........", "...XO...", "...XO...", "...XO...", "........", "........",
        "........"},
       "3",
       "3",
       text::kBlackTurn},
  };
  const int moves[] = {0, 35, 34};
  for (int i = 0; i < 3; ++i) {
    const Moment& m = moments[i];
    if (moves[i] != 0) w.ClickSquare(moves[i]);
    // The counts are named once the game is back in the event loop.
    QCoreApplication::processEvents();
    ASSERT_EQ(w.Shown(), m.stones) << m.what;
    EXPECT_EQ(NamesShown(w), SquareNames(m.stones)) << m.what;
    EXPECT_EQ(NameOf(w.Find<QLabel>("lblKuro")), Q("黒 ") + m.black) << m.what;
    EXPECT_EQ(NameOf(w.Find<QLabel>("lblSiro")), Q("白 ") + m.white) << m.what;
    EXPECT_EQ(NameOf(w.Find<QLabel>("lblMsg")), Q(m.message)) << m.what;
  }
  EXPECT_EQ(NameOf(w.Find<QLabel>("lblNkuro")), Q(text::kName1PBlack));
  EXPECT_EQ(NameOf(w.Find<QLabel>("lblNsiro")), Q(text::kName2PWhite));

  // A refusal is the status, like every other message.
  w.ClickSquare(11);
  EXPECT_EQ(NameOf(w.Find<QLabel>("lblMsg")), Q(text::kRefused));
}

TEST(WindowAccessibility, TheWindowIsAFrameWithTheMessageAsItsStatusAndExtentsWhereDrawn) {
  Window w;
  QAccessibleInterface* window = Accessible(&w.view);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), Q(text::kCaption));
  EXPECT_EQ(Accessible(w.Find<QLabel>("lblMsg"))->role(), QAccessible::StatusBar);
  for (const char* label : {"lblKuro", "lblSiro", "lblNkuro", "lblNsiro"}) {
    EXPECT_EQ(Accessible(w.Find<QLabel>(label))->role(), QAccessible::StaticText) << label;
  }

  // At scale 1 the screen's pixels are the window's.
  const auto globalRect = [](QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  };
  EXPECT_EQ(window->rect(), globalRect(&w.view));
  for (int n : kAllSquares) {
    QAccessibleInterface* square = Accessible(w.Square(n));
    EXPECT_EQ(square->role(), QAccessible::StaticText) << n;
    EXPECT_EQ(square->rect(), globalRect(w.Square(n))) << n;
    // The square a screen reader finds at a point is the one a click there reaches.
    const QPoint centre = square->rect().center();
    EXPECT_EQ(window->childAt(centre.x(), centre.y()), square) << n;
    EXPECT_EQ(w.Square(n)->focusPolicy(), Qt::NoFocus) << n;
  }
  // The two pixels where neighbours overlap belong to the square drawn over the other.
  const QRect square11 = Accessible(w.Square(11))->rect();
  EXPECT_EQ(window->childAt(square11.right(), square11.center().y()), Accessible(w.Square(12)));
  // An option takes a click anywhere in its rectangle: that is where the tools are told it is.
  for (const char* name : {"optAite(0)", "optAite(1)", "optCPU(0)", "optCPU(1)"}) {
    auto* option = w.Find<QRadioButton>(name);
    EXPECT_EQ(Accessible(option)->rect(), globalRect(option)) << name;
  }
}

}  // namespace
}  // namespace karu::test
