// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStyleFactory>

namespace karu::test {
namespace {

constexpr int kRunTimeoutMs = 240000;

// Every style this Qt offers, each named through QT_STYLE_OVERRIDE to a run of the colour and
// focus checks of its own.
TEST(LookMatrix, EveryStyleQtOffersShowsTheDefinedLook) {
  const QStringList styles = QStyleFactory::keys();
  ASSERT_FALSE(styles.isEmpty());
  for (const QString& style : styles) {
    SCOPED_TRACE(style.toStdString());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_STYLE_OVERRIDE", style);
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=-LookMatrix.*"});
    ASSERT_TRUE(run.waitForFinished(kRunTimeoutMs));
    const QString output = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ]")) << output.toStdString();
  }
}

}  // namespace
}  // namespace karu::test
