// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Command.h"

namespace karu::lab {

// A whole decimal number within [min, max], nothing before or after it: "+1", " 1", "1x" and
// out-of-range values are refused.
template <typename T>
std::optional<T> ParseNumber(std::string_view text, T min, T max) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

struct SplitArguments {
  std::vector<std::string_view> positionals;
  std::map<std::string_view, std::string_view, std::less<>> options;

  std::optional<std::string_view> Option(std::string_view name) const;
};

// Options are "--name value", in any order among the positional words; each may be given once.
// Empty on an unknown or repeated option or a missing value, with the reason in error.
std::optional<SplitArguments> Split(Arguments args, std::initializer_list<std::string_view> known,
                                    std::string& error);

// The --seed option, or a fresh seed from the system when it is absent. Empty when the text is
// not a decimal number.
std::optional<std::uint64_t> SeedOption(const SplitArguments& split);

}  // namespace karu::lab
