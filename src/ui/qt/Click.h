// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>

class QWidget;

namespace karu::qt {

// A click as the window counts one, on a square or on a button the window takes itself: the left
// button pressed on a control and released over that same control.
class Click {
 public:
  // The left button went down on `control`.
  void Press(const QWidget* control) { pressed_ = control; }
  // The control the left button went down on, until it is released; nullptr when none.
  const QWidget* Pressed() const { return pressed_; }
  // The left button came up over `under` (nullptr: over none of the controls): true when that
  // completes a click on the control pressed.
  bool Release(const QWidget* under) {
    const QWidget* pressed = std::exchange(pressed_, nullptr);
    return under != nullptr && under == pressed;
  }

 private:
  const QWidget* pressed_ = nullptr;
};

}  // namespace karu::qt
