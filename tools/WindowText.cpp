// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowText.h"

#include <iomanip>
#include <ostream>

namespace karu::lab {

void WriteWindow(std::ostream& out, Form1& window) {
  const LiveBoard& board = window.Board();
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      // Row 3, column 5 is square 35, the same numbering that the script's click takes.
      const Stone stone = board.Read(row * 10 + column);
      out << (stone == Stone::kBlack ? 'X' : stone == Stone::kWhite ? 'O' : '.');
    }
    out << '\n';
  }
  out << "counts " << board.CountText(kBlack) << ' ' << board.CountText(kWhite) << '\n';
  out << "message " << board.MessageText() << '\n';
  // setw lasts for one value, but the base, case and fill stay set on the stream. They are put
  // back so that the turn line and whatever the caller writes next come out in decimal.
  out << "background 0x" << std::uppercase << std::hex << std::setw(6) << std::setfill('0')
      << board.MessageBackground() << std::dec << std::nouppercase << std::setfill(' ') << '\n';
  out << "names " << window.State().lblNkuro << ' ' << window.State().lblNsiro << '\n';
  const Module1& m = window.Module();
  out << "turn " << m.intTurn << " pass " << m.intPass << '\n';
  out << "---\n";
}

}  // namespace karu::lab
