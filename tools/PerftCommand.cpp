// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// perft DEPTH: the number of move sequences of each length from the opening position.
#include <ostream>
#include <string>

#include "Arguments.h"
#include "Command.h"
#include "Perft.h"

namespace karu::lab {

namespace {
constexpr int kMaxDepth = 60;
}  // namespace

int RunPerft(Arguments args, Io& io) {
  if (args.size() != 1) return BadArguments(io, "perft", "perft takes one depth");
  const std::optional<int> depth = ParseNumber(args[0], 1, kMaxDepth);
  if (!depth) {
    return BadArguments(io, "perft",
                        "the depth must be a whole number from 1 to " + std::to_string(kMaxDepth));
  }
  Perft perft(*depth);
  for (int d = 1; d <= *depth; ++d) {
    const std::uint64_t count = perft.Count(d);
    if (perft.Refused() != 0) {
      io.err << "error: square " << perft.Refused()
             << " is in the candidate lists, but the square click refused it\n";
      return kFault;
    }
    // Each depth as soon as it is known: the deep ones take a while.
    io.out << "depth " << d << ": " << count << '\n' << std::flush;
    // The deeper depths would be lost as well.
    if (!io.out) return kIoError;
  }
  return kOk;
}

}  // namespace karu::lab
