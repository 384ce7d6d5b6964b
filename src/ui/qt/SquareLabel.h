// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <functional>

namespace karu::qt {

// A label that tells of a left-button press and of the click that completes it (released over
// the label), like a label's click on the desktop the game was designed for.
class SquareLabel : public QLabel {
 public:
  using Handler = std::function<void()>;
  SquareLabel(QWidget* parent, Handler pressed, Handler clicked);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Handler pressed_;
  Handler clicked_;
  bool down_ = false;
};

}  // namespace karu::qt
