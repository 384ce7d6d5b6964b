// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/QtPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <thread>

namespace karu::qt {

QtPump::QtPump(Sleeper sleeper) : sleeper_(std::move(sleeper)) {
  if (!sleeper_) sleeper_ = [](std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); };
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
