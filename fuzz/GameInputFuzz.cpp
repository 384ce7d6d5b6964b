// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A person's input to the game, on the headless window with instant pauses: the input is a list
// of events in the storm's text form ("a0 c1 l4 i1=2 s q34 q43@2 r~ e"): setting and list
// changes, starts, retries, square clicks, ends and closes, each at the top level, delivered
// during a pause ("@k") or made while a pause blocks ("~"). An optional first line of digits is
// the seed the game draws from. Every invariant of the storm is checked after every event; a
// broken one aborts with its report and the events that show it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "Storm.h"
#include "StormEvent.h"

namespace karu::fuzz {

namespace {

// Enough for long games with pauses interrupted many times over, few enough to stay quick.
constexpr std::size_t kMaxEvents = 600;

void TestOneInput(std::string_view text) {
  std::uint64_t seed = 1;
  if (const std::size_t end = text.find('\n');
      end != std::string_view::npos && end > 0 && end <= 19 &&
      text.substr(0, end).find_first_not_of("0123456789") == std::string_view::npos) {
    seed = std::stoull(std::string(text.substr(0, end)));
    text.remove_prefix(end + 1);
  }
  const std::optional<std::vector<storm::StormEvent>> events = storm::ParseEvents(text);
  if (!events || events->size() > kMaxEvents) return;
  const storm::StormResult result = storm::ReplayStorm(seed, *events);
  if (!result.ok) {
    Broken(result.check + ": " + result.detail + "\n  replay seed " +
           std::to_string(result.replaySeed) +
           ", events: " + storm::FormatEvents(result.failingEvents));
  }
}

}  // namespace

}  // namespace karu::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  karu::fuzz::TestOneInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
