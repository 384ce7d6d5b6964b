// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

namespace karu::test {

struct CommandResult {
  bool started = false;
  // -1 when the program did not start, crashed or was killed at the timeout.
  int exitCode = -1;
  // Standard output and standard error, interleaved as printed.
  QString output;
};

// Runs a program to its end and returns what it printed; kills it when the timeout passes.
CommandResult RunCommand(const QString& program, const QStringList& args, int timeoutMs = 120000,
                         const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

// For failure messages.
inline std::string Std(const QString& text) { return text.toStdString(); }
std::ostream& operator<<(std::ostream& out, const CommandResult& result);

}  // namespace karu::test
