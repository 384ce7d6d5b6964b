// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/UserInput.h"

namespace karu::storm {

// What a person can do to the window: the form's own inputs.
using EventKind = UserInput::Kind;

// One input of a storm. An event with `skip` of -1 waits until no handler runs. One with `skip` of
// k >= 0 arrives while a pause processes events, k processing calls after the call that delivered
// the event before it (0: that same call, or the first call when the event before it came while
// no handler ran); or as soon as no handler runs, when no such call comes first. One that is
// `blocked` is made during the next blocking wait and arrives only when events are processed
// again, in a pause or once no handler runs; or, when no blocking wait comes first, as soon as no
// handler runs.
struct StormEvent {
  EventKind kind = EventKind::kSquare;
  std::int16_t a = 0;
  std::int16_t b = 0;
  int skip = -1;
  bool blocked = false;

  bool InPause() const { return skip >= 0; }
  bool operator==(const StormEvent&) const = default;
};

// A compact text form, one word an event, for failure reports and for holding a failing list in a
// test: "q35" square 35, "s" start, "r" retry, "e" end, "x" close, "a1" opponent option, "c0"
// computer side, "l4" level, "i2=5" kind list 2 entry 5; "@3" after a word delivers it in a pause,
// "~" makes it during a blocking wait.
std::string FormatEvent(const StormEvent& event);
std::string FormatEvents(const std::vector<StormEvent>& events);
std::optional<std::vector<StormEvent>> ParseEvents(std::string_view text);

}  // namespace karu::storm
