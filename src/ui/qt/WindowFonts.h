// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace karu::qt {

enum class Face { kGothic, kMincho };

// The named face where the system has it, else its metric twin, else any Japanese face. The size
// is given in points at 96 dots per inch and set in pixels, so the fixed layout does not depend
// on the screen's font resolution.
QFont WindowFont(Face face, double points, bool bold = false, bool italic = false);

}  // namespace karu::qt
