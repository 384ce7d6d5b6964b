// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include "board/MoveClasses.h"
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

// A square's background marks its zone and never changes: light where an edge item may hide,
// middle where a ring item may, dark everywhere else.
constexpr Colour ZoneColour(int n) {
  switch (ZoneOf(n)) {
    case Zone::kEdge:
      return kZoneLight;
    case Zone::kRing:
      return kZoneMiddle;
    case Zone::kDark:
      break;
  }
  return kZoneDark;
}

}  // namespace karu::qt
