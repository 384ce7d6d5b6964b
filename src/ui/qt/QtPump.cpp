// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/QtPump.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <thread>

namespace karu::qt {

namespace {

// How often a blocking wait looks for an assistive tool's call. A screen reader makes many
// calls one after the other for each event it takes, each waiting for the next look: at every
// millisecond a pause slows it little, and a look costs next to nothing while nobody calls.
constexpr std::chrono::milliseconds kAnswerEvery{1};

// The objects through which Qt answers assistive tools on the accessibility bus, once the
// window is on it. Each call a tool makes reaches one of them as an event posted to it.
std::vector<QPointer<QObject>> AssistiveToolsAnswerers() {
  std::vector<QPointer<QObject>> answerers;
  const QDBusConnection bus(QStringLiteral("a11y"));
  if (!bus.isConnected()) return answerers;
  for (const char* path : {"/org/a11y/atspi/accessible", "/org/a11y/atspi/cache"}) {
    if (QObject* answerer = bus.objectRegisteredAt(QLatin1String(path))) {
      answerers.emplace_back(answerer);
    }
  }
  return answerers;
}

// Waits, answering the calls of assistive tools as they come: what a tool reads (names, states,
// extents) is answered at once, while the window's own input and paint wait for the end.
void SleepAnsweringAssistiveTools(std::chrono::milliseconds ms) {
  const std::vector<QPointer<QObject>> answerers = AssistiveToolsAnswerers();
  if (answerers.empty()) {
    std::this_thread::sleep_for(ms);
    return;
  }
  const auto end = std::chrono::steady_clock::now() + ms;
  for (;;) {
    for (const QPointer<QObject>& answerer : answerers) {
      if (answerer) QCoreApplication::sendPostedEvents(answerer, QEvent::MetaCall);
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= end) return;
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(end - now, kAnswerEvery));
  }
}

}  // namespace

QtPump::QtPump(Sleeper sleeper) : sleeper_(std::move(sleeper)) {
  if (!sleeper_) sleeper_ = SleepAnsweringAssistiveTools;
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
