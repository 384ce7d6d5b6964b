// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <thread>

#include "ui/qt/QtPump.h"

namespace karu::test {
namespace {

using std::chrono::milliseconds;

// An hour: a wait that must be ended by something other than its time.
constexpr std::int64_t kLong = 3'600'000;

TEST(QtPump, ProcessesPendingEventsWithoutWaiting) {
  qt::QtPump pump;
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  pump.ProcessEvents(0);
  EXPECT_TRUE(ran);
}

// The outer wait runs the first timer, which queues the wake and then enters an inner wait. The
// wake therefore fires two waits deep and has to end both; if it ended just the inner one, the
// last call would block for the hour.
TEST(QtPump, WakeEndsTheWaitAndEveryWaitItIsNestedIn) {
  qt::QtPump pump;
  bool innerReturned = false;
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [&] { pump.Wake(); });
    // The wake must already be queued here, as this call blocks until it fires.
    pump.ProcessEvents(kLong);
    innerReturned = true;
  });
  pump.ProcessEvents(kLong);
  EXPECT_TRUE(innerReturned);
}

TEST(QtPump, SleepBlocksWithoutProcessingEvents) {
  std::vector<milliseconds> slept;
  qt::QtPump pump([&](milliseconds ms) { slept.push_back(ms); });
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  pump.Sleep(650);
  pump.Sleep(0);
  // Sleep(0) neither reaches the injected function nor counts, so the two calls leave one entry of
  // 650 ms.
  EXPECT_EQ(slept, std::vector<milliseconds>{milliseconds(650)});
  EXPECT_EQ(pump.Sleeps(), 1);
  EXPECT_FALSE(ran);
  pump.ProcessEvents(0);
  EXPECT_TRUE(ran);
}

// A call that reaches the window from another thread during a blocking pause, as an assistive
// tool's does, is answered while the pause goes on, not after it.
TEST(QtPump, ABlockingWaitAnswersWhatArrivesFromOtherThreads) {
  qt::QtPump pump;
  QObject receiver;
  bool sleeping = false;
  bool answeredWhileSleeping = false;
  std::thread caller([&] {
    QMetaObject::invokeMethod(
        &receiver, [&] { answeredWhileSleeping = sleeping; }, Qt::QueuedConnection);
  });
  caller.join();
  sleeping = true;
  pump.Sleep(100);
  sleeping = false;
  EXPECT_TRUE(answeredWhileSleeping);
  EXPECT_EQ(pump.Sleeps(), 1);
}

// Stopping from inside a wait ends that wait, and the stop lasts: the later hour-long wait returns
// at once and Sleep(650) never calls the injected function.
TEST(QtPump, NothingWaitsOnceStopped) {
  int sleeps = 0;
  qt::QtPump pump([&](milliseconds) { ++sleeps; });
  bool ran = false;
  QTimer::singleShot(0, [&] {
    pump.Stop();
    ran = true;
  });
  pump.ProcessEvents(kLong);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(pump.Stopped());
  pump.ProcessEvents(kLong);
  pump.Sleep(650);
  EXPECT_EQ(sleeps, 0);
}

}  // namespace
}  // namespace karu::test
