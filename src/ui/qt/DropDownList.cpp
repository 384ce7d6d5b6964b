// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/DropDownList.h"

#include <QAbstractItemView>
#include <QEvent>

namespace karu::qt {

void DropDownList::showPopup() {
  if (!shown_) {
    shown_ = true;
    for (QEvent::Type type : held_) {
      QEvent change(type);
      QComboBox::changeEvent(&change);
    }
    held_.clear();
    // The entries take the list's font from the pop-up as they would have had it been made with
    // the list; made later, under the list's style sheet, they would start from the
    // application's.
    view()->setFont(font());
    view()->viewport()->setFont(font());
  }
  QComboBox::showPopup();
}

void DropDownList::changeEvent(QEvent* event) {
  const QEvent::Type type = event->type();
  if (!shown_ && (type == QEvent::FontChange || type == QEvent::StyleChange)) {
    // The list itself is redrawn as any widget is; only the pop-up waits.
    if (held_.empty() || held_.back() != type) held_.push_back(type);
    QWidget::changeEvent(event);
    return;
  }
  QComboBox::changeEvent(event);
}

}  // namespace karu::qt
