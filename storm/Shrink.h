// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

#include "StormEvent.h"

namespace karu::storm {

// The shortest list found by taking out runs of events, long runs first, while `fails` still
// holds; `events` must fail to begin with. Every event that stays is needed: taking out any one of
// them alone makes the failure go away.
std::vector<StormEvent> Shrink(std::vector<StormEvent> events,
                               const std::function<bool(const std::vector<StormEvent>&)>& fails);

}  // namespace karu::storm
