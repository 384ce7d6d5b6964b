// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cstddef>

#include "ui/qt/WindowColours.h"

namespace karu::qt {

namespace {

constexpr Colour kIconGreen = kZoneDark;
constexpr Colour kIconLetter = 0xFF0000;

class AppIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    const int size = std::min(rect.width(), rect.height());
    painter->save();
    painter->translate(
        QPoint(rect.x() + (rect.width() - size) / 2, rect.y() + (rect.height() - size) / 2));
    DrawAppIcon(*painter, size);
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // Drawn at the device's resolution, never scaled up from a smaller picture: the size asked for
  // is in device pixels already.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
    const int side = std::min(size.width(), size.height());
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    {
      QPainter painter(&picture);
      DrawAppIcon(painter, side);
    }
    picture.setDevicePixelRatio(scale);
    return picture;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
  }

  // The sizes the window system is offered for title bars, task bars and switchers.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) sizes.append(QSize(side, side));
    return sizes;
  }

  QIconEngine* clone() const override { return new AppIconEngine; }
  QString key() const override { return QStringLiteral("karunedora"); }
};

}  // namespace

void DrawAppIcon(QPainter& painter, int size) {
  const qreal s = size;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(QRectF(0, 0, s, s), ToQColor(kIconGreen));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(0, 0, s, s));

  QPen pen(ToQColor(kIconLetter), s * 0.13, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const qreal stem = s * 0.36;
  painter.drawLine(QPointF(stem, s * 0.24), QPointF(stem, s * 0.76));
  QPainterPath arms;
  arms.moveTo(s * 0.70, s * 0.24);
  arms.lineTo(stem + s * 0.04, s * 0.53);
  arms.moveTo(stem + s * 0.12, s * 0.46);
  arms.lineTo(s * 0.72, s * 0.76);
  painter.drawPath(arms);
  painter.restore();
}

QIcon AppIcon() { return QIcon(new AppIconEngine); }

}  // namespace karu::qt
