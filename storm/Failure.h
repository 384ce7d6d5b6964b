// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>

namespace karu::storm {

// A broken invariant. The storm throws it from wherever the check runs, deep inside nested
// handlers too: the game under test is thrown away with it, so nothing has to unwind cleanly.
struct Failure {
  // A short stable name of the invariant, so that shrinking keeps to the same fault.
  std::string check;
  std::string detail;
};

[[noreturn]] inline void Fail(std::string check, std::string detail) {
  throw Failure{std::move(check), std::move(detail)};
}

}  // namespace karu::storm
