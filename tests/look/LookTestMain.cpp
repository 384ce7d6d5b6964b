// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "Desktop.h"
#include "XvfbDisplay.h"

// The window on an X server of its own, with the style, theme and palette of this run's
// environment.
int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  karu::test::XvfbDisplay display;
  if (!display.Running()) {
    std::fprintf(stderr, "no X server: %s\n", qPrintable(display.Error()));
    return 1;
  }
  QTemporaryDir runtime;
  qputenv("DISPLAY", display.Name().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "xcb");
  qunsetenv("WAYLAND_DISPLAY");
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  QApplication app(argc, argv);
  if (qEnvironmentVariable("KARU_LOOK_PALETTE") == "dark") {
    QApplication::setPalette(karu::test::DarkPalette());
  }
  return RUN_ALL_TESTS();
}
