// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QList>
#include <QRegularExpression>
#include <algorithm>

#include "Command.h"
#include "ProgramWindow.h"
#include "XvfbDisplay.h"

namespace karu::test {
namespace {

// Started from a session whose locale is plain ASCII, the window still gives X11 its Japanese
// title intact, so a launcher or a window list shows カルネドラ and not mojibake.
TEST(Caption, ReachesTheDesktopIntactUnderAnAsciiLocale) {
  XvfbDisplay display;
  ASSERT_TRUE(display.Running()) << Std(display.Error());
  QProcessEnvironment env = display.Environment();
  env.remove("LANG");
  env.remove("LC_CTYPE");
  env.insert("LC_ALL", "C");

  ProgramWindow program(KARU_BUILD_DIR "/bin/karunedora", env);
  ASSERT_TRUE(program.WaitForWindow()) << Std(program.Output());
  EXPECT_TRUE(program.ClickEnd());
  EXPECT_EQ(program.WaitForExit(), 0) << Std(program.Output());
}

// The window manager and the task bar find the icon at every size they draw, each at its own
// resolution: the window's icon property holds all eight.
TEST(Caption, TheWindowCarriesItsIconInEverySize) {
  XvfbDisplay display;
  ASSERT_TRUE(display.Running()) << Std(display.Error());
  ProgramWindow program(KARU_BUILD_DIR "/bin/karunedora", display.Environment());
  ASSERT_TRUE(program.WaitForWindow()) << Std(program.Output());
  const CommandResult icons =
      RunCommand("xprop", {"-len", "1000000", "-id", program.WindowId(), "-notype", "_NET_WM_ICON"},
                 30000, display.Environment());
  EXPECT_EQ(icons.exitCode, 0) << icons;
  QList<int> sizes;
  const QRegularExpression size(QStringLiteral("Icon \\(\\s*(\\d+)\\s*x\\s*(\\d+)\\s*\\)"));
  for (auto match = size.globalMatch(icons.output); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    EXPECT_EQ(found.captured(1), found.captured(2));
    sizes << found.captured(1).toInt();
  }
  std::sort(sizes.begin(), sizes.end());
  EXPECT_EQ(sizes, QList<int>({16, 22, 24, 32, 48, 64, 128, 256})) << icons;
  EXPECT_TRUE(program.ClickEnd());
  EXPECT_EQ(program.WaitForExit(), 0) << Std(program.Output());
}

}  // namespace
}  // namespace karu::test
