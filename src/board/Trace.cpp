// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Trace.h"

#include <cstdio>
#include <cstdlib>

namespace karu::trace {

// Writes trace lines to standard error; Enabled reads KARU_TRACE once and keeps the answer, and
// Line does not ask it.
bool Enabled() {
  static const bool enabled = [] {
    const char* value = std::getenv("KARU_TRACE");
    return value != nullptr && *value != '\0';
  }();
  return enabled;
}

void Line(std::int64_t ms, std::string_view what) {
  // A string_view need not end in a null, so the length bounds the print.
  std::fprintf(stderr, "karunedora trace %lld %.*s\n", static_cast<long long>(ms),
               static_cast<int>(what.size()), what.data());
  std::fflush(stderr);
}

}  // namespace karu::trace
