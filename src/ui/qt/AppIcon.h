// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <functional>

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

// The icon drawn at size x size, handed to take a strip of rows at a time, top to bottom, in the
// straight (not premultiplied) ARGB format: each strip holds the rows of the whole picture at
// that size, pixel for pixel, while the whole picture is never held at once.
void ForEachAppIconStrip(int size, int rows, const std::function<void(const QImage&)>& take);

}  // namespace karu::qt
