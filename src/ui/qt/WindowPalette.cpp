// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/WindowPalette.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace karu::qt {

namespace {

struct RoleColour {
  QPalette::ColorRole role;
  QRgb active;
  QRgb disabled;
};

// Qt's own light scheme, the one a desktop without a theme shows; inactive windows look active.
constexpr RoleColour kUsualScheme[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

// A list's text while the settings are locked: dimmed, yet still dark enough to read on the
// list's light orange.
constexpr QRgb kLockedListText = 0x505050;

QString Css(const QColor& colour) { return colour.name(QColor::HexRgb); }

// Draws the style's border of a frame but nothing inside it.
class FrameInsideClear : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameGroupBox) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    // Styles draw the group frame's border within its outer two pixels.
    constexpr int kBorder = 2;
    painter->save();
    const QRect outer = option->rect;
    painter->setClipRegion(
        QRegion(outer).subtracted(QRegion(outer.adjusted(kBorder, kBorder, -kBorder, -kBorder))),
        Qt::IntersectClip);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    painter->restore();
  }
};

}  // namespace

QPalette UsualScheme() {
  QPalette palette;
  for (const RoleColour& c : kUsualScheme) {
    const QColor active = QColor::fromRgba(c.active);
    palette.setColor(QPalette::Active, c.role, active);
    palette.setColor(QPalette::Inactive, c.role, active);
    palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
  }
  return palette;
}

void KeepListColours(QComboBox* list, const QColor& background) {
  const QPalette usual = UsualScheme();
  const QColor text = usual.color(QPalette::Text);
  // The list's palette holds every colour its style sheet draws with, the shades of its drop-down
  // button among them, so that drawing the list changes nothing in it. A palette changed as it
  // is drawn would be a new palette at every paint, and each would leave pictures of its own in
  // the toolkit's cache.
  QPalette palette = list->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor foreground = group == QPalette::Disabled ? QColor(kLockedListText) : text;
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
      palette.setColor(group, role, foreground);
    }
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window}) {
      palette.setColor(group, role, background);
    }
    palette.setColor(group, QPalette::Light, background.lighter(115));
    palette.setColor(group, QPalette::Midlight, background.lighter(107));
    palette.setColor(group, QPalette::Dark, background.darker(150));
    palette.setColor(group, QPalette::Shadow, background.darker(300));
    palette.setColor(group, QPalette::Highlight, background);
    palette.setColor(group, QPalette::HighlightedText, text);
  }
  list->setPalette(palette);
  // A plain border of its own makes every style paint the list flat in its colour, where some
  // would shade it from the button colour. The closed list shows the focus by its border in the
  // selection colour, not by selecting its text; its text, dimmed while it is locked, is the
  // palette's.
  list->setStyleSheet(
      QStringLiteral("QComboBox { background-color: %1; border: 1px solid %3;"
                     " selection-background-color: %1; selection-color: %2; }"
                     "QComboBox:focus { border-color: %4; }"
                     "QComboBox QAbstractItemView { background-color: %1; color: %2;"
                     " selection-background-color: %4; selection-color: %5; }")
          .arg(Css(background), Css(text), Css(usual.color(QPalette::Dark)),
               Css(usual.color(QPalette::Highlight)), Css(usual.color(QPalette::HighlightedText))));
}

void KeepFrameInsideClear(QGroupBox* frame) {
  auto* style = new FrameInsideClear(QStyleFactory::create(frame->style()->name()));
  style->setParent(frame);
  frame->setStyle(style);
}

}  // namespace karu::qt
