// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

class QPainter;

namespace karu::qt {

// The program's icon on a size x size square at the painter's origin: a white disc filling a
// dark green square, with a blue "K" on it. Drawn as shapes, so it is crisp at every size.
void DrawAppIcon(QPainter& painter, int size);

// The icon at whatever size and pixel ratio the desktop asks for. The sizes it offers the window
// system as the window is made are the small ones a title bar or a task bar shows; the larger
// ones follow once the window is drawn (LaterIconSizes).
QIcon AppIcon();

// The icon sizes given to the window system after the window's first frame.
QList<int> LaterIconSizes();

// The icon drawn at size x size for the window system, in the straight (not premultiplied) ARGB
// format: pixel for pixel the picture AppIcon() gives at that size.
QImage LaterAppIcon(int size);

}  // namespace karu::qt
