// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

namespace karu {

// One input of a person to the window, as a view or a driver hands it to the form.
struct UserInput {
  enum class Kind : std::uint8_t {
    kSquare,   // a click on square `a`
    kStart,    // the start button
    kRetry,    // the retry button
    kEnd,      // the end button
    kClose,    // the close box
    kOptAite,  // opponent option `a`
    kOptCPU,   // computer side option `a`
    kCboCPU,   // level list entry `a`
    kCboItem,  // kind list of item square `a`, entry `b`
  };
  Kind kind = Kind::kSquare;
  int a = 0;
  int b = 0;
  // For a square click: when the press that began it was made, on the game clock. A click whose
  // time is unknown counts as made when it arrives.
  std::optional<std::int64_t> madeAt;
};

inline UserInput MakeInput(UserInput::Kind kind, int a = 0, int b = 0,
                           std::optional<std::int64_t> madeAt = std::nullopt) {
  return UserInput{kind, a, b, madeAt};
}

}  // namespace karu
