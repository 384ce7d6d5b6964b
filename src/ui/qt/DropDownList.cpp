// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/DropDownList.h"

#include <qdrawutil.h>

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace karu::qt {

namespace {

// The style sheet's drop-down button: this wide, at the right inside the border.
constexpr int kDropDownWidth = 16;

}  // namespace

void DropDownList::HoldStyleSheet(const QString& sheet, const ClosedListLook& look) {
  sheet_ = sheet;
  look_ = look;
  update();
}

void DropDownList::showPopup() {
  if (!sheet_.isEmpty()) {
    // The pop-up is made under the style sheet, as it is styled when it opens.
    const QString sheet = sheet_;
    sheet_.clear();
    setStyleSheet(sheet);
  }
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

// What the style sheet draws of a closed list that cannot be edited, step by step: the frame's
// background and border, then the drop-down button as a raised panel shaded from the background
// with the style's own arrow on it, then the entry as the style draws it.
void DropDownList::paintEvent(QPaintEvent* event) {
  if (sheet_.isEmpty()) {
    QComboBox::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect whole = option.rect;
  const QColor border = (option.state & QStyle::State_HasFocus) ? look_.focusBorder : look_.border;
  painter.fillRect(whole, look_.background);
  painter.fillRect(QRect(whole.left(), whole.top(), whole.width(), 1), border);
  painter.fillRect(QRect(whole.left(), whole.bottom(), whole.width(), 1), border);
  painter.fillRect(QRect(whole.left(), whole.top(), 1, whole.height()), border);
  painter.fillRect(QRect(whole.right(), whole.top(), 1, whole.height()), border);

  // The palette the style sheet gives the list: its background for the background roles, its
  // text colour, dimmed in the disabled group, for the foreground ones, and no selection colour
  // of its own.
  QPalette sheet = option.palette;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor foreground = group == QPalette::Disabled ? look_.lockedText : look_.text;
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window}) {
      sheet.setColor(group, role, look_.background);
    }
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
      sheet.setColor(group, role, foreground);
    }
    sheet.setColor(group, QPalette::Highlight, look_.background);
    sheet.setColor(group, QPalette::HighlightedText, look_.text);
  }

  const QRect inside = whole.adjusted(1, 1, -1, -1);
  const QRect button(inside.right() - kDropDownWidth + 1, inside.top(), kDropDownWidth,
                     inside.height());
  // Its drop-down button is shaded from the background colour.
  QPalette shades = sheet;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    shades.setColor(group, QPalette::Light, look_.background.lighter(115));
    shades.setColor(group, QPalette::Midlight, look_.background.lighter(107));
    shades.setColor(group, QPalette::Dark, look_.background.darker(150));
    shades.setColor(group, QPalette::Shadow, look_.background.darker(300));
  }
  // A raised panel whose outer lit edge is the button colour and inner one the light colour.
  QPalette panel = shades;
  panel.setColor(QPalette::Button, shades.color(QPalette::Light));
  panel.setColor(QPalette::Light, shades.color(QPalette::Button));
  const QBrush fill = shades.brush(QPalette::Button);
  qDrawWinButton(&painter, button, panel, false, &fill);
  QStyleOption arrow = option;
  arrow.palette = shades;
  arrow.rect = button.adjusted(3, 3, -3, -3);
  arrow.state = option.state & (QStyle::State_Enabled | QStyle::State_HasFocus);
  // The style sheet's painter scales a style's arrow picture smoothly at a scale factor above 1.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);

  // The entry, drawn by the style itself in the palette the style sheet gives the list.
  option.palette = sheet;
  painter.setPen(sheet.color(QPalette::Text));
  style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
}

}  // namespace karu::qt
