// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/qt/AppIcon.h"

namespace karu::test {
namespace {

QImage Draw(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  qt::DrawAppIcon(painter, size);
  return image;
}

TEST(AppIcon, WhiteDiscOnDarkGreenWithABlueLetterAtEverySize) {
  const QColor darkGreen(0, 128, 0);
  for (int size : {16, 32, 48, 256}) {
    const QImage image = Draw(size);
    const int last = size - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
      EXPECT_EQ(image.pixelColor(corner), darkGreen) << size;
    }
    // Left of the letter, inside the disc.
    EXPECT_EQ(image.pixelColor(size * 15 / 100, size / 2), QColor(Qt::white)) << size;
    // On the letter's upright.
    EXPECT_EQ(image.pixelColor(size * 36 / 100, size / 2), QColor(Qt::blue)) << size;
    // Between the disc's edge and the square's corner, near the corner, the green shows.
    EXPECT_EQ(image.pixelColor(size / 16, size / 16), darkGreen) << size;
  }
}

TEST(AppIcon, DrawnAtTheDevicesResolutionNotScaledUp) {
  const QIcon icon = qt::AppIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
  const QPixmap sharp = icon.pixmap(QSize(32, 32), 2.0);
  EXPECT_EQ(sharp.size(), QSize(64, 64));
  EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
  EXPECT_EQ(sharp.toImage().convertToFormat(QImage::Format_ARGB32), Draw(64));
}

// Every size the window system is offered is drawn at that size.
TEST(AppIcon, OffersEverySizeFromTitleBarToSwitcher) {
  const QIcon icon = qt::AppIcon();
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32),
              Draw(size))
        << size;
  }
}

}  // namespace
}  // namespace karu::test
