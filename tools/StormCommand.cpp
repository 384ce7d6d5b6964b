// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// storm: random input over the headless game with every invariant checked after every event.
#include <cstdlib>
#include <ostream>
#include <string>

#include "Arguments.h"
#include "Command.h"
#include "Storm.h"

namespace karu::lab {

namespace {
// A chance in [0, 1], read as strtod reads it, with nothing after the number.
std::optional<double> ParseChance(std::string_view text) {
  // The copy gives strtod the terminating null that a string_view may lack.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // For an empty text strtod leaves end on the terminator, which looks like a number read whole,
  // hence the separate test. The negated range also refuses NaN.
  if (copy.empty() || *end != '\0' || !(value >= 0 && value <= 1)) return std::nullopt;
  return value;
}

// Both options must be present, since they are dereferenced untested; RunStorm checks that before
// it calls.
int Replay(const SplitArguments& split, Io& io) {
  const auto seed = ParseNumber<std::uint64_t>(*split.Option("--replay-seed"), 0, UINT64_MAX);
  const auto events = storm::ParseEvents(*split.Option("--replay"));
  // Seed and events are both read before anything runs, so a bad value in either starts no replay.
  if (!seed || !events) return BadArguments(io, "storm", "cannot read the replay");
  const storm::StormResult result = storm::ReplayStorm(*seed, *events);
  if (result.ok) {
    io.out << "storm: replay of ";
    storm::WriteCounts(io.out, result.stats);
    io.out << "; no failure\n";
    return kOk;
  }
  // A failed replay is reported on the normal output, as a good one is; the exit status tells them
  // apart.
  io.out << "storm: replay failed: " << result.check << ": " << result.detail << '\n';
  return kFault;
}
}  // namespace

int RunStorm(Arguments args, Io& io) {
  std::string error;
  const auto split = Split(
      args, {"--events", "--seed", "--pause-chance", "--progress", "--replay-seed", "--replay"},
      error);
  if (!split || !split->positionals.empty()) {
    return BadArguments(io, "storm", split ? "storm takes no positional argument" : error);
  }
  if (split->Option("--replay") || split->Option("--replay-seed")) {
    if (!split->Option("--replay") || !split->Option("--replay-seed")) {
      return BadArguments(io, "storm", "--replay and --replay-seed go together");
    }
    return Replay(*split, io);
  }

  storm::StormOptions options;
  options.out = &io.out;
  if (const auto events = split->Option("--events")) {
    const auto value = ParseNumber<std::uint64_t>(*events, 1, UINT64_MAX);
    if (!value) return BadArguments(io, "storm", "--events takes a whole number from 1");
    options.events = *value;
  }
  const std::optional<std::uint64_t> seed = SeedOption(*split);
  if (!seed) return BadArguments(io, "storm", "--seed takes a whole number");
  options.seed = *seed;
  if (const auto chance = split->Option("--pause-chance")) {
    const auto value = ParseChance(*chance);
    if (!value) return BadArguments(io, "storm", "--pause-chance takes a number from 0 to 1");
    options.pauseChance = *value;
  }
  if (const auto progress = split->Option("--progress")) {
    const auto value = ParseNumber<std::uint64_t>(*progress, 0, UINT64_MAX);
    if (!value) return BadArguments(io, "storm", "--progress takes a whole number");
    options.progressEvery = *value;
  }
  const storm::StormResult result = storm::RunStorm(options);
  // The broken output is reported with the status of a failed write, as for any command.
  if (result.outputLost) return kIoError;
  return result.ok ? kOk : kFault;
}

}  // namespace karu::lab
