// The storm on its own, for long runs under the sanitizers:
//   karunedora-storm [--events N] [--seed S] [--pause-chance P] [--progress N] [--no-shrink]
//   karunedora-storm --replay-seed R --replay "EVENTS"
// Exit status 0 when no invariant broke, 1 on a failure, 2 on a wrong command line.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

#include "storm/Storm.h"

namespace {

// Reads the command line, then either replays a given list of events from a given seed or runs a
// new storm, and turns the outcome into the exit status. All options are collected before anything
// runs, so their order does not matter and a repeated one keeps its last value. Whole numbers are
// unsigned decimals: a sign, trailing text or an overflow leads to the usage text and status 2.
std::optional<std::uint64_t> Number(const char* text) {
  std::uint64_t value = 0;
  const std::string_view view(text);
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  if (error != std::errc() || end != view.data() + view.size()) return std::nullopt;
  return value;
}

int Usage() {
  std::cerr << "usage: karunedora-storm [--events N] [--seed S] [--pause-chance P] [--progress N]"
               " [--no-shrink]\n"
               "       karunedora-storm --replay-seed R --replay \"EVENTS\"\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  karu::storm::StormOptions options;
  options.out = &std::cout;
  std::optional<std::uint64_t> replaySeed;
  const char* replay = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    // The one option without a value, so it is matched before the check that a value follows.
    if (arg == "--no-shrink") {
      options.shrink = false;
      continue;
    }
    // The next argument is taken as the value even if it starts with dashes.
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    if (arg == "--replay") {
      replay = value;
      continue;
    }
    if (arg == "--pause-chance") {
      char* end = nullptr;
      options.pauseChance = std::strtod(value, &end);
      // When end equals value, no number was read. The range is tested in the positive and then
      // negated so that NaN, which strtod accepts, fails as well.
      if (end == value || *end != '\0' || !(options.pauseChance >= 0 && options.pauseChance <= 1)) {
        return Usage();
      }
      continue;
    }
    const std::optional<std::uint64_t> number = Number(value);
    if (!number) return Usage();
    if (arg == "--events") {
      options.events = *number;
    } else if (arg == "--seed") {
      options.seed = *number;
    } else if (arg == "--progress") {
      options.progressEvery = *number;
    } else if (arg == "--replay-seed") {
      replaySeed = number;
    } else {
      return Usage();
    }
  }

  // The seed is tested for being given, not for its value, so seed 0 works. One of the pair
  // without the other is a wrong command line.
  if (replay != nullptr || replaySeed) {
    if (replay == nullptr || !replaySeed) return Usage();
    const auto events = karu::storm::ParseEvents(replay);
    if (!events) {
      std::cerr << "karunedora-storm: cannot read the events\n";
      return 2;
    }
    // Only the seed and the events go in, so options such as --events have no effect on a replay.
    const karu::storm::StormResult result = karu::storm::ReplayStorm(*replaySeed, *events);
    if (result.ok) {
      std::cout << "storm: replay of " << events->size() << " events: no failure" << std::endl;
      return 0;
    }
    std::cout << "storm: replay FAILED: " << result.check << ": " << result.detail << std::endl;
    return 1;
  }
  return karu::storm::RunStorm(options).ok ? 0 : 1;
}
