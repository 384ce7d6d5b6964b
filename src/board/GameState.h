// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace karu {

// The shared record through which every procedure of the game talks to the others. A caller
// sets the fields a procedure reads, calls it, and reads the fields it leaves. Every field starts
// at zero.
struct GameState {
  std::int16_t intPos = 0;
  std::int16_t intX = 0;
  std::int16_t intY = 0;
  std::int16_t intDX = 0;
  std::int16_t intDY = 0;
  bool blnBlackCan = false;
  bool blnWhiteCan = false;
  std::int16_t intBlackScore = 0;
  std::int16_t intWhiteScore = 0;
  std::int16_t intMin = 0;
  std::int16_t intBest = 0;
  std::int16_t intTurn = 0;
  std::int16_t intHits = 0;
  std::int16_t intPass = 0;
  std::int16_t intEdgeRisk = 0;
  std::int16_t intEdgeCorner = 0;
  std::int16_t intEdgeTouch = 0;
  bool blnNoMove = false;
  bool blnCheckOnly = false;
  bool blnTrial = false;
  bool blnXDanger = false;
  // Candidate lists by move class 1..8; index 0 is never used.
  std::array<std::string, 9> strCand{};
  // Trial board indexed by square number 11..88: 0 empty, 1 black, 2 white.
  std::array<std::int16_t, 89> intBan{};
  // Hidden item squares 1..3; index 0 is never used.
  std::array<std::int16_t, 4> intItem{};
};

}  // namespace karu
