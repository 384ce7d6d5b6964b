// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplayScript.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "Arguments.h"
#include "Excerpt.h"
#include "Ranges.h"
#include "board/Squares.h"

namespace karu::lab {

namespace {

using Kind = ScriptLine::Kind;

// A refused line comes back as a value of kind kError, so RunReplay can print its text after the
// line number and go on with the next line.
ScriptLine Error(std::string text) {
  ScriptLine line;
  line.kind = Kind::kError;
  line.error = std::move(text);
  return line;
}

// Values left out are 0: {1} fills only the first of the three.
ScriptLine Line(Kind kind, std::array<int, 3> values = {}) {
  ScriptLine line;
  line.kind = kind;
  line.values = values;
  return line;
}

// Splits at each single space and keeps empty words, so two spaces in a row leave an empty word
// between them for ParseScriptLine to refuse. The views point into text and must not outlive it.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t start = 0;;) {
    const std::size_t space = text.find(' ', start);
    // For the last word space is npos; the count is then at least the length left, and substr
    // stops at the end.
    words.push_back(text.substr(start, space - start));
    if (space == std::string_view::npos) return words;
    start = space + 1;
  }
}

// As strtod reads it, the whole word, in [0, 1).
std::optional<double> ParseDraw(std::string_view word) {
  // strtod needs a terminating null, which a string_view does not promise.
  const std::string text(word);
  // strtod would skip leading white space; a word has none.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return std::nullopt;
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would be
  // taken for this word's.
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  // A range error below 1 is an underflow: a draw as tiny as 4.9e-324 or 1e-400 is the nearest
  // double (a denormal or 0), as much a draw in [0, 1) as 0 is, unless it was written negative.
  if (errno == ERANGE && std::signbit(value)) return std::nullopt;
  // Negated so that NaN, which fails every comparison, is refused too; an overflow reads as
  // infinity and fails the upper bound.
  if (!(value >= 0.0 && value < 1.0)) return std::nullopt;
  return value;
}

ScriptLine ParseSet(const std::vector<std::string_view>& words) {
  const std::string_view what = words.size() > 1 ? words[1] : std::string_view();
  if (what == "opponent" && words.size() == 3) {
    if (words[2] == "com") return Line(Kind::kOpponent, {0});
    if (words[2] == "2p") return Line(Kind::kOpponent, {1});
    return Error("the opponent is com or 2p");
  }
  if (what == "side" && words.size() == 3) {
    if (words[2] == "black") return Line(Kind::kSide, {0});
    if (words[2] == "white") return Line(Kind::kSide, {1});
    return Error("the side is black or white");
  }
  if (what == "level" && words.size() == 3) {
    const std::optional<int> level = ParseNumber(words[2], 1, kTopLevel);
    if (!level) return Error("the level is a number from " + LevelSpan(" to "));
    return Line(Kind::kLevel, {*level - 1});
  }
  if (what == "items" && words.size() == 5) {
    std::array<int, 3> kinds{};
    for (int i = 0; i < 3; ++i) {
      const std::optional<int> kind = ParseNumber(words[2 + i], 0, kTopItemKind);
      if (!kind) return Error("an item kind is a list index from " + ItemKindSpan(" to "));
      kinds[i] = *kind;
    }
    return Line(Kind::kItems, kinds);
  }
  return Error(
      "expected \"set opponent com|2p\", \"set side black|white\", \"set level N\" or "
      "\"set items A B C\"");
}

}  // namespace

// An empty line is caught by the first test, before front() would read a character that is not
// there. Only a '#' in the first column starts a comment: " # note" is refused for its empty first
// word.
ScriptLine ParseScriptLine(std::string_view text) {
  if (text.find_first_not_of(" \t") == std::string_view::npos || text.front() == '#') {
    return Line(Kind::kSkip);
  }
  const std::vector<std::string_view> words = Words(text);
  for (std::string_view word : words) {
    if (word.empty()) return Error("words are separated by single spaces");
  }
  const std::string_view command = words[0];
  if (command == "set") return ParseSet(words);
  if (command == "draws") {
    if (words.size() == 1) return Error("draws needs at least one value");
    // One bad value refuses the whole line, so none of its draws reach the queue and IsDrawsLine
    // does not count it as a draws line.
    ScriptLine line = Line(Kind::kDraws);
    for (std::size_t i = 1; i < words.size(); ++i) {
      const std::optional<double> value = ParseDraw(words[i]);
      if (!value) return Error("draw " + Quoted(words[i]) + " is not a number in [0, 1)");
      line.draws.push_back(*value);
    }
    return line;
  }
  if (command == "click") {
    const std::optional<int> square =
        words.size() == 2 ? ParseNumber(words[1], 11, 88) : std::nullopt;
    // The range alone would let 19 or 20 through. The optional is tested first because IsSquare
    // needs its value.
    if (!square || !IsSquare(*square)) {
      return Error("click takes a square number 11-88 with both digits 1-8");
    }
    return Line(Kind::kClick, {*square});
  }
  const bool single = words.size() == 1;
  if (command == "start" && single) return Line(Kind::kStart);
  if (command == "retry" && single) return Line(Kind::kRetry);
  if (command == "show" && single) return Line(Kind::kShow);
  // The correct forms have returned above, so only a command with extra words gets here.
  if (command == "start" || command == "retry" || command == "show") {
    return Error(std::string(command) + " takes no value");
  }
  return Error("unknown command " + Quoted(command));
}

}  // namespace karu::lab
