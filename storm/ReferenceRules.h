// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/Position.h"

// The rules once more, written apart from the game's own procedures and in another shape (square
// steps over a bordered grid instead of columns and rows), so that the storm can tell whether the
// game did the right thing.
namespace karu::storm {

// Sides are 1 black and 2 white, as in the game.
using karu::Position;

int CountStones(const Position& position, int side);

bool IsLegal(const Position& position, int side, int n);
// In ascending square order.
std::vector<int> LegalSquares(const Position& position, int side);
// The stone of `side` on a legal square `n`, with every line it closes turned.
Position Play(const Position& position, int side, int n);

// The candidate lists a turn change should leave for `side`: legal squares by move class 1..8,
// each as two-digit square numbers in ascending order; index 0 unused.
std::array<std::string, 9> CandidateLists(const Position& position, int side);
int MoveClass(int n);

// Item squares: the second ring without the X-squares, and the edge without the corners.
bool OnItemRing(int n);
bool OnItemEdge(int n);

// The squares an area item effect of kind 2 (square), 3 (multi) or 4 (cross) recolours after a
// move on n.
std::array<bool, 100> ItemArea(int kind, int n);

}  // namespace karu::storm
