// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>

#include "ui/Form1.h"

namespace karu::lab {

// The window as text: the board as 8 lines of 8 characters, row 1 first ('.' empty, 'X' black,
// 'O' white), "counts B W", "message TEXT", "background 0xBBGGRR", "names BLACK WHITE",
// "turn T pass P", then "---".
void WriteWindow(std::ostream& out, Form1& window);

}  // namespace karu::lab
