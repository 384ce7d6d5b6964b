#pragma once

#include "board/Module1.h"

namespace karu {

// The steps levels 4 and 5 take alike for a candidate in intPos.

// Fills the trial board afresh and plays the candidate on it. True when the capture turned a
// stone onto an X-square beside an empty corner, which hands that corner to the opponent.
bool PlayOnTrialBoard(Module1& m);

// Adds to intBlackScore and intWhiteScore one for every empty square of the trial board that
// black, or white, could play. Leaves intPos at 88.
void AddTrialMobility(Module1& m);

}  // namespace karu
