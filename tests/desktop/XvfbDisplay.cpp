// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "XvfbDisplay.h"

namespace karu::test {

namespace {
// Limits each wait for output, not the start as a whole.
constexpr int kStartTimeoutMs = 20000;
}

XvfbDisplay::XvfbDisplay() {
  // -displayfd 1: the server writes the display number it chose on standard output once it
  // accepts connections.
  server_.setStandardErrorFile(QProcess::nullDevice());
  server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp"});
  if (!server_.waitForStarted()) {
    error_ = "Xvfb: " + server_.errorString();
    return;
  }
  QByteArray number;
  // The number may arrive in pieces: "9" and then "9\n" must give ":99", so reading goes on until
  // the newline. An early return leaves name_ empty, which Running() reports as false.
  while (!number.contains('\n')) {
    if (!server_.waitForReadyRead(kStartTimeoutMs)) {
      error_ = "Xvfb gave no display number: " + server_.errorString();
      return;
    }
    number += server_.readAllStandardOutput();
  }
  name_ = ":" + QString::fromLatin1(number.trimmed());
}

XvfbDisplay::~XvfbDisplay() {
  if (server_.state() == QProcess::NotRunning) return;
  server_.terminate();
  // SIGTERM lets the server remove its lock file and socket; one that ignores it for five seconds
  // is killed.
  if (!server_.waitForFinished(5000)) {
    server_.kill();
    server_.waitForFinished();
  }
}

QProcessEnvironment XvfbDisplay::Environment() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", name_);
  // Left set, a value such as "offscreen" would keep Qt off this display.
  env.remove("QT_QPA_PLATFORM");
  env.remove("WAYLAND_DISPLAY");
  return env;
}

}  // namespace karu::test
