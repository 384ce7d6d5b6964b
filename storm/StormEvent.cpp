// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StormEvent.h"

#include <charconv>

namespace karu::storm {

namespace {

// Turns storm events into short words and back, so that a list of events can be printed and read
// in again. Writing puts the letter of the kind first, then its numbers, then the delivery suffix;
// reading takes the suffix off the end before it looks at the letter. A text is read whole or not
// at all: one bad word makes the result nullopt. The number helper accepts only a part that is a
// complete decimal int, so "5x", "+5" and an empty part fail.
bool ParseNumber(std::string_view text, int& value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

std::optional<StormEvent> ParseWord(std::string_view word) {
  StormEvent event;
  // The "~" has to come last: in "q35~@3" it stays inside the word, and "35~" then fails as a
  // number.
  if (!word.empty() && word.back() == '~') {
    event.blocked = true;
    word.remove_suffix(1);
  }
  if (const std::size_t at = word.find('@'); at != std::string_view::npos) {
    // The two suffixes exclude each other, so "q35@3~" is refused.
    if (event.blocked) return std::nullopt;
    // A negative skip is refused because -1 stands for an event outside a pause. "q35@0" gives
    // skip 0.
    if (!ParseNumber(word.substr(at + 1), event.skip) || event.skip < 0) return std::nullopt;
    word = word.substr(0, at);
  }
  // Guards word[0]: a lone "~" or "@3" has nothing left at this point.
  if (word.empty()) return std::nullopt;
  const char letter = word[0];
  const std::string_view rest = word.substr(1);
  int a = 0;
  int b = 0;
  switch (letter) {
    case 's':
    case 'r':
    case 'e':
    case 'x':
      if (!rest.empty()) return std::nullopt;
      event.kind = letter == 's'   ? EventKind::kStart
                   : letter == 'r' ? EventKind::kRetry
                   : letter == 'e' ? EventKind::kEnd
                                   : EventKind::kClose;
      return event;
    case 'q':
    case 'a':
    case 'c':
    case 'l':
      // The range keeps the narrowing to int16_t below exact. It is no check of meaning: "q-5"
      // passes.
      if (!ParseNumber(rest, a) || a < -1000 || a > 1000) return std::nullopt;
      event.kind = letter == 'q'   ? EventKind::kSquare
                   : letter == 'a' ? EventKind::kOptAite
                   : letter == 'c' ? EventKind::kOptCPU
                                   : EventKind::kCboCPU;
      event.a = static_cast<std::int16_t>(a);
      return event;
    case 'i': {
      const std::size_t eq = rest.find('=');
      // For "i2=5" the "=" splits the rest into 2 and 5; "i2", "i=5" and "i2=" are all refused.
      if (eq == std::string_view::npos || !ParseNumber(rest.substr(0, eq), a) ||
          !ParseNumber(rest.substr(eq + 1), b) || a < -1000 || a > 1000 || b < -1000 || b > 1000) {
        return std::nullopt;
      }
      event.kind = EventKind::kCboItem;
      event.a = static_cast<std::int16_t>(a);
      event.b = static_cast<std::int16_t>(b);
      return event;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string FormatEvent(const StormEvent& event) {
  std::string word;
  switch (event.kind) {
    case EventKind::kSquare:
      word = "q" + std::to_string(event.a);
      break;
    case EventKind::kStart:
      word = "s";
      break;
    case EventKind::kRetry:
      word = "r";
      break;
    case EventKind::kEnd:
      word = "e";
      break;
    case EventKind::kClose:
      word = "x";
      break;
    case EventKind::kOptAite:
      word = "a" + std::to_string(event.a);
      break;
    case EventKind::kOptCPU:
      word = "c" + std::to_string(event.a);
      break;
    case EventKind::kCboCPU:
      word = "l" + std::to_string(event.a);
      break;
    case EventKind::kCboItem:
      word = "i" + std::to_string(event.a) + "=" + std::to_string(event.b);
      break;
  }
  // Skip 0 is written too, as "@0", since leaving it out would read back as -1.
  if (event.InPause()) word += "@" + std::to_string(event.skip);
  if (event.blocked) word += "~";
  return word;
}

std::string FormatEvents(const std::vector<StormEvent>& events) {
  std::string text;
  for (const StormEvent& event : events) {
    if (!text.empty()) text += ' ';
    text += FormatEvent(event);
  }
  return text;
}

std::optional<std::vector<StormEvent>> ParseEvents(std::string_view text) {
  std::vector<StormEvent> events;
  std::size_t at = 0;
  while (at < text.size()) {
    // Blanks in a row count as one gap, and a text of nothing but blanks gives an empty list, not
    // nullopt.
    if (text[at] == ' ' || text[at] == '\n' || text[at] == '\t') {
      ++at;
      continue;
    }
    // The character here is no blank, so each word has at least one character and the outer loop
    // moves on.
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '\t') ++end;
    const std::optional<StormEvent> event = ParseWord(text.substr(at, end - at));
    if (!event) return std::nullopt;
    events.push_back(*event);
    at = end;
  }
  return events;
}

}  // namespace karu::storm
