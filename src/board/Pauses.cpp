// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/Pauses.h"

#include <algorithm>
#include <string>

#include "board/Trace.h"

namespace karu {

void Pauses::AbandonMoves() {
  ++moveSerial_;
  pump_.Wake();
}

void Pauses::PauseWithEvents(std::int32_t d) {
  const std::int64_t start = clock_.NowMs();
  std::int64_t now = start;
  const std::uint32_t move = moveSerial_;
  ++pausesBegun_;
  if (trace::Enabled()) trace::Line(start, "pause events " + std::to_string(d) + " begin");
  if (pauseDepth_++ == 0) pauseMove_ = move;
  // A retry or the end of the program leaves nothing to wait for: an abandoned pause returns at
  // once and processes nothing more, so whatever is still queued runs from the top level and
  // handlers never pile up inside pauses, however fast the input comes.
  while (now - start < d && !Abandoned(move)) {
    now = clock_.NowMs();
    // Waits in the event loop rather than spinning: no CPU is used while nothing happens.
    pump_.ProcessEvents(std::max<std::int64_t>(0, start + d - now));
  }
  --pauseDepth_;
  if (trace::Enabled()) trace::Line(clock_.NowMs(), "pause events end");
}

void Pauses::PauseBlocking(std::int32_t d) {
  const std::int64_t start = clock_.NowMs();
  std::int64_t now = start;
  ++pausesBegun_;
  if (trace::Enabled()) trace::Line(start, "pause blocking " + std::to_string(d) + " begin");
  // Sleeps rather than spinning; no input is processed until the pause is over.
  blocking_ = true;
  while (now - start < d) {
    pump_.Sleep(start + d - now);
    now = clock_.NowMs();
  }
  blocking_ = false;
  if (trace::Enabled()) trace::Line(now, "pause blocking end");
}

bool Pauses::PauseMove(std::int32_t withEvents, std::int32_t blocking) {
  const std::uint32_t move = moveSerial_;
  PauseWithEvents(withEvents);
  if (Abandoned(move)) return false;
  PauseBlocking(blocking);
  return true;
}

}  // namespace karu
