// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "Input.h"
#include "LabRun.h"
#include "Output.h"

namespace karu::lab::test {
namespace {

using Kind = InputLine::Kind;

// Hands out its text a few bytes a read, then fails with `error` if one is given.
class TrickleSource : public ByteSource {
 public:
  TrickleSource(std::string text, std::size_t step, int error = 0)
      : text_(std::move(text)), step_(step), error_(error) {}
  std::ptrdiff_t Read(char* buffer, std::size_t size, int& error) override {
    if (at_ == text_.size() && error_ != 0) {
      error = error_;
      return -1;
    }
    const std::size_t count = std::min({size, step_, text_.size() - at_});
    text_.copy(buffer, count, at_);
    at_ += count;
    return static_cast<std::ptrdiff_t>(count);
  }
  bool Rewind() override { return false; }

 private:
  std::string text_;
  std::size_t step_;
  int error_;
  std::size_t at_ = 0;
};

// What a reader makes of the input: "N:text" for a line, "N:long:START" for one too long,
// "N:error E" for a read error.
std::vector<std::string> Read(ByteSource& source) {
  LineReader reader(source);
  std::vector<std::string> seen;
  for (InputLine line = reader.Next(); line.kind != Kind::kEnd; line = reader.Next()) {
    std::string shown = std::to_string(line.number) + ':';
    if (line.kind == Kind::kReadError) {
      seen.push_back(shown + "error " + std::to_string(line.error));
      break;
    }
    if (line.kind == Kind::kTooLong) shown += "long:";
    seen.push_back(shown + std::string(line.text.substr(0, 8)) +
                   (line.text.size() > 8 ? "+" + std::to_string(line.text.size()) : ""));
  }
  return seen;
}

TEST(LabInput, LinesAreSplitAsGetlineSplitsThemAndLongOnesAreCutShort) {
  const std::string most(kMaxLineBytes, 'a');
  struct Case {
    std::string input;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"1:a"}},
      {"a\n", {"1:a"}},
      {"\n\nb\r\n", {"1:", "2:", "3:b\r"}},
      {most + "\nb", {"1:aaaaaaaa+65536", "2:b"}},
      {most + "a\nb\n", {"1:long:aaaaaaaa+44", "2:b"}},
      {"x" + most + most + most + "\n\nc", {"1:long:xaaaaaaa+44", "2:", "3:c"}},
      {"x\n" + most + most, {"1:x", "2:long:aaaaaaaa+44"}},
  };
  for (const Case& c : cases) {
    // In one read, and in reads that end anywhere, the lines are the same.
    for (const std::size_t step : {std::size_t{1} << 20, std::size_t{1}, std::size_t{7}}) {
      if (step == 1 && c.input.size() > 100000) continue;
      TrickleSource source(c.input, step);
      EXPECT_EQ(Read(source), c.lines) << c.input.size() << " bytes, " << step << " a read";
    }
  }
}

TEST(LabInput, AReadErrorComesAfterTheLinesBeforeIt) {
  TrickleSource source("a\nb\npart", 3, EIO);
  EXPECT_EQ(Read(source),
            (std::vector<std::string>{"1:a", "2:b", "2:error " + std::to_string(EIO)}));
}

