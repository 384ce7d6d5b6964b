// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/LiveBoard.h"

#include <cassert>
#include <charconv>

#include "board/Texts.h"

namespace karu {

// Holds the shown position as cells, two count texts and a message, and reports later writes to an
// observer if one is set. Setters change the data first and notify afterwards, so an observer that
// reads back gets the new value. Counts stand apart from the stones: placing or removing one
// leaves them as they are until WriteCount.
LiveBoard::LiveBoard() {
  // The window opens on the opening stones, in the window text and background colours.
  for (const OpeningStone& stone : kOpening) cells_[stone.square] = {true, SideColour(stone.side)};
  message_ = text::kPrompt;
}

LiveBoard::LiveBoard(const LiveBoard& other)
    : cells_(other.cells_),
      lblKuro_(other.lblKuro_),
      lblSiro_(other.lblSiro_),
      message_(other.message_),
      messageBackground_(other.messageBackground_) {}

LiveBoard& LiveBoard::operator=(const LiveBoard& other) {
  cells_ = other.cells_;
  lblKuro_ = other.lblKuro_;
  lblSiro_ = other.lblSiro_;
  message_ = other.message_;
  messageBackground_ = other.messageBackground_;
  // All fields are copied before the first notice, so no observer reads a half-assigned board.
  if (observer_ != nullptr) {
    for (int n : kAllSquares) observer_->SquareChanged(n);
    observer_->CountsChanged();
    observer_->MessageChanged();
  }
  return *this;
}

std::string_view LiveBoard::Caption(int n) const {
  return At(n).stone ? text::kStone : text::kNoStone;
}

void LiveBoard::SetStone(int n, Side side) {
  assert(IsSide(side));
  At(n) = {true, SideColour(side)};
  if (observer_ != nullptr) observer_->SquareChanged(n);
}

void LiveBoard::SetTextColour(int n, Colour colour) {
  At(n).colour = colour;
  if (observer_ != nullptr) observer_->SquareChanged(n);
}

void LiveBoard::Empty(int n) {
  At(n).stone = false;
  if (observer_ != nullptr) observer_->SquareChanged(n);
}

int LiveBoard::ReadCount(Side side) const {
  const std::string& text = CountText(side);
  // Stays 0 if the text does not start with a number; "12" gives 12.
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void LiveBoard::WriteCount(Side side, int value) {
  assert(IsSide(side));
  (side == kBlack ? lblKuro_ : lblSiro_) = std::to_string(value);
  if (observer_ != nullptr) observer_->CountsChanged();
}

void LiveBoard::ShowMessage(std::string_view text) {
  // The background of the previous message stays until the overload with a colour replaces it.
  message_ = text;
  if (observer_ != nullptr) observer_->MessageChanged();
}

void LiveBoard::ShowMessage(std::string_view text, Colour background) {
  message_ = text;
  messageBackground_ = background;
  if (observer_ != nullptr) observer_->MessageChanged();
}

}  // namespace karu
