// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/QtPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace karu::qt {

namespace {

// Waits in the event loop until the time is up, taking no input: the window system keeps the
// person's clicks and keys queued for after the pause, in their order. What arrives meanwhile from
// elsewhere is handled as it comes: an assistive tool's call is answered at once, the window draws
// itself, and a request to close it waits in the form like any input that reaches it during a
// blocking pause. Nothing else wakes the program.
void WaitTakingNoInput(std::chrono::milliseconds ms) {
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setTimerType(Qt::PreciseTimer);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  deadline.start(ms);
  loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

}  // namespace

QtPump::QtPump(Sleeper sleeper) : sleeper_(std::move(sleeper)) {
  if (!sleeper_) sleeper_ = WaitTakingNoInput;
}

void QtPump::ProcessEvents(std::int64_t waitMs) {
  if (stopped_) return;
  if (waitMs <= 0) {
    QCoreApplication::processEvents();
    return;
  }
  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setTimerType(Qt::PreciseTimer);
  QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
  deadline.start(static_cast<int>(std::min<std::int64_t>(waitMs, 1 << 30)));
  loops_.push_back(&loop);
  loop.exec();
  loops_.erase(std::find(loops_.begin(), loops_.end(), &loop));
}

void QtPump::Sleep(std::int64_t ms) {
  if (stopped_ || ms <= 0) return;
  ++sleeps_;
  sleeper_(std::chrono::milliseconds(ms));
}

void QtPump::Wake() {
  for (QEventLoop* loop : loops_) loop->quit();
}

void QtPump::Stop() {
  stopped_ = true;
  Wake();
}

}  // namespace karu::qt
