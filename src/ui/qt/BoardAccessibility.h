// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>
#include <string_view>

#include "board/Squares.h"

class QLabel;
class QWidget;

namespace karu::qt {

// How the board reads to a screen reader on the desktop's accessibility bus. A stone's colour
// tells nothing to someone who cannot see it, so each square carries a name saying where it is
// and what stands on it, each count names its side, and the message line is the window's status,
// so every turn, refusal, item and result is spoken as it is written.

// "4行5列 黒": the square's row and column, then its stone or none.
QString SquareAccessibleName(int n, Stone stone);
// "黒 12": the count's side, then the count as it reads.
QString CountAccessibleName(Side side, std::string_view count);

// Gives assistive tools the window, one of its labels (StaticText, StatusBar) or one of its
// drop-down lists (ComboBox) with the role given and with extents in the screen's own pixels,
// the ones a screen reader clicks at, whatever Qt's scale factor.
void ExposeWithRole(QWidget* widget, QAccessible::Role role);

// Gives assistive tools a frame as a group with the name given, offering only the controls in
// it that are shown: a hidden control is not there for them, as it is not for the eye.
void ExposeGroup(QWidget* frame, const QString& name);

// Renames a square; assistive tools are told only when the name changes, so an item effect that
// recolours empty squares says nothing about them.
void SetAccessibleNameIfChanged(QWidget* widget, const QString& name);

// Names a count by its side and its text once the game is back in the event loop. The recount
// writes each count from 0 up one stone at a time; a tool reviewing a count hears the number it
// ends at, not every step.
void NameCountSoon(QLabel* count, Side side);

// Tells assistive tools the status line was written, also when the text is the same as before:
// a second refusal in a row is a message of its own.
void AnnounceStatus(QLabel* label);

}  // namespace karu::qt
