// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Arguments.h"

#include <algorithm>
#include <limits>
#include <random>

#include "Excerpt.h"

namespace karu::lab {

// Sorts a command's argument words into positional words and a map from option name to value,
// which is then searched by name, as SeedOption does for the seed. Both hold views rather than
// copies, so the argument text must outlive the result.
std::optional<std::string_view> SplitArguments::Option(std::string_view name) const {
  const auto found = options.find(name);
  if (found == options.end()) return std::nullopt;
  return found->second;
}

std::optional<SplitArguments> Split(Arguments args, std::initializer_list<std::string_view> known,
                                    std::string& error) {
  SplitArguments split;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view word = args[i];
    if (!word.starts_with("--")) {
      split.positionals.push_back(word);
      continue;
    }
    if (std::find(known.begin(), known.end(), word) == known.end()) {
      error = "unknown option " + Quoted(word);
      return std::nullopt;
    }
    if (i + 1 == args.size()) {
      error = std::string(word) + " needs a value";
      return std::nullopt;
    }
    if (!split.options.emplace(word, args[i + 1]).second) {
      error = std::string(word) + " is given twice";
      return std::nullopt;
    }
    // Steps over the value, which is taken as it stands: in "--seed --jobs" the second word is the
    // seed's text.
    ++i;
  }
  return split;
}

std::optional<std::uint64_t> SeedOption(const SplitArguments& split) {
  const std::optional<std::string_view> text = split.Option("--seed");
  if (!text) {
    std::random_device device;
    // Each draw gives 32 bits, the first for the upper half and the second for the lower; the cast
    // keeps the shift from losing them.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
  }
  return ParseNumber<std::uint64_t>(*text, 0, std::numeric_limits<std::uint64_t>::max());
}

}  // namespace karu::lab
