/*
 * Converts between text rows and a live board, and builds the headless game that tests drive.
 * Characters are indexed from 0 but squares are numbered row * 10 + column, both from 1, so
 * rows[2][4] is square 35. After PlaceRows the written counts may no longer match the stones, so a
 * test that relies on them calls WriteCountsFromBoard next.
 */
#include "support/Positions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace karu::test {

void PlaceRows(LiveBoard& board, const Rows& rows) {
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      const int n = row * 10 + column;
      switch (rows[row - 1].at(column - 1)) {
        case 'X':
          board.SetStone(n, kBlack);
          break;
        case 'O':
          board.SetStone(n, kWhite);
          break;
        // Any character other than 'X' and 'O' empties the square, so a stone left from an earlier
        // position does not survive.
        default:
          board.Empty(n);
      }
    }
  }
}

Rows ReadRows(const LiveBoard& board) {
  Rows rows;
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      const Stone stone = board.Read(row * 10 + column);
      rows[row - 1] += stone == Stone::kBlack ? 'X' : stone == Stone::kWhite ? 'O' : '.';
    }
  }
  return rows;
}

void WriteCountsFromBoard(LiveBoard& board) {
  int black = 0;
  int white = 0;
  for (int n : kAllSquares) {
    if (board.Read(n) == Stone::kBlack) ++black;
    if (board.Read(n) == Stone::kWhite) ++white;
  }
  board.WriteCount(kBlack, black);
  board.WriteCount(kWhite, white);
}

TestRandom::TestRandom(std::vector<double> values)
    : ScriptedRandom(std::move(values), [] {
        // Thrown, so that a loop that keeps drawing ends the test instead of hanging it.
        throw std::runtime_error("the scripted draws ran out");
      }) {}

// The draws are copied into scripted, not moved, because the next initializer still asks whether
// they are empty.
Game::Game(std::vector<double> draws)
    : scripted(draws),
      random(draws.empty() ? static_cast<RandomSource&>(seeded) : scripted),
      form(board, random, clock, pump),
      m(form.Module()) {
  form.Load();
}

void Game::SelectNoItems() {
  for (int item = 1; item <= 3; ++item) form.UserSelectCboItem(item, 0);
}

void Game::StartTwoPlayer() {
  form.UserSelectOptAite(1);
  form.UserClickStart();
}

}  // namespace karu::test
