// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "Command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  karu::lab::Io io{std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1};
  const int status = karu::lab::Dispatch(args, io);
  std::cout.flush();
  return status;
}
