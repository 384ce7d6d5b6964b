// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

class QComboBox;
class QGroupBox;

namespace karu::qt {

// The window's system colours, those of the usual light desktop scheme: window background white,
// window frame and window text black, grey buttons. The window and everything in it, its lists'
// pop-ups included, draw from it whatever palette the desktop gives, so a dark theme cannot swap
// black's and white's labels or darken the options.
QPalette UsualScheme();

// Styles paint a list from a button gradient or a menu's colours; here it is one flat colour,
// closed and open, enabled or not, with dark text.
void KeepListColours(QComboBox* list, const QColor& background);

// Some styles tint a frame's inside; here its inside shows the colour beneath and only the
// style's own border is drawn.
void KeepFrameInsideClear(QGroupBox* frame);

}  // namespace karu::qt
