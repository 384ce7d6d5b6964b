// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// replay [--seed S]: a game script run against the window as it opens, with instant pauses.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "Arguments.h"
#include "Command.h"
#include "ReplayScript.h"
#include "WindowText.h"
#include "ui/HeadlessWindow.h"

namespace karu::lab {

namespace {

using Kind = ScriptLine::Kind;

// Raised by the scripted source when the game asks for a draw that the script has not given; it
// unwinds the move in progress, and the run ends there.
struct OutOfDraws {};

void RunLine(const ScriptLine& line, HeadlessWindow& game, ScriptedRandom& draws,
             std::ostream& out) {
  Form1& form = game.form;
  switch (line.kind) {
    case Kind::kSkip:
    case Kind::kError:
      break;
    case Kind::kOpponent:
      form.UserSelectOptAite(line.values[0]);
      break;
    case Kind::kSide:
      form.UserSelectOptCPU(line.values[0]);
      break;
    case Kind::kLevel:
      form.UserSelectCboCPU(line.values[0]);
      break;
    case Kind::kItems:
      for (int item = 1; item <= 3; ++item) form.UserSelectCboItem(item, line.values[item - 1]);
      break;
    case Kind::kDraws:
      for (double value : line.draws) draws.Append(value);
      break;
    case Kind::kStart:
      form.UserClickStart();
      break;
    case Kind::kRetry:
      form.UserClickRetry();
      break;
    case Kind::kClick:
      form.LblMasuClick(static_cast<std::int16_t>(line.values[0]));
      break;
    case Kind::kShow:
      WriteWindow(out, form);
      break;
  }
}

}  // namespace

int RunReplay(Arguments args, Io& io) {
  std::string error;
  const std::optional<SplitArguments> split = Split(args, {"--seed"}, error);
  if (!split) return BadArguments(io, "replay", error);
  if (!split->positionals.empty()) {
    return BadArguments(io, "replay", "replay reads its script from standard input");
  }
  const std::optional<std::uint64_t> seed = SeedOption(*split);
  if (!seed) return BadArguments(io, "replay", "the seed must be a decimal number");

  std::vector<ScriptLine> script;
  bool scripted = false;
  for (std::string text; std::getline(io.in, text);) {
    script.push_back(ParseScriptLine(text));
    scripted = scripted || script.back().kind == Kind::kDraws;
  }

  SeededRandom seeded(*seed);
  ScriptedRandom draws({}, [] { throw OutOfDraws{}; });
  HeadlessWindow game(scripted ? static_cast<RandomSource&>(draws) : seeded);

  int status = kOk;
  std::size_t running = 0;
  try {
    game.form.Load();
    for (; running < script.size(); ++running) {
      const ScriptLine& line = script[running];
      if (line.kind == Kind::kError) {
        io.err << "error: line " << running + 1 << ": " << line.error << '\n';
        status = kBadInput;
      }
      RunLine(line, game, draws, io.out);
    }
  } catch (const OutOfDraws&) {
    io.out.flush();
    io.err << "error: line " << running + 1 << ": out of draws\n";
    return kOutOfDraws;
  }
  return status;
}

}  // namespace karu::lab
