// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "Command.h"
#include "InstalledTree.h"

namespace karu::test {
namespace {

enum class Tone { kGreen, kWhite, kBlue, kMixed };

// What a pixel shows, with room for the antialiased borders between the three colours.
Tone ToneOf(QRgb pixel) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  if (qAlpha(pixel) < 250) return Tone::kMixed;
  if (r > 230 && g > 230 && b > 230) return Tone::kWhite;
  if (g > 96 && g < 160 && r < 40 && b < 40) return Tone::kGreen;
  if (b > 200 && r < 60 && g < 60) return Tone::kBlue;
  return Tone::kMixed;
}

QString PngPath(int size) {
  return QString("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId);
}

QString SvgPath() { return QString("share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId); }

TEST_F(InstalledTree, Icon32ShowsABlueLetterOnAWhiteDiscFillingDarkGreen) {
  const QImage icon(Path(PngPath(32)));
  ASSERT_FALSE(icon.isNull());
  ASSERT_EQ(icon.width(), 32);
  ASSERT_EQ(icon.height(), 32);

  // The corners lie outside the disc: dark green.
  for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
    EXPECT_EQ(ToneOf(icon.pixel(corner)), Tone::kGreen) << corner.x() << "," << corner.y();
  }
  // The disc reaches the middle of every side.
  for (const QPoint rim : {QPoint(16, 1), QPoint(1, 16), QPoint(30, 16), QPoint(16, 30)}) {
    EXPECT_EQ(ToneOf(icon.pixel(rim)), Tone::kWhite) << rim.x() << "," << rim.y();
  }

  // The letter: a good share of the picture, all on the disc, around its centre.
  int blue = 0, white = 0;
  QRect letter;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const Tone tone = ToneOf(icon.pixel(x, y));
      if (tone == Tone::kWhite) ++white;
      if (tone != Tone::kBlue) continue;
      ++blue;
      letter |= QRect(x, y, 1, 1);
      EXPECT_LT(std::hypot(x + 0.5 - 16, y + 0.5 - 16), 16)
          << "blue off the disc at " << x << "," << y;
    }
  }
  EXPECT_GT(blue, 32 * 32 / 12);
  EXPECT_GT(white, blue);
  EXPECT_LE(std::abs(letter.center().x() - 16), 4);
  EXPECT_LE(std::abs(letter.center().y() - 16), 4);
}

// The hand-drawn scalable icon and the bitmaps drawn by the window's code show one picture.
// The SVG is rendered by librsvg, as the desktop's icon loader renders it.
TEST_F(InstalledTree, ScalableIconShowsTheSamePictureAsTheBitmaps) {
  QTemporaryDir folder;
  for (const int size : {32, 256}) {
    const QImage bitmap(Path(PngPath(size)));
    ASSERT_EQ(bitmap.size(), QSize(size, size)) << size;

    const QString rendered = folder.filePath(QString("%1.png").arg(size));
    const CommandResult render =
        RunCommand("rsvg-convert", {"-w", QString::number(size), "-h", QString::number(size), "-o",
                                    rendered, Path(SvgPath())});
    ASSERT_EQ(render.exitCode, 0) << render;
    const QImage vector = QImage(rendered).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(vector.size(), bitmap.size()) << size;

    int agreeing = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        agreeing += ToneOf(vector.pixel(x, y)) == ToneOf(bitmap.pixel(x, y));
      }
    }
    // Only the antialiased borders may differ.
    EXPECT_GE(agreeing, size * size * 95 / 100) << size;
  }
}

TEST_F(InstalledTree, EveryBitmapIconHasTheSizeOfItsFolder) {
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const QImage icon(Path(PngPath(size)));
    EXPECT_EQ(icon.size(), QSize(size, size)) << size;
  }
}

}  // namespace
}  // namespace karu::test
