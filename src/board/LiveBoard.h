// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "board/Squares.h"

namespace karu {

// Told of every write, so that a view shows exactly what the rules see the moment it changes.
class BoardObserver {
 public:
  virtual ~BoardObserver() = default;
  virtual void SquareChanged(int n) = 0;
  virtual void CountsChanged() = 0;
  virtual void MessageChanged() = 0;
};

// The position as the window shows it: 64 squares (a caption, stone or none, and a text colour),
// the two stone counts as decimal texts, and the message line. The rules reach it only through
// these operations.
class LiveBoard {
 public:
  LiveBoard();
  // A board made as a copy has no observer. Assigning to a board keeps its observer and tells it
  // of every square, both counts and the message, as all of them may have changed.
  LiveBoard(const LiveBoard& other);
  LiveBoard& operator=(const LiveBoard& other);

  void SetObserver(BoardObserver* observer) { observer_ = observer; }

  // Every square argument is a square (IsSquare) and every side a side (IsSide): asserted where
  // NDEBUG is not defined, as in the sanitizer build; the other builds leave the checks out.
  // Caption first: an empty square reads empty whatever its colour.
  Stone Read(int n) const {
    const Cell& cell = At(n);
    if (!cell.stone) return Stone::kEmpty;
    return StoneOf(SideOfColour(cell.colour));
  }
  bool HasStone(int n) const { return At(n).stone; }
  std::string_view Caption(int n) const;
  Colour TextColour(int n) const { return At(n).colour; }

  void SetStone(int n, Side side);
  // Text colour only: a stone takes the side's colour, an empty square stays empty.
  void Recolour(int n, Side side) { SetTextColour(n, SideColour(side)); }
  void SetTextColour(int n, Colour colour);
  // Caption only; the colour of the last stone stays.
  void Empty(int n);

  // Number value of a count's text, read the way a person reads the label.
  int ReadCount(Side side) const;
  void WriteCount(Side side, int value);
  const std::string& CountText(Side side) const { return side == kBlack ? lblKuro_ : lblSiro_; }

  void ShowMessage(std::string_view text);
  void ShowMessage(std::string_view text, Colour background);
  const std::string& MessageText() const { return message_; }
  Colour MessageBackground() const { return messageBackground_; }

 private:
  struct Cell {
    bool stone = false;
    Colour colour = kBlackColour;
  };
  const Cell& At(int n) const {
    assert(IsSquare(n));
    return cells_[static_cast<std::size_t>(n)];
  }
  Cell& At(int n) {
    assert(IsSquare(n));
    return cells_[static_cast<std::size_t>(n)];
  }

  std::array<Cell, 100> cells_{};
  std::string lblKuro_ = "2";
  std::string lblSiro_ = "2";
  std::string message_;
  Colour messageBackground_ = kPromptColour;
  BoardObserver* observer_ = nullptr;
};

}  // namespace karu
