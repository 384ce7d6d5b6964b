// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/SquareLabel.h"

#include <QMouseEvent>

namespace karu::qt {

SquareLabel::SquareLabel(QWidget* parent, PressHandler pressed, Handler clicked)
    : QLabel(parent), pressed_(std::move(pressed)), clicked_(std::move(clicked)) {}

void SquareLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  click_.Press(this);
  event->accept();
  pressed_(event->timestamp());
}

void SquareLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || click_.Pressed() != this) {
    return QLabel::mouseReleaseEvent(event);
  }
  event->accept();
  // The label gets the release even after the pointer has left it, so the position decides.
  if (click_.Release(rect().contains(event->position().toPoint()) ? this : nullptr)) clicked_();
}

}  // namespace karu::qt
