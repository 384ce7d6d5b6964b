// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "ReferenceRules.h"
#include "board/Squares.h"
#include "ui/Form1.h"

namespace karu::storm {

// What the storm knows of the game a window is running, beyond what the window shows.
struct GameTrack {
  bool running = false;
  int moves = 0;
  int passes = 0;
  bool over = false;
  bool itemsKnown = false;
  std::array<std::int16_t, 4> items{};
};

// Names of the invariants, as failures report them.
namespace check {
inline constexpr const char* kCaption = "caption";
inline constexpr const char* kColour = "colour";
inline constexpr const char* kCountText = "count-text";
inline constexpr const char* kRecount = "recount";
inline constexpr const char* kCandidates = "candidates";
inline constexpr const char* kStoneGone = "stone-gone";
inline constexpr const char* kPassRange = "pass-range";
inline constexpr const char* kTrial = "trial-flag";
inline constexpr const char* kTurn = "turn";
inline constexpr const char* kPreGame = "pre-game";
inline constexpr const char* kSettings = "settings";
inline constexpr const char* kNames = "names";
inline constexpr const char* kItems = "item-squares";
inline constexpr const char* kIgnored = "ignored-click";
inline constexpr const char* kMove = "move";
inline constexpr const char* kEffect = "item-effect";
inline constexpr const char* kMessage = "message";
inline constexpr const char* kComputer = "computer";
inline constexpr const char* kAbandoned = "abandoned";
inline constexpr const char* kEnd = "end";
inline constexpr const char* kLength = "game-length";
inline constexpr const char* kHang = "hang";
inline constexpr const char* kOutside = "outside-handler";
inline constexpr const char* kDropped = "click-in-pause";
inline constexpr const char* kNesting = "nesting";
}  // namespace check

// Holds at every moment any code of the window can be seen from outside: valid captions, stone
// colours and count texts, the pass counter in range, the trial flag down, coherent settings.
void CheckAlways(const Form1& form);
// The window as the reset leaves it, which nothing may change before the next start.
void CheckPreGame(const Form1& form);
// A running game between moves: the counts, candidate lists, pass state and message all agree
// with the position. At top level, after every chain of computer moves, a person is to move
// unless the game is over.
void CheckRunning(const Form1& form, GameTrack& track, bool topLevel);

std::pair<std::string, Colour> TurnMessage(int side, bool afterPass);
std::pair<std::string, Colour> ResultMessage(const Position& position);
// The side the computer plays in the running game, 0 when two people play.
int ComputerSide(const Form1& form);

}  // namespace karu::storm
