// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace karu {

// The window's controls as the logic sees them, beyond the board: the settings it reads when it
// needs them, the few controls the reset writes, and the square click through which the computer
// plays its move. The window implements it; lower layers never include the window.
class Controls {
 public:
  virtual ~Controls() = default;

  virtual bool FraSetteiEnabled() const = 0;
  virtual void SetFraSetteiEnabled(bool enabled) = 0;
  virtual void SetCmdStartEnabled(bool enabled) = 0;
  virtual void SetNames(std::string_view black, std::string_view white) = 0;

  // Option values: optAite(0) "1ＰｖｓＣＯＭ", optAite(1) "1Ｐｖｓ2Ｐ", optCPU(0) computer black,
  // optCPU(1) computer white.
  virtual bool OptAite(int index) const = 0;
  virtual bool OptCPU(int index) const = 0;
  // List indices: cboCPU, and cboItem1..cboItem3 by item square 1..3.
  virtual int CboCPUIndex() const = 0;
  virtual int CboItemIndex(int item) const = 0;

  // The click handler of square n, exactly as a click on its label runs it.
  virtual void LblMasuClick(std::int16_t n) = 0;
};

}  // namespace karu
