// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include "Command.h"
#include "ProgramWindow.h"
#include "XvfbDisplay.h"

namespace karu::test {
namespace {

// 2 x 2 blocks of device pixels, aligned to the window, whose pixels are not all the same. A
// window painted at the lower resolution and enlarged has none.
int BlocksWithDetail(const QImage& image, const QRect& area) {
  int detailed = 0;
  for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2) {
    for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
      const QRgb first = image.pixel(x, y);
      detailed += image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
                  image.pixel(x + 1, y + 1) != first;
    }
  }
  return detailed;
}

// The window is mapped before its first frame is painted, and on a busy machine the frame may
// come late: it is waited for, by the form's orange in the client area's corner.
constexpr int kFirstFrameMs = 60000;

QImage FirstFrame(const ProgramWindow& program) {
  QElapsedTimer waited;
  waited.start();
  QImage shot = program.Screenshot();
  while ((shot.isNull() || shot.pixel(8, 8) != qRgb(255, 128, 0)) &&
         waited.elapsed() < kFirstFrameMs) {
    QThread::msleep(20);
    shot = program.Screenshot();
  }
  return shot;
}

TEST(HighDpi, AtScaleTwoTheWindowIsDrawnAtTwiceItsSize) {
  XvfbDisplay display;
  ASSERT_TRUE(display.Running()) << Std(display.Error());
  QProcessEnvironment env = display.Environment();
  env.insert("QT_SCALE_FACTOR", "2");

  ProgramWindow program(KARU_BUILD_DIR "/bin/karunedora", env);
  ASSERT_TRUE(program.WaitForWindow()) << Std(program.Output());
  // The client area of 559 x 414 device-independent pixels.
  EXPECT_EQ(program.Size(), QSize(1118, 828));

  const QImage shot = FirstFrame(program);
  ASSERT_EQ(shot.size(), QSize(1118, 828));
  ASSERT_EQ(shot.pixel(8, 8), qRgb(255, 128, 0)) << "no first frame was painted";
  // The black opening stone on square 44 (42 x 42 at 136, 136), and the message line (193 x 49
  // at 352, 288): their curves and strokes are drawn at the finer resolution.
  EXPECT_GT(BlocksWithDetail(shot, QRect(272, 272, 84, 84)), 40);
  EXPECT_GT(BlocksWithDetail(shot, QRect(704, 576, 386, 98)), 200);

  EXPECT_TRUE(program.ClickEnd(2.0));
  EXPECT_EQ(program.WaitForExit(), 0) << Std(program.Output());
}

}  // namespace
}  // namespace karu::test
