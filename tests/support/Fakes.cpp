// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Fakes.h"

#include <stdexcept>
#include <utility>

namespace karu::test {

TestRandom::TestRandom(std::vector<double> values)
    : ScriptedRandom(std::move(values), [] {
        // Thrown, so that a loop that keeps drawing ends the test instead of hanging it.
        throw std::runtime_error("the scripted draws ran out");
      }) {}

}  // namespace karu::test
