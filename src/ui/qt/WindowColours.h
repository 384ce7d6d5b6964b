#pragma once

#include <QColor>

#include "board/Squares.h"

namespace karu::qt {

// The window's fixed colours, 0xBBGGRR like every colour of the game.
inline constexpr Colour kFormBack = 0x0080FF;
inline constexpr Colour kListBack = 0x80C0FF;
inline constexpr Colour kNameText = 0xFF8080;
inline constexpr Colour kLabelText = 0x004080;
inline constexpr Colour kLblSiroBack = 0xFFFFFF;
inline constexpr Colour kZoneDark = 0x008000;
inline constexpr Colour kZoneMiddle = 0x00C000;
inline constexpr Colour kZoneLight = 0x00FF00;

inline QColor ToQColor(Colour bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

// A square's background marks its zone and never changes: dark on the corners, the X-squares
// and the centre block; middle on the rest of the second ring; light on the rest of the edge.
constexpr Colour ZoneColour(int n) {
  const int column = n % 10;
  const int row = n / 10;
  const bool edge = row == 1 || row == 8 || column == 1 || column == 8;
  const bool ring = !edge && (row == 2 || row == 7 || column == 2 || column == 7);
  const bool cornerOrX =
      (row == 1 || row == 8 || row == 2 || row == 7) && (column == row || column == 9 - row);
  if (cornerOrX || (!edge && !ring)) return kZoneDark;
  return ring ? kZoneMiddle : kZoneLight;
}

}  // namespace karu::qt
