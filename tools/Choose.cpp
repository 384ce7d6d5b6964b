// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// choose LEVEL [--seed S]: the square the computer chooses in each position of the input.
#include <ostream>
#include <string>

#include "Arguments.h"
#include "Command.h"
#include "Input.h"
#include "PositionLine.h"
#include "Ranges.h"
#include "board/Position.h"
#include "ui/HeadlessWindow.h"

namespace karu::lab {

int RunChoose(Arguments args, Io& io) {
  std::string error;
  const std::optional<SplitArguments> split = Split(args, {"--seed"}, error);
  if (!split) return BadArguments(io, "choose", error);
  if (split->positionals.size() != 1) return BadArguments(io, "choose", "choose takes one level");
  const std::optional<int> level = ParseNumber(split->positionals[0], 1, kTopLevel);
  if (!level) return BadArguments(io, "choose", "the level must be " + LevelSpan(" to "));
  const std::optional<std::uint64_t> seed = SeedOption(*split);
  if (!seed) return BadArguments(io, "choose", "the seed must be a decimal number");

  SeededRandom random(*seed);
  HeadlessWindow game(random);
  game.form.Load();
  Module1& m = game.Module();

  int status = kOk;
  LineReader reader(io.in);
  for (InputLine line = reader.Next(); line.kind != InputLine::Kind::kEnd; line = reader.Next()) {
    if (line.kind == InputLine::Kind::kReadError) {
      io.err << "error: " << ReadErrorMessage(line.error) << '\n';
      return kIoError;
    }
    const std::optional<PositionLine> position =
        line.kind == InputLine::Kind::kLine ? ParsePositionLine(line.text, error) : std::nullopt;
    if (!position) {
      if (line.kind == InputLine::Kind::kTooLong) error = TooLongMessage(line.text);
      io.err << "error: line " << line.number << ": " << error << '\n';
      status = kBadInput;
      continue;
    }
    // Nothing of the previous position carries over into this one.
    static_cast<GameState&>(m) = GameState{};
    SetUpTurn(m.rules, position->position, position->side);
    if (m.intTurn != Code(position->side)) {
      io.out << "pass\n";
    } else {
      m.com.RunLevel(*level - 1);
      io.out << m.intPos << '\n';
    }
    // One answer per question as it comes, so another program can hold a dialogue with the tool.
    if (!io.out.flush()) return kIoError;
  }
  return status;
}

}  // namespace karu::lab
