// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "board/MoveClasses.h"
#include "com/Computer.h"

namespace karu {

Computer::Pick Computer::PickCandidate(std::string_view list) {
  const int entries = static_cast<int>(CandidateCount(list));
  const int last = entries - 1;
  random_.Randomize();
  const double r = random_.Rnd();
  // Rounded index: halves go to the even neighbour, so both end entries are half as likely.
  int k = static_cast<int>(std::nearbyint(r * last));
  if (k < 0 || k > last) k = 0;
  return {CandidateSquare(list, static_cast<std::size_t>(k)), k};
}

std::string Computer::RemoveCandidate(std::string_view list, int index) {
  std::string shorter(list.substr(0, 2 * static_cast<std::size_t>(index)));
  shorter.append(list.substr(2 * static_cast<std::size_t>(index) + 2));
  return shorter;
}

}  // namespace karu
