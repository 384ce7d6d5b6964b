// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTest>

#include "Desktop.h"
#include "Window.h"

namespace karu::test {
namespace {

constexpr int kKeyTimeoutMs = 5000;

QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus == nullptr ? QStringLiteral("(none)") : focus->objectName();
}

// Presses Tab (or Shift+Tab) on the X server's keyboard, as a person does, and names the control
// that then holds the focus.
QString PressTab(const QString& keys = "Tab") {
  const QString before = FocusName();
  QProcess xdotool;
  xdotool.start("xdotool", {"key", keys});
  if (!xdotool.waitForFinished(kKeyTimeoutMs) || xdotool.exitCode() != 0) {
    return "(xdotool failed: " + QString::fromUtf8(xdotool.readAllStandardError()) + ")";
  }
  if (!QTest::qWaitFor([&] { return FocusName() != before; }, kKeyTimeoutMs)) {
    return "(stayed on " + before + ")";
  }
  return FocusName();
}

class WindowFocus : public testing::Test {
 protected:
  void SetUp() override {
    const QString mismatch = DesktopMismatch();
    ASSERT_TRUE(mismatch.isEmpty()) << mismatch.toStdString();
    w.view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.view));
  }

  // Tabs once round the window and names each control reached.
  std::vector<QString> Walk(std::size_t steps) {
    std::vector<QString> reached;
    for (std::size_t i = 0; i < steps; ++i) reached.push_back(PressTab());
    return reached;
  }

  Window w;
};

const std::vector<QString> kAgainstTheComputer = {
    "cboCPU",   "optCPU(0)", "cboItem1",   "cboItem2",  "cboItem3",  "cmdStart",
    "cmdRetry", "cmdEnd",    "optAite(1)", "optCPU(1)", "optAite(0)"};

TEST_F(WindowFocus, TabFromTheFirstFocusVisitsEveryControlWithTheComputerFirst) {
  EXPECT_EQ(FocusName(), "optAite(0)");
  EXPECT_EQ(Walk(kAgainstTheComputer.size()), kAgainstTheComputer);
  // Shift+Tab walks the same order back.
  EXPECT_EQ(PressTab("shift+Tab"), "optCPU(1)");
  EXPECT_EQ(PressTab("shift+Tab"), "optAite(1)");
}

TEST_F(WindowFocus, TabVisitsTheSameOrderWithTheComputerSecond) {
  // The click selects the computer's side and leaves the focus on the last control of the
  // order, from which Tab comes round to the first.
  w.Click("optCPU(1)");
  ASSERT_EQ(FocusName(), "optCPU(1)");
  EXPECT_EQ(PressTab(), "optAite(0)");
  EXPECT_EQ(Walk(kAgainstTheComputer.size()), kAgainstTheComputer);
}

TEST_F(WindowFocus, TabBetweenTwoPeopleSkipsTheHiddenComputerSettings) {
  w.Click("optAite(1)");
  ASSERT_EQ(FocusName(), "optAite(1)");
  const std::vector<QString> expected = {"optAite(0)", "cboItem1", "cboItem2", "cboItem3",
                                         "cmdStart",   "cmdRetry", "cmdEnd",   "optAite(1)"};
  EXPECT_EQ(Walk(expected.size()), expected);
}

}  // namespace
}  // namespace karu::test
