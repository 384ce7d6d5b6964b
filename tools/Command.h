// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "Input.h"

namespace karu::lab {

// Where a command reads and writes; the exit status is its return value. A command reads its
// input in lines (Input.h) and stops writing once out has gone bad.
struct Io {
  ByteSource& in;
  std::ostream& out;
  std::ostream& err;
  // A progress line is written only to a terminal, never into a file or a pipe.
  bool errIsTerminal = false;
};

// Exit statuses shared by every command.
inline constexpr int kOk = 0;
inline constexpr int kFault = 1;
inline constexpr int kBadInput = 2;
inline constexpr int kOutOfDraws = 3;
// The input could not be read, the output not written, or what had to wait not kept.
inline constexpr int kIoError = 4;

using Arguments = std::span<const std::string_view>;

struct Command {
  std::string_view name;
  // One line per form, without the program name, as the usage text shows it.
  std::string_view synopsis;
  // What it does and prints, indented, for the full usage text.
  std::string_view description;
  int (*run)(Arguments args, Io& io);
};

// Every command of the tool, in the order the usage text lists them.
std::span<const Command> Commands();
const Command* FindCommand(std::string_view name);

// The whole usage text, and a bad-arguments answer: the reason, the command's synopsis and a
// pointer to the full text, on stderr, with status 2.
void WriteUsage(std::ostream& out);
// Runs the command that the first argument names.
int Dispatch(Arguments args, Io& io);
int BadArguments(Io& io, std::string_view command, std::string_view reason);

int RunPerft(Arguments args, Io& io);
int RunChoose(Arguments args, Io& io);
int RunReplay(Arguments args, Io& io);
int RunArena(Arguments args, Io& io);
int RunStorm(Arguments args, Io& io);

}  // namespace karu::lab
