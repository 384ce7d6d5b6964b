#include "board/Random.h"

#include <chrono>

namespace karu {

namespace {
std::uint64_t ClockNanos() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

ClockRandom::ClockRandom() {
  std::random_device device;
  std::seed_seq seq{device(), device(), static_cast<unsigned>(ClockNanos()),
                    static_cast<unsigned>(ClockNanos() >> 32)};
  engine_.seed(seq);
}

void ClockRandom::Randomize() {
  // Advance by a clock-dependent amount: cheap, and never back to an earlier state.
  engine_.discard(1 + ClockNanos() % 61);
}

double ScriptedRandom::Rnd() {
  if (next_ < values_.size()) return values_[next_++];
  if (onDry_) onDry_();
  return 0.0;
}

}  // namespace karu
