// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramWindow.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include "Command.h"
#include "board/Texts.h"

namespace karu::test {

namespace {
constexpr int kWindowTimeoutMs = 30000;
}

ProgramWindow::ProgramWindow(const QString& binary, const QProcessEnvironment& env) : env_(env) {
  // In a sanitizer build the program's own leaks fail the test; what Qt and the libraries under
  // it keep until the end is suppressed.
  QProcessEnvironment programEnv = env;
  programEnv.insert("LSAN_OPTIONS",
                    "suppressions=" KARU_LSAN_SUPPRESSIONS ":" + env.value("LSAN_OPTIONS"));
  // No session bus: the program reaches none of the caller's, and no bus is started for it that
  // could outlive the test.
  programEnv.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  program_.setProcessChannelMode(QProcess::MergedChannels);
  program_.setProcessEnvironment(programEnv);
  program_.start(binary, {});
}

ProgramWindow::~ProgramWindow() {
  if (program_.state() == QProcess::NotRunning) return;
  program_.kill();
  program_.waitForFinished();
}

bool ProgramWindow::WaitForWindow() {
  if (!program_.waitForStarted()) return false;
  // xdotool reads window names through the locale: in a UTF-8 one, whatever the caller's is, so
  // that the Japanese caption matches.
  QProcessEnvironment searchEnv = env_;
  searchEnv.insert("LC_ALL", "C.UTF-8");
  CommandResult found = RunCommand(
      "xdotool", {"search", "--sync", "--onlyvisible", "--name", QString::fromUtf8(text::kCaption)},
      kWindowTimeoutMs, searchEnv);
  if (found.exitCode != 0) return false;
  window_ = found.output.split('\n', Qt::SkipEmptyParts).value(0).trimmed();
  return !window_.isEmpty();
}

QSize ProgramWindow::Size() const {
  CommandResult geometry = RunCommand("xdotool", {"getwindowgeometry", window_}, 10000, env_);
  QRegularExpressionMatch match =
      QRegularExpression(R"(Geometry: (\d+)x(\d+))").match(geometry.output);
  if (!match.hasMatch()) return {};
  return {match.captured(1).toInt(), match.captured(2).toInt()};
}

QImage ProgramWindow::Screenshot() const {
  QTemporaryDir folder;
  const QString file = folder.filePath("window.png");
  if (RunCommand("import", {"-window", window_, "png:" + file}, 30000, env_).exitCode != 0)
    return {};
  return QImage(file).convertToFormat(QImage::Format_RGB32);
}

bool ProgramWindow::Click(int x, int y, double scale) const {
  const QString deviceX = QString::number(static_cast<int>(x * scale));
  const QString deviceY = QString::number(static_cast<int>(y * scale));
  return RunCommand("xdotool",
                    {"mousemove", "--window", window_, "--sync", deviceX, deviceY, "click", "1"},
                    10000, env_)
             .exitCode == 0;
}

int ProgramWindow::WaitForExit(int timeoutMs) {
  if (!program_.waitForFinished(timeoutMs)) return -1;
  if (program_.exitStatus() != QProcess::NormalExit) return -1;
  return program_.exitCode();
}

QString ProgramWindow::Output() {
  output_ += QString::fromUtf8(program_.readAll());
  return output_;
}

}  // namespace karu::test
