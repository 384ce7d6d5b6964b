// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the whole-program figures are measured against: a bare Qt Widgets window of the
// game's size with one Japanese label, as little as a Qt program with a Japanese text can be.
// Its background is the game's orange and the label's text black, so that the first frame is
// known by its pixels as the game's is.
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("floor"));
  window.setFixedSize(559, 414);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(255, 128, 0));
  palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  QLabel label(QString::fromUtf8("カルネドラ"), &window);
  label.move(16, 16);
  window.show();
  return QApplication::exec();
}
