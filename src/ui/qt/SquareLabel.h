// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <cstdint>
#include <functional>

#include "ui/qt/Click.h"

namespace karu::qt {

// A square's label: it tells of a left-button press, with the window system's stamp of the press,
// and of the click that completes it when the button is released over the same label.
class SquareLabel : public QLabel {
 public:
  using PressHandler = std::function<void(std::uint64_t stamp)>;
  using Handler = std::function<void()>;
  SquareLabel(QWidget* parent, PressHandler pressed, Handler clicked);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PressHandler pressed_;
  Handler clicked_;
  Click click_;
};

}  // namespace karu::qt
