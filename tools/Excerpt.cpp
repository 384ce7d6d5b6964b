// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Excerpt.h"

namespace karu::lab {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the printable UTF-8 character that text starts with; 0 for a byte that starts
// none (a stray continuation, an overlong form, a surrogate, a cut sequence) and for the C1
// controls U+0080 to U+009F, which some terminals obey as they obey ESC.
std::size_t PrintableCharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    if (lead == 0xC2) low = 0xA0;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  const auto second = static_cast<unsigned char>(text[1]);
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 0;
  }
  return length;
}

// The quoted excerpt; `at` ends as the count of input bytes it shows.
std::string Excerpt(std::string_view input, char quote, std::size_t& at) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown(1, quote);
  at = 0;
  while (at < input.size() && at < kExcerptBytes) {
    const auto byte = static_cast<unsigned char>(input[at]);
    if (byte == static_cast<unsigned char>(quote) || byte == '\\') {
      shown += '\\';
      shown += input[at++];
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += input[at++];
    } else if (const std::size_t length = PrintableCharacterLength(input.substr(at))) {
      if (at + length > kExcerptBytes) break;
      shown += input.substr(at, length);
      at += length;
    } else {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
      ++at;
    }
  }
  shown += quote;
  return shown;
}

}  // namespace

std::string Quoted(std::string_view input, char quote) {
  std::size_t at = 0;
  std::string shown = Excerpt(input, quote, at);
  if (at < input.size()) shown += "... (" + std::to_string(input.size()) + " bytes)";
  return shown;
}

std::string QuotedStart(std::string_view start) {
  std::size_t at = 0;
  return Excerpt(start, '"', at) + "...";
}

}  // namespace karu::lab
