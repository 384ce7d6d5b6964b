// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace karu::trace {

// What the game did and when, on its own clock: one line "karunedora trace MS WHAT" on standard
// error for each input taken, each square click the rules drop and why, each pause begun and
// ended, the item squares drawn and the end, while the environment sets KARU_TRACE. The end-to-end
// tests read it to tell where an input landed, whatever the load of the machine; without the
// variable nothing is written.
bool Enabled();
void Line(std::int64_t ms, std::string_view what);

}  // namespace karu::trace
