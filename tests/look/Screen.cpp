// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QTest>
#include <cmath>

namespace karu::test {

namespace {
// Takes pictures of the screen and measures their colours. SettledScreen supplies a picture,
// OnScreen places a widget in global coordinates, and SurveyArea and OtherPixels walk an area
// pixel by pixel, expecting it to lie inside the picture. Nothing is kept between calls.
constexpr int kSettleAttempts = 60;
constexpr int kSettleStepMs = 25;

QImage Grab() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
      QImage::Format_RGB32);
}

// Undoes the sRGB transfer curve, giving linear light from 0 to 1. Channels up to 10 take the
// straight part, as 10 / 255 is about 0.039.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}
}  // namespace

QImage SettledScreen() {
  QApplication::processEvents();
  QImage last = Grab();
  // A loaded machine may paint late: a bounded number of looks, not a fixed wait.
  for (int attempt = 0; attempt < kSettleAttempts; ++attempt) {
    QTest::qWait(kSettleStepMs);
    QImage next = Grab();
    if (next == last) return next;
    last = std::move(next);
  }
  // Still changing after 60 waits of 25 ms, about 1.5 seconds: the caller gets the latest picture
  // all the same.
  return last;
}

QRect OnScreen(const QWidget* widget) {
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The lighter colour goes on top, so argument order does not matter: white and black give 1.05 /
  // 0.05 = 21, equal colours 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Survey SurveyArea(const QImage& shot, const QRegion& area, const QColor& background) {
  QHash<QRgb, int> counts;
  int total = 0;
  Survey survey;
  for (const QRect& rect : area) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        const QColor colour = shot.pixelColor(x, y);
        ++counts[colour.rgb()];
        ++total;
        const double contrast = Contrast(colour, background);
        // The survey starts at contrast 1, so an area wholly in the background colour, or an empty
        // one, leaves strongest an invalid colour.
        if (contrast > survey.contrast) {
          survey.contrast = contrast;
          survey.strongest = colour;
        }
      }
    }
  }
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      survey.commonest = QColor(it.key());
    }
  }
  survey.share = total == 0 ? 0 : static_cast<double>(most) / total;
  return survey;
}

QString OtherPixels(const QImage& shot, const QRegion& area, const QColor& colour) {
  QString found;
  int count = 0;
  for (const QRect& rect : area) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        const QColor pixel = shot.pixelColor(x, y);
        if (pixel == colour) continue;
        // Seven differing pixels give five entries and then "7 in all"; an empty string means that
        // none differed.
        if (++count <= 5) found += QStringLiteral("%1,%2 %3; ").arg(x).arg(y).arg(pixel.name());
      }
    }
  }
  if (count > 5) found += QStringLiteral("%1 in all").arg(count);
  return found;
}

}  // namespace karu::test
