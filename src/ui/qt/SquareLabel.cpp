// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/SquareLabel.h"

#include <QMouseEvent>

namespace karu::qt {

SquareLabel::SquareLabel(QWidget* parent, Handler pressed, Handler clicked)
    : QLabel(parent), pressed_(std::move(pressed)), clicked_(std::move(clicked)) {}

void SquareLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  down_ = true;
  event->accept();
  pressed_();
}

void SquareLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !down_) return QLabel::mouseReleaseEvent(event);
  down_ = false;
  event->accept();
  if (rect().contains(event->position().toPoint())) clicked_();
}

}  // namespace karu::qt
