// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <cstring>
#include <iostream>
#include <ostream>
#include <string_view>
#include <vector>

#include "Command.h"
#include "Input.h"
#include "Output.h"

// Runs the command with standard input and output behind the tool's own classes. The flush has to
// come before the check: FileOutput writes when its buffer overflows or is flushed, so a short
// output meets its first write error only there.
int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  karu::lab::FileSource in(STDIN_FILENO);
  karu::lab::FileOutput outFile(STDOUT_FILENO);
  std::ostream out(&outFile);
  karu::lab::Io io{in, out, std::cerr, isatty(STDERR_FILENO) == 1};
  int status = karu::lab::Dispatch(args, io);
  out.flush();
  if (outFile.Error() != 0 || !out) {
    // What was printed is lost, whatever the command found.
    std::cerr << "karunedora-lab: writing standard output: "
              << (outFile.Error() != 0 ? std::strerror(outFile.Error()) : "the stream failed")
              << '\n';
    status = karu::lab::kIoError;
  }
  return status;
}
