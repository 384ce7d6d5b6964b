// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Window.h"

#include <QComboBox>
#include <QTest>

#include "items/ItemKinds.h"
#include "support/ShownTexts.h"

namespace karu::test {

// Drives the real form by sending mouse events to the view's native window and reads the board
// back from the square labels. Clicks by name become points in the window and go through ClickAt.
// Their stamps come from the same fake clock that the form is given. An empty list of draws
// selects the seeded source.
Window::Window(std::vector<double> draws)
    : scripted(draws), random(draws.empty() ? static_cast<RandomSource&>(seeded) : scripted) {
  form.Load();
  // Showing the view creates its native window; until then windowHandle() is null and no mouse
  // event could be sent.
  view.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
}

namespace {
// Delivered at once, as QTest does, with the stamp the window system would give.
void SendMouse(QWindow* window, QPoint point, QEvent::Type type, std::int64_t stamp) {
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  qt_handleMouseEvent(window, point, window->mapToGlobal(point), buttons, Qt::LeftButton, type,
                      Qt::NoModifier, static_cast<int>(stamp));
}
}  // namespace

void Window::PressAt(QPoint point) {
  // now_ is read directly because NowMs() would move the clock on a step.
  SendMouse(view.windowHandle(), point, QEvent::MouseButtonPress, clock.now_);
  QCoreApplication::processEvents();
}

void Window::ReleaseAt(QPoint point) {
  SendMouse(view.windowHandle(), point, QEvent::MouseButtonRelease, clock.now_);
  QCoreApplication::processEvents();
}

void Window::ClickAt(QPoint point) {
  // Both halves go out before the queue is processed, whereas PressAt followed by ReleaseAt
  // processes events in between.
  SendMouse(view.windowHandle(), point, QEvent::MouseButtonPress, clock.now_);
  SendMouse(view.windowHandle(), point, QEvent::MouseButtonRelease, clock.now_);
  QCoreApplication::processEvents();
}

void Window::Click(const QString& name) {
  QWidget* widget = Find<QWidget>(name);
  // The centre is in the widget's own coordinates, but ClickAt expects a point of the view.
  ClickAt(widget->mapTo(&view, widget->rect().center()));
}

void Window::ClickSquare(int n) { Click(QStringLiteral("lblMasu(%1)").arg(n)); }

void Window::ChooseTwoPersonsWithReverse() {
  Click("optAite(1)");
  auto* list = Find<QComboBox>("cboItem1");
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < items::Index(items::ItemKind::kReverse); ++i) {
    QTest::keyClick(list, Qt::Key_Down);
  }
  ASSERT_EQ(form.State().cboItem[0], items::Index(items::ItemKind::kReverse));
}

Rows Window::Shown() {
  Rows rows;
  for (int n : kAllSquares) {
    QLabel* square = Square(n);
    char shown = '.';
    if (square->text() == QString::fromUtf8(shown::kStone)) {
      shown = square->palette().color(QPalette::WindowText) == Qt::black ? 'X' : 'O';
    }
    // Square 35 goes to rows[2]; its column comes from the order in which squares are appended.
    rows[n / 10 - 1] += shown;
  }
  return rows;
}

}  // namespace karu::test
