// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/WindowPalette.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cstddef>

#include "ui/qt/DropDownList.h"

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

// The key under which QPixmap keeps a picture it has read from a file: the file's path, time and
// size and the kind of pixmap, each number as the hexadecimal digits of its bytes in memory order,
// low digit first.
template <typename T>
QString HexDigits(T value) {
  constexpr char kDigits[] = "0123456789abcdef";
  QString digits;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    digits += QLatin1Char(kDigits[bytes[i] & 0xf]);
    digits += QLatin1Char(kDigits[bytes[i] >> 4]);
  }
  return digits;
}

// Fusion draws a group box's frame from a PNG picture among the toolkit's resources. Read by
// name, a picture is offered to every image-format plugin first (GIF, ICO, JPEG and its library
// are loaded for it), though PNG is the toolkit's own format; read here as PNG alone, it waits
// in the pixmap cache where the style looks for it.
void ReadFramePicture() {
  const QString file =
      QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
  const QFileInfo info(file);
  const QString key = QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
                      HexDigits(static_cast<uint>(info.lastModified().toSecsSinceEpoch())) +
                      HexDigits(static_cast<quint64>(info.size())) + HexDigits(0U);
  QPixmap cached;
  if (QPixmapCache::find(key, &cached)) return;
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  const QImage picture = reader.read();
  if (!picture.isNull()) QPixmapCache::insert(key, QPixmap::fromImage(picture));
}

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

void KeepListColours(DropDownList* list, const QColor& background) {
  const QPalette usual = UsualScheme();
  // A plain border of its own makes every style paint the list flat in its colour, where some
  // would shade it from the button colour. The closed list shows the focus by its border in the
  // selection colour, not by selecting its text.
  const ClosedListLook look{background, usual.color(QPalette::Text), QColor(kLockedListText),
                            usual.color(QPalette::Dark), usual.color(QPalette::Highlight)};
  list->HoldStyleSheet(
      QStringLiteral("QComboBox { background-color: %1; color: %2; border: 1px solid %3;"
                     " selection-background-color: %1; selection-color: %2; }"
                     "QComboBox:focus { border-color: %5; }"
                     "QComboBox:disabled { color: %4; }"
                     "QComboBox QAbstractItemView { background-color: %1; color: %2;"
                     " selection-background-color: %5; selection-color: %6; }")
          .arg(Css(look.background), Css(look.text), Css(look.border), Css(look.lockedText),
               Css(look.focusBorder), Css(usual.color(QPalette::HighlightedText))),
      look);
}

void KeepFrameInsideClear(QGroupBox* frame) {
  const QString name = frame->style()->name();
  if (name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) ReadFramePicture();
  auto* style = new FrameInsideClear(QStyleFactory::create(name));
  style->setParent(frame);
  frame->setStyle(style);
}

}  // namespace karu::qt
