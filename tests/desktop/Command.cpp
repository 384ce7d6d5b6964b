// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Command.h"

#include <QProcess>

namespace karu::test {

// Runs a program with its two output streams merged and turns every ending into a CommandResult,
// so callers need only look at the exit code and the text. A failed start, a timeout and a crash
// all leave the code at -1.
CommandResult RunCommand(const QString& program, const QStringList& args, int timeoutMs,
                         const QProcessEnvironment& env) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setProcessEnvironment(env);
  process.start(program, args);
  CommandResult result;
  result.started = process.waitForStarted();
  if (!result.started) {
    result.output = program + ": " + process.errorString();
    return result;
  }
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    // The killed process must be gone before its remaining output is read.
    process.waitForFinished();
    result.output = QString::fromUtf8(process.readAll()) + "\n(killed after the timeout)";
    return result;
  }
  result.output = QString::fromUtf8(process.readAll());
  // After a crash exitCode() means nothing, so -1 stays.
  if (process.exitStatus() == QProcess::NormalExit) result.exitCode = process.exitCode();
  return result;
}

std::ostream& operator<<(std::ostream& out, const CommandResult& result) {
  return out << "exit code " << result.exitCode << ", output:\n" << result.output.toStdString();
}

}  // namespace karu::test
