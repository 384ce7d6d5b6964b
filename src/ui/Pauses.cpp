#include <algorithm>

#include "board/Module1.h"

namespace karu {

void Module1::AbandonMoves() {
  ++moveSerial_;
  pump_.Wake();
}

void Module1::PauseWithEvents(std::int32_t d) {
  const std::int64_t start = clock_.NowMs();
  std::int64_t now = start;
  const std::uint32_t move = moveSerial_;
  ++pauseDepth_;
  while (now - start < d) {
    now = clock_.NowMs();
    // Waits in the event loop rather than spinning: no CPU is used while nothing happens.
    pump_.ProcessEvents(std::max<std::int64_t>(0, start + d - now));
    // A retry or the end of the program leaves nothing to wait for.
    if (moveSerial_ != move) break;
  }
  --pauseDepth_;
}

void Module1::PauseBlocking(std::int32_t d) {
  const std::int64_t start = clock_.NowMs();
  std::int64_t now = start;
  // Sleeps rather than spinning; no event is processed until the pause is over.
  while (now - start < d) {
    pump_.Sleep(start + d - now);
    now = clock_.NowMs();
  }
}

}  // namespace karu
