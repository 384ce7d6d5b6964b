// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/Clock.h"

class QEventLoop;

namespace karu::qt {

// The pauses' waiting, done by Qt: a pause that processes events waits in a nested event loop
// until its time is up or it is woken; a blocking pause waits in one that takes no input, so the
// window still draws itself and answers assistive tools, and sleeps while nothing comes.
class QtPump : public EventPump {
 public:
  using Sleeper = std::function<void(std::chrono::milliseconds)>;
  // The sleeper waits out a blocking pause; tests give one that does not wait.
  explicit QtPump(Sleeper sleeper = nullptr);

  void ProcessEvents(std::int64_t waitMs) override;
  void Sleep(std::int64_t ms) override;
  // Ends every wait in progress, however deeply the pauses are nested.
  void Wake() override;

  // The program is ending: from now on nothing waits.
  void Stop();
  bool Stopped() const { return stopped_; }

  // How many blocking waits have run.
  int Sleeps() const { return sleeps_; }

 private:
  Sleeper sleeper_;
  std::vector<QEventLoop*> loops_;
  int sleeps_ = 0;
  bool stopped_ = false;
};

}  // namespace karu::qt
