// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <functional>

#include "ui/qt/Click.h"

namespace karu::qt {

// A square's label: it tells of a left-button press, and of the click that completes it when
// the button is released over the same label.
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
  Click click_;
};

}  // namespace karu::qt
