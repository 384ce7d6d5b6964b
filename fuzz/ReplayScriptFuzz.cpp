// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The replay command's reader, from the bytes up: the lines it reads are the input's lines as
// getline splits them, each within the line bound or reported as too long; every script line it
// accepts holds only values the window can take; and a script that can be read only once (a
// pipe, read in small pieces) gives the same output and status as one that can be read twice.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Check.h"
#include "Command.h"
#include "Input.h"
#include "ReplayScript.h"
#include "board/Squares.h"

namespace karu::fuzz {

namespace {

using lab::InputLine;
using lab::ScriptLine;

// Bytes that can be read once only, in pieces of at most `piece` bytes, as a pipe gives them.
class PipeSource : public lab::ByteSource {
 public:
  PipeSource(std::string_view text, std::size_t piece) : text_(text), piece_(piece) {}
  std::ptrdiff_t Read(char* buffer, std::size_t size, int& /*error*/) override {
    const std::size_t count = std::min({size, piece_, text_.size() - at_});
    std::copy_n(text_.data() + at_, count, buffer);
    at_ += count;
    return static_cast<std::ptrdiff_t>(count);
  }
  bool Rewind() override { return false; }

 private:
  std::string_view text_;
  std::size_t piece_;
  std::size_t at_ = 0;
};

void CheckReader(lab::ByteSource& source, const std::vector<std::string_view>& expected) {
  lab::LineReader reader(source);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const InputLine line = reader.Next();
    const std::string where =
        "line " + std::to_string(i + 1) + " of " + std::to_string(expected[i].size()) + " bytes";
    Require(line.number == i + 1, where + ": numbered " + std::to_string(line.number));
    if (expected[i].size() > lab::kMaxLineBytes) {
      Require(line.kind == InputLine::Kind::kTooLong, where + ": not reported as too long");
      Require(!line.text.empty() && expected[i].starts_with(line.text),
              where + ": the start kept is not the line's start");
    } else {
      Require(line.kind == InputLine::Kind::kLine, where + ": not read as a line");
      Require(line.text == expected[i], where + ": read with other bytes");
    }
  }
  const InputLine end = reader.Next();
  Require(end.kind == InputLine::Kind::kEnd, "more lines read than the input has");
  Require(end.number == expected.size(), "the end names another last line");
}

void CheckScriptLine(std::string_view text) {
  const ScriptLine line = lab::ParseScriptLine(text);
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  const std::array<int, 3>& v = line.values;
  switch (line.kind) {
    case ScriptLine::Kind::kError:
      Require(!line.error.empty(), "a refused line without a reason");
      return;
    case ScriptLine::Kind::kOpponent:
    case ScriptLine::Kind::kSide:
      Require(within(v[0], 0, 1), "an option index out of its pair");
      break;
    case ScriptLine::Kind::kLevel:
      Require(within(v[0], 0, 4), "a level index out of the list");
      break;
    case ScriptLine::Kind::kItems:
      Require(within(v[0], 0, 6) && within(v[1], 0, 6) && within(v[2], 0, 6),
              "an item kind index out of the list");
      break;
    case ScriptLine::Kind::kClick:
      Require(IsSquare(v[0]), "a click on no square: " + std::to_string(v[0]));
      break;
    case ScriptLine::Kind::kDraws:
      Require(!line.draws.empty(), "a draws line without draws");
      for (double draw : line.draws) {
        Require(std::isfinite(draw) && draw >= 0.0 && draw < 1.0, "a draw out of [0, 1)");
      }
      break;
    case ScriptLine::Kind::kSkip:
      Require(text.find_first_not_of(" \t") == std::string_view::npos || text.front() == '#',
              "a line with a command skipped");
      break;
    case ScriptLine::Kind::kStart:
    case ScriptLine::Kind::kRetry:
    case ScriptLine::Kind::kShow:
      break;
  }
  Require(line.error.empty(), "an accepted line with a reason to refuse it");
}

struct Run {
  int status = 0;
  std::string out;
  std::string err;
};

Run Replay(lab::ByteSource& source) {
  std::ostringstream out;
  std::ostringstream err;
  lab::Io io{source, out, err};
  const std::string_view args[] = {"--seed", "31"};
  Run run;
  run.status = lab::RunReplay(args, io);
  run.out = out.str();
  run.err = err.str();
  return run;
}

void TestOneInput(const std::string& bytes) {
  const std::vector<std::string_view> lines = Lines(bytes);
  // Pieces of a size the input picks, so that line ends fall anywhere within a read.
  const std::size_t piece = 1 + bytes.size() % 509;

  lab::StringSource whole(bytes);
  CheckReader(whole, lines);
  PipeSource pipe(bytes, piece);
  CheckReader(pipe, lines);
  for (std::string_view line : lines) {
    if (line.size() <= lab::kMaxLineBytes) CheckScriptLine(line);
  }

  lab::StringSource file(bytes);
  const Run fromFile = Replay(file);
  PipeSource once(bytes, piece);
  const Run fromPipe = Replay(once);
  Require(fromFile.status == fromPipe.status,
          "the status depends on whether the script is read "
          "twice: " +
              std::to_string(fromFile.status) + " from a file, " + std::to_string(fromPipe.status) +
              " from a pipe");
  Require(fromFile.out == fromPipe.out, "the output depends on whether the script is read twice");
  Require(fromFile.err == fromPipe.err, "the errors depend on whether the script is read twice");
}

}  // namespace

}  // namespace karu::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  karu::fuzz::TestOneInput(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
