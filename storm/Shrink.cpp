// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shrink.h"

#include <algorithm>

namespace karu::storm {

// Tries the list without one run of events after another, keeps each cut that still fails, and
// halves the run length when a pass cuts nothing, down to single events.
std::vector<StormEvent> Shrink(std::vector<StormEvent> events,
                               const std::function<bool(const std::vector<StormEvent>&)>& fails) {
  std::size_t run = events.size() / 2;
  if (run == 0) run = 1;
  for (;;) {
    bool shorter = false;
    for (std::size_t at = 0; at < events.size();) {
      std::vector<StormEvent> candidate(events.begin(), events.begin() + at);
      const std::size_t end = std::min(events.size(), at + run);
      candidate.insert(candidate.end(), events.begin() + end, events.end());
      if (fails(candidate)) {
        // `at` stays put, because the events after the cut have moved into its place.
        events = std::move(candidate);
        shorter = true;
      } else {
        at += run;
      }
    }
    if (run == 1 && !shorter) return events;
    if (!shorter || run > events.size()) run = run / 2 > 0 ? run / 2 : 1;
  }
}

}  // namespace karu::storm
