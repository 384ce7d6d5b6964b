// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine tool's arguments, one a line of the input: the split into options and positional
// words, the decimal numbers and the seed agree with what the usage text says of them, and the
// command line as a whole is either run or refused with a reason and status 2. Commands are run
// only where their work stays small (few games, events or plies), so every input is quick.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "Check.h"
#include "Command.h"
#include "Input.h"

namespace karu::fuzz {

namespace {

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    words.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return words;
}

bool Digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The value of a run of digits, or none beyond `limit`.
std::optional<std::uint64_t> DigitsValue(std::string_view digits, std::uint64_t limit) {
  std::uint64_t value = 0;
  for (char digit : digits) {
    const auto d = static_cast<std::uint64_t>(digit - '0');
    if (d > limit || value > (limit - d) / 10) return std::nullopt;
    value = value * 10 + d;
  }
  return value;
}

void CheckNumbers(std::string_view word) {
  const bool negative = word.starts_with('-');
  const std::string_view digits = negative ? word.substr(1) : word;
  // Within [-1000, 1000]: an optional minus and digits, nothing else.
  std::optional<int> expected;
  if (Digits(digits)) {
    const std::optional<std::uint64_t> value = DigitsValue(digits, 1000);
    if (value) expected = negative ? -static_cast<int>(*value) : static_cast<int>(*value);
  }
  Require(lab::ParseNumber(word, -1000, 1000) == expected, "ParseNumber disagrees on a number");

  std::optional<std::uint64_t> seed;
  if (!negative && Digits(word)) {
    seed = DigitsValue(word, std::numeric_limits<std::uint64_t>::max());
  }
  Require(
      lab::ParseNumber<std::uint64_t>(word, 0, std::numeric_limits<std::uint64_t>::max()) == seed,
      "ParseNumber disagrees on a seed");
}

void CheckSplit(const std::vector<std::string_view>& words) {
  const std::initializer_list<std::string_view> known = {"--seed", "--games", "--events"};
  std::string error;
  const std::optional<lab::SplitArguments> split = lab::Split(words, known, error);
  // What the usage text says: "--name value" for a known name, each once, anywhere.
  lab::SplitArguments expected;
  std::string reason;
  for (std::size_t i = 0; i < words.size() && reason.empty(); ++i) {
    if (!words[i].starts_with("--")) {
      expected.positionals.push_back(words[i]);
    } else if (std::find(known.begin(), known.end(), words[i]) == known.end()) {
      reason = "unknown";
    } else if (i + 1 == words.size()) {
      reason = "no value";
    } else if (!expected.options.emplace(words[i], words[i + 1]).second) {
      reason = "twice";
    } else {
      ++i;
    }
  }
  if (!reason.empty()) {
    Require(!split, "arguments accepted with an option " + reason);
    Require(!error.empty(), "arguments refused without a reason");
    return;
  }
  Require(split.has_value(), "good arguments refused: " + error);
  Require(split->positionals == expected.positionals, "other positional words");
  Require(split->options == expected.options, "other options");
  if (const std::optional<std::string_view> seed = split->Option("--seed")) {
    const std::optional<std::uint64_t> value = lab::SeedOption(*split);
    Require(value == lab::ParseNumber<std::uint64_t>(*seed, 0,
                                                     std::numeric_limits<std::uint64_t>::max()),
            "the seed is not the number given");
  } else {
    Require(lab::SeedOption(*split).has_value(), "no fresh seed without --seed");
  }
}

// The value after `name`, as a small number; none when absent or not one.
std::optional<std::uint64_t> Small(const std::vector<std::string_view>& words,
                                   std::string_view name) {
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (words[i] == name && Digits(words[i + 1])) return DigitsValue(words[i + 1], 1000);
  }
  return std::nullopt;
}

// Whether the command line is one whose run stays short whatever it holds.
bool QuickToRun(const std::vector<std::string_view>& words) {
  if (words.empty()) return true;
  const std::string_view command = words[0];
  if (command == "perft") {
    for (std::string_view word : words) {
      if (Digits(word) && DigitsValue(word, 4) == std::nullopt) return false;
    }
    return true;
  }
  if (command == "arena") {
    const auto games = Small(words, "--games");
    const auto jobs = Small(words, "--jobs");
    return games && *games <= 2 && jobs && *jobs <= 2;
  }
  if (command == "storm") {
    const auto events = Small(words, "--events");
    return events && *events <= 50 && Small(words, "--progress") == std::nullopt;
  }
  return true;
}

void CheckDispatch(const std::vector<std::string_view>& words) {
  lab::StringSource in("");
  std::ostringstream out;
  std::ostringstream err;
  lab::Io io{in, out, err};
  const int status = lab::Dispatch(words, io);
  if (status == lab::kBadInput) {
    Require(out.str().empty(), "refused arguments with output");
    Require(err.str().starts_with("karunedora-lab: "), "refused arguments without a reason");
  } else {
    Require(status == lab::kOk, "status " + std::to_string(status) + ": " + err.str());
    Require(err.str().empty(), "arguments run with an error line: " + err.str());
  }
}

void TestOneInput(const std::string& bytes) {
  const std::vector<std::string_view> words = Words(bytes);
  for (std::string_view word : words) CheckNumbers(word);
  CheckSplit(words);
  if (QuickToRun(words)) CheckDispatch(words);
}

}  // namespace

}  // namespace karu::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  karu::fuzz::TestOneInput(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
