#include <array>
#include <cstdint>

#include "board/Module1.h"
#include "items/ItemKinds.h"

namespace karu {

namespace {
// The second ring without the X-squares, and the outer edge without the corners, in the order
// the draws index them.
constexpr std::array<std::int16_t, 16> kRingTable = {73, 23, 24, 25, 26, 74, 32, 42,
                                                     52, 62, 75, 37, 47, 57, 67, 76};
constexpr std::array<std::int16_t, 24> kEdgeTable = {
    84, 12, 13, 14, 15, 16, 17, 85, 21, 31, 41, 51, 61, 71, 86, 28, 38, 48, 58, 68, 78, 87, 82, 83};

std::int16_t Draw(RandomSource& random, const auto& table) {
  return table[items::Truncated(random.Rnd(), static_cast<int>(table.size()))];
}
}  // namespace

void Module1::HideItems() {
  random_.Randomize();
  intItem[1] = Draw(random_, kRingTable);
  random_.Randomize();
  intItem[2] = Draw(random_, kEdgeTable);
  // Two different edge squares: item 3 is drawn again, without a re-seed, until it differs.
  do {
    intItem[3] = Draw(random_, kEdgeTable);
  } while (intItem[3] == intItem[2]);
}

}  // namespace karu
