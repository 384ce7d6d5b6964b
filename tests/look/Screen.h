// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <ostream>

// Readable failure messages.
inline void PrintTo(const QColor& colour, std::ostream* out) {
  *out << colour.name().toStdString();
}

namespace karu::test {

// The whole screen as the X server shows it, once two pictures in a row are the same, so that
// what was just changed, opened or focused has been painted.
QImage SettledScreen();

// A widget's rectangle in screen coordinates.
QRect OnScreen(const QWidget* widget);

// The contrast ratio of two colours by their relative luminance, 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// The pixels of an area: its most frequent colour, that colour's share of the area, and the
// colour that contrasts most with the given background (the core of any text drawn there).
struct Survey {
  QColor commonest;
  double share = 0;
  QColor strongest;
  double contrast = 1;
};
Survey SurveyArea(const QImage& shot, const QRegion& area, const QColor& background);

// Pixels of the area that are not the given colour, as "x,y #rrggbb" for the first few.
QString OtherPixels(const QImage& shot, const QRegion& area, const QColor& colour);

}  // namespace karu::test
