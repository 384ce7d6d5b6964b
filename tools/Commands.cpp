// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of commands and the usage text built from it.
#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "Command.h"
#include "Excerpt.h"
#include "Input.h"
#include "Ranges.h"

namespace karu::lab {

namespace {

constexpr std::array kCommands = {
    Command{"perft", "perft DEPTH",
            R"(  Prints "depth D: N" for D = 1..DEPTH (1-60): the number of move sequences of
  length D from the opening position. Every move is a square click; a pass is a move of its
  own; a game ended by two passes has no further moves.
)",
            RunPerft},
    Command{"choose", "choose LEVEL [--seed S]",
            R"(  Reads positions from stdin, one a line: 64 characters for squares 11 to 88 row by
  row ('.' empty, 'X' black, 'O' white), a space, and the side to move (1 or 2). Prints the
  square the computer chooses at LEVEL ({levels}; levels {fall-backs} fall back to level 2), or "pass" when
  the side has no legal square: one line per position. One seeded random source serves the
  whole input. A bad line gets "error: line N: ..." on stderr and no answer; the status is
  then 2.
)",
            RunChoose},
    Command{"replay", "replay [--seed S] [--hold MIB]",
            R"(  Reads a game script from stdin and runs it against the window as it opens, with
  instant pauses. One command a line, words separated by single spaces; blank lines and lines
  starting with '#' are skipped:
    set opponent com|2p        set side black|white   (the computer's side)
    set level N   ({levels})        set items A B C        (kind list indices {kinds})
    draws R1 R2 ...            values in [0, 1) for a scripted random source
    start   retry   click N    the buttons and a square click (N 11-88)
    show                       prints the window: 8 board lines, "counts B W",
                               "message TEXT", "background 0xBBGGRR", "names BLACK WHITE",
                               "turn T pass P", then "---"
  A script with any draws line takes every draw from them, in order; a draw asked for when none
  is left ends the run with "error: line N: out of draws" and status 3. Without draws lines the
  seeded source is used. A bad line gets "error: line N: ..." on stderr, is skipped, and the
  status is 2 at the end. A script that cannot be read twice (a pipe) has its output held back
  from its first draw until the whole script is read, in a temporary file ($TMPDIR, else /tmp)
  when it is long: at most MIB mebibytes (default 1024). Past that, or when the temporary file
  cannot be written, the run ends at once with one message and status 4.
)",
            RunReplay},
    Command{"arena", "arena --black L --white L [--games N] [--items A,B,C] [--seed S] [--jobs J]",
            R"(  Plays N games (default 1000) of level L against level L through the game's own
  flow with instant pauses: the computer of the flow plays black, the tool plays white's
  choices through the square click. Items are kind list indices {kinds} (default 1,2,3). Games are
  shared among J threads (default: the machine's cores); each game's random source is seeded
  from S and the game's number only, so the results do not depend on J. A progress line goes
  to stderr when it is a terminal. Prints one "key: value" line each:
    games, black level, white level, items, seed,
    black wins, white wins, draws, mean black count, mean white count,
    level L choices                   (for each level in play: choices made, both sides)
    level L choice median us          (microseconds per choice, to within 0.4 %)
    level L choice max us             (exact)
    jobs, seconds, games per second
  With the same --seed every line is the same from run to run and for any --jobs, except the
  timing lines (choice median and max, seconds, games per second) and the jobs line.
)",
            RunArena},
    Command{"storm",
            "storm [--events N] [--seed S] [--pause-chance P] [--progress N] "
            "[--replay-seed R --replay EVENTS]",
            R"(  Plays N random events (default 100000) into the headless game: random settings,
  clicks on any square, start, retry, end, also delivered during the pauses with chance P
  (default 0.012), with every invariant of the game checked after every event. Prints one
  summary line, or the failure with the seed, the failing window's replay seed and the shortest
  event list that shows it; status 1 then. --progress N prints a line every N events.
  --replay-seed with --replay plays such an event list again.
)",
            RunStorm},
};

// The description with the ranges the tables give in place of {levels}, {fall-backs} and {kinds}.
std::string WithRanges(std::string_view description) {
  const std::array<std::pair<std::string_view, std::string>, 3> ranges = {
      std::pair<std::string_view, std::string>{"{levels}", LevelSpan("-")},
      {"{fall-backs}", FallBackSpan()},
      {"{kinds}", ItemKindSpan("-")}};
  std::string text(description);
  for (const auto& [token, range] : ranges) {
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at)) {
      text.replace(at, token.size(), range);
      at += range.size();
    }
  }
  return text;
}

}  // namespace

// The span refers to the table itself, which lives as long as the program, so callers may keep it
// or pointers into it.
std::span<const Command> Commands() { return kCommands; }

// Compares whole names with case, so "Arena" or "are" finds nothing. The result is null for an
// unknown name, and also for the empty name that Dispatch passes to BadArguments when no command
// applies.
const Command* FindCommand(std::string_view name) {
  const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                  [name](const Command& command) { return command.name == name; });
  return found == kCommands.end() ? nullptr : &*found;
}

void WriteUsage(std::ostream& out) {
  out << "usage: karunedora-lab COMMAND [ARGUMENTS]\n"
         "The engine of カルネドラ without its window. Numbers are decimal; with --seed every\n"
         "output is repeatable. Input is read in lines of at most "
      << kMaxLineBytes
      << " bytes; a longer line\n"
         "is a bad line. Exit status: 0 done, 1 the engine contradicted itself, 2 bad arguments\n"
         "or input, 3 a script ran out of draws, 4 the input could not be read, the output\n"
         "could not be written or held back (with a message on stderr).\n\n";
  for (const Command& command : kCommands) {
    out << "karunedora-lab " << command.synopsis << '\n' << WithRanges(command.description) << '\n';
  }
  out << "karunedora-lab help\n  Prints this text.\n";
}

int Dispatch(Arguments args, Io& io) {
  // Has to come first, because reading args[0] of an empty span is undefined.
  if (args.empty()) return BadArguments(io, "", "no command given");
  // Help that was asked for goes to the normal output with status 0, while the usage hints after a
  // mistake go to the error stream with status 2.
  if (args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
    WriteUsage(io.out);
    return kOk;
  }
  const Command* command = FindCommand(args[0]);
  if (command == nullptr) {
    return BadArguments(io, "", "unknown command " + Quoted(args[0]));
  }
  // The command sees only its own arguments: "arena --black 3" becomes "--black 3", and a command
  // given alone gets an empty span.
  return command->run(args.subspan(1), io);
}

// Returns the status rather than ending the program, so a caller can write the answer and leave in
// a single return statement.
int BadArguments(Io& io, std::string_view command, std::string_view reason) {
  io.err << "karunedora-lab: " << reason << '\n';
  // With an empty or unknown name there is no synopsis to show, and the answer is just the reason
  // and the pointer to the full text.
  if (const Command* found = FindCommand(command)) {
    io.err << "usage: karunedora-lab " << found->synopsis << '\n';
  }
  io.err << "Run \"karunedora-lab help\" for the full usage.\n";
  return kBadInput;
}

}  // namespace karu::lab