TEST(LabInput, ALongLineIsOneBadLineAndTheNextLinesRun) {
  const std::string longLine(kMaxLineBytes + 1, 'x');
  const std::string exact(kMaxLineBytes, 'x');
  const LabResult replay = RunLab({"replay", "--seed", "1"}, longLine + "\n" + exact + "\nshow");
  EXPECT_EQ(replay.status, 2);
  EXPECT_EQ(replay.out, RunLab({"replay", "--seed", "1"}, "show\n").out);
  const std::vector<std::string> errors = Lines(replay.err);
  ASSERT_EQ(errors.size(), 2u) << replay.err;
  EXPECT_EQ(errors[0], "error: line 1: the line is longer than 65536 bytes: \"" +
                           std::string(40, 'x') + "\"...");
  // Within the bound, a line is read whole: the command is unknown, with its full size.
  EXPECT_EQ(errors[1],
            "error: line 2: unknown command \"" + std::string(40, 'x') + "\"... (65536 bytes)");

  std::string position(64, '.');
  position.replace(27, 2, "XO");
  position.replace(35, 2, "OX");
  const LabResult choose = RunLab({"choose", "1"}, longLine + "\n" + position + " 2\n");
  EXPECT_EQ(choose.status, 2);
  EXPECT_EQ(Lines(choose.out).size(), 1u) << choose.out;
  EXPECT_EQ(Lines(choose.err).size(), 1u) << choose.err;
}

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(KARU_LAB_FIXTURES) + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Read once, as from a pipe, a script answers exactly as when it is read twice: whether a draws
// line comes after the first draw is known only at its end.
TEST(LabInput, AScriptReadOnceAnswersAsOneReadTwice) {
  std::string shows;
  for (int i = 0; i < 400; ++i) shows += "show\n";  // about 100 KB held back
  const std::string openings[] = {"set opponent 2p\nstart\n", "start\n"};
  std::vector<std::string> scripts = {
      Fixture("replay-game.txt"),
      Fixture("replay-errors.txt"),
      Fixture("replay-out-of-draws.txt"),
      "draws 0 0 0.5 0\nstart\nshow\n",
      "show\nstart\nclick 34\nshow\ndraws 0.5\nshow\n",
      "show\nbad line\nstart\nbad line\nclick 34\nshow\n",
      "show\nstart\nbad line\nshow\ndraws 1\n",
      "show\nstart\nbad line\nshow\ndraws 0.5\nbad line\n",
  };
  for (const std::string& opening : openings) {
    scripts.push_back("show\n" + opening + shows + "click 34\n" + shows);
    scripts.push_back("show\n" + opening + shows + "click 34\n" + shows + "draws 0.25\n");
  }
  for (const std::string& script : scripts) {
    const LabResult twice = RunLab({"replay", "--seed", "3"}, script);
    const LabResult once = RunLabOnce({"replay", "--seed", "3"}, script);
    EXPECT_EQ(once.status, twice.status) << script.substr(0, 200);
    EXPECT_EQ(once.err, twice.err) << script.substr(0, 200);
    EXPECT_TRUE(once.out == twice.out) << script.substr(0, 200);
  }
  // The long ones did hold back, and a draws line at the end dropped what was held.
  const LabResult dropped = RunLabOnce({"replay", "--seed", "3"}, scripts.back());
  EXPECT_EQ(dropped.status, 3);
  EXPECT_EQ(dropped.err, "error: line 2: out of draws\n");
  EXPECT_EQ(Lines(dropped.out).size(), 14u);
}

TEST(LabInput, DrawsAndHeldOutputBeyondMemoryComeBackInOrder) {
  DrawQueue queue;
  double value = 0;
  std::uint64_t pushed = 0;
  std::uint64_t popped = 0;
  // Pushes run ahead of pops by up to 300000, so that the backlog goes to the file and back.
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 300000; ++i) ASSERT_TRUE(queue.Push(static_cast<double>(pushed++)));
    for (int i = 0; i < 250000; ++i) {
      ASSERT_TRUE(queue.Pop(value));
      ASSERT_EQ(value, static_cast<double>(popped++));
    }
  }
  while (queue.Pop(value)) ASSERT_EQ(value, static_cast<double>(popped++));
  EXPECT_EQ(popped, pushed);
  EXPECT_EQ(queue.Error(), 0);

  HeldOutput held;
  std::ostream into(&held);
  std::string expected;
  for (int i = 0; i < 100000; ++i) {
    const std::string line = std::to_string(i) + '\n';
    into << line;
    expected += line;
  }
  std::ostringstream out;
  EXPECT_TRUE(held.Release(out));
  EXPECT_TRUE(out.str() == expected);
}

}  // namespace
}  // namespace karu::lab::test
