// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "Excerpt.h"
#include "LabRun.h"

namespace karu::lab::test {
namespace {

using namespace std::string_literals;

TEST(LabExcerpt, ControlAndForeignBytesAreEscapedAndTextIsKept) {
  struct Case {
    std::string input;
    const char* shown;
  };
  const Case cases[] = {
      {"Click", R"("Click")"},
      {"", R"("")"},
      {"say \"hi\" \\ there", R"("say \"hi\" \\ there")"},
      {"\x1b[2J\x1b]0;title\x07", R"("\x1B[2J\x1B]0;title\x07")"},
      {"a\0b"s, R"("a\x00b")"},
      {"tab\there\r\n\x7f", R"("tab\x09here\x0D\x0A\x7F")"},
      {"白：ＣＯＭ", R"("白：ＣＯＭ")"},
      {"é", R"("é")"},
      // C1 controls: U+009B is the one-byte form of ESC [.
      {"\xc2\x9b"
       "2J\xc2\x85",
       R"("\xC2\x9B2J\xC2\x85")"},
      {"\xc2\xa0", "\"\xc2\xa0\""},
      // Not UTF-8: stray continuation, cut sequence, overlong slash, surrogate, past U+10FFFF.
      {"\x80\xff", R"("\x80\xFF")"},
      {"\xe7\x99", R"("\xE7\x99")"},
      {"\xc0\xaf", R"("\xC0\xAF")"},
      {"\xed\xa0\x80", R"("\xED\xA0\x80")"},
      {"\xf4\x90\x80\x80", R"("\xF4\x90\x80\x80")"},
      {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
  };
  for (const Case& c : cases) EXPECT_EQ(Quoted(c.input), c.shown) << c.input;
  EXPECT_EQ(Quoted("it's", '\''), R"('it\'s')");
  EXPECT_EQ(Quoted("\"", '\''), R"('"')");
}

TEST(LabExcerpt, LongInputIsCutBeforeACharacterWithItsSize) {
  const std::string word(10 * 1024 * 1024, 'a');
  EXPECT_EQ(Quoted(word), '"' + std::string(kExcerptBytes, 'a') + "\"... (10485760 bytes)");
  EXPECT_EQ(Quoted(word.substr(0, kExcerptBytes)), '"' + std::string(kExcerptBytes, 'a') + '"');
  // Fourteen three-byte characters are 42 bytes: thirteen fit, the fourteenth is not split.
  std::string kanji;
  for (int i = 0; i < 14; ++i) kanji += "白";
  EXPECT_EQ(Quoted(kanji), '"' + kanji.substr(0, 39) + "\"... (42 bytes)");
  // Escapes widen what is shown, but never past four characters a byte.
  const std::string escapes(kExcerptBytes + 1, '\x1b');
  EXPECT_EQ(Quoted(escapes).size(), 2 + 4 * kExcerptBytes + std::string("... (41 bytes)").size());
}

// Every place where the tool shows its input back: the status is that of bad input, and the
// message holds the input escaped and no control byte but its own line ends.
TEST(LabExcerpt, ErrorLinesShowInputEscaped) {
  std::string position(64, '.');
  position.replace(27, 2, "XO");
  position.replace(35, 2, "OX");
  struct Case {
    const char* where;
    std::vector<std::string> args;
    std::string input;
    const char* shown;
  };
  const Case cases[] = {
      {"a command", {"\x1b[2Jperft"}, "", R"(unknown command "\x1B[2Jperft")"},
      {"an option", {"choose", "1", "--\0x"s}, "", R"(unknown option "--\x00x")"},
      {"a script command", {"replay"}, "show\r\n", R"(unknown command "show\x0D")"},
      {"a draw", {"replay"}, "draws 0.5\x1b[31m\n", R"(draw "0.5\x1B[31m" is not)"},
      {"a square",
       {"choose", "1"},
       "\x1b" + position.substr(1) + " 1\n",
       R"(square 11 is '\x1B', not)"},
      {"the side", {"choose", "1"}, position + " \x07\n", R"(the side to move is '\x07', not)"},
      {"a long word", {"replay"}, std::string(60000, '\x1b') + '\n', "\"... (60000 bytes)"},
      {"a line too long",
       {"replay"},
       std::string(1 << 20, '\x1b') + '\n',
       R"(line 1: the line is longer than 65536 bytes: "\x1B\x1B)"},
      {"a position too long",
       {"choose", "1"},
       std::string(1 << 20, '\x1b') + '\n',
       R"(line 1: the line is longer than 65536 bytes: "\x1B\x1B)"},
  };
  for (const Case& c : cases) {
    const LabResult result = RunLab(c.args, c.input);
    EXPECT_EQ(result.status, 2) << c.where;
    EXPECT_NE(result.err.find(c.shown), std::string::npos) << c.where << ": " << result.err;
    EXPECT_LT(result.err.size(), 400u) << c.where;
    for (char byte : result.err) {
      const auto value = static_cast<unsigned char>(byte);
      EXPECT_TRUE(value == '\n' || (value >= 0x20 && value != 0x7F))
          << c.where << ": " << result.err;
    }
  }
}

}  // namespace
}  // namespace karu::lab::test
