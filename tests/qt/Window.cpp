#include "Window.h"

#include <QTest>

#include "board/Texts.h"

namespace karu::test {

Window::Window(std::vector<double> draws)
    : scripted(draws), random(draws.empty() ? static_cast<RandomSource&>(seeded) : scripted) {
  form.Load();
  view.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
}

void Window::ClickAt(QPoint point) {
  QTest::mouseClick(view.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

void Window::Click(const QString& name) {
  QWidget* widget = Find<QWidget>(name);
  ClickAt(widget->mapTo(&view, widget->rect().center()));
}

void Window::ClickSquare(int n) { Click(QStringLiteral("lblMasu(%1)").arg(n)); }

Rows Window::Shown() {
  Rows rows;
  for (int n : kAllSquares) {
    QLabel* square = Square(n);
    char shown = '.';
    if (square->text() == QString::fromUtf8(text::kStone)) {
      shown = square->palette().color(QPalette::WindowText) == Qt::black ? 'X' : 'O';
    }
    rows[n / 10 - 1] += shown;
  }
  return rows;
}

}  // namespace karu::test
