// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

class QPainter;

namespace karu::qt {

// The program's icon on a size x size square at the painter's origin: a white disc filling a
// dark green square, with a blue "K" on it. Drawn as shapes, so it is crisp at every size.
void DrawAppIcon(QPainter& painter, int size);

// The icon at whatever size and pixel ratio the desktop asks for, drawn at that size.
QIcon AppIcon();

}  // namespace karu::qt
