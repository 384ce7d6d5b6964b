// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace karu::lab {

// How much of one piece of input a message shows back.
inline constexpr std::size_t kExcerptBytes = 40;

// Input as a message shows it back, between quotes: the first kExcerptBytes bytes, cut before a
// character rather than inside one, followed by "... (N bytes)" when something was cut.
// Control bytes, bytes that are not UTF-8, the quote and the backslash are escaped (\x1B, \\),
// so that a message can neither drive the terminal nor hide what the input held; printable
// UTF-8, Japanese included, is shown as it is.
std::string Quoted(std::string_view input, char quote = '"');
// The start of input whose length is not known, as Quoted shows it, always followed by "...".
std::string QuotedStart(std::string_view start);

}  // namespace karu::lab
