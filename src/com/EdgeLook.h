// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/Module1.h"

namespace karu {

// The two looks along the edge an edge candidate in intPos lies on: up and down in columns 1 and
// 8, left and right in rows 1 and 8. Sets intX and intY; the caller clears the counters it reads.
void LookBothWaysAlongEdge(Module1& m);

}  // namespace karu
