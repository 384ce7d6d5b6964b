// Procedures still to come; each moves into a file of its own as it is written.
#include "board/Module1.h"

namespace karu {

void Module1::ComLevel3() { blnNoMove = true; }
void Module1::ComLevel4() { blnNoMove = true; }
void Module1::ComLevel5() { blnNoMove = true; }
void Module1::EdgeLook() {}
void Module1::FillTrialBoard() {}
void Module1::TrialLine() {}
void Module1::TrialMobility() {}

}  // namespace karu
