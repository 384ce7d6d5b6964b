// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>
#include <QString>

namespace karu::test {

// A dark palette as a dark desktop scheme gives one: light text on dark windows and fields.
QPalette DarkPalette();

// Whether the desktop this run asked for through its environment is the one Qt gave: the style
// named by QT_STYLE_OVERRIDE, GTK's dark theme, the forced dark palette. Empty when it is, else
// what differs, so a check never passes on a desktop it did not see.
QString DesktopMismatch();

}  // namespace karu::test
