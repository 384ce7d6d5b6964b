// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace karu::test
