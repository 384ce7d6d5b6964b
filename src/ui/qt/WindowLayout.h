// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/qt/Placement.h"

// Where every control of the window stands, in twips.
namespace karu::qt::layout {

inline constexpr Placement kClient{0, 0, 8385, 6210};

// On the window.
inline constexpr Placement kCmdStart{240, 5400, 2175, 495};
inline constexpr Placement kCmdRetry{3120, 5400, 2175, 495};
inline constexpr Placement kCmdEnd{6000, 5400, 2175, 495};
inline constexpr Placement kFraSettei{5280, 240, 2895, 2775};
inline constexpr Placement kLblNkuro{5280, 3240, 1335, 255};
inline constexpr Placement kLblNsiro{6840, 3240, 1335, 255};
inline constexpr Placement kLblKuro{5280, 3720, 1335, 375};
inline constexpr Placement kLblSiro{6840, 3720, 1335, 375};
inline constexpr Placement kLblMsg{5280, 4320, 2895, 735};

// In fraSettei.
inline constexpr Placement kOptAite[2] = {{240, 360, 1215, 255}, {1560, 360, 1095, 255}};
inline constexpr Placement kFraCom{240, 720, 2535, 735};
// The three labels size themselves to their text; only their corner stays.
inline constexpr Placement kLabel[3] = {
    {480, 1560, 375, 255}, {300, 1920, 570, 240}, {300, 2280, 570, 240}};
inline constexpr Placement kCboItem[3] = {
    {960, 1560, 1695, 360}, {960, 1920, 1695, 360}, {960, 2280, 1695, 360}};

// In fraCom.
inline constexpr Placement kCboCPU{0, 0, 2415, 360};
inline constexpr Placement kOptCPU[2] = {{0, 480, 1215, 255}, {1320, 480, 1215, 255}};

// The squares stand at a pitch of 600 but are 630 wide, so neighbours overlap by 30 and their
// borders fall on one another.
constexpr Placement Masu(int n) {
  const int column = n % 10;
  const int row = n / 10;
  return {240 + (column - 1) * 600, 240 + (row - 1) * 600, 630, 630};
}

}  // namespace karu::qt::layout
