// Procedures still to come; each moves into a file of its own as it is written.
#include "board/Module1.h"

namespace karu {

void Module1::HideItems() {}
void Module1::FireItem() {}

}  // namespace karu
