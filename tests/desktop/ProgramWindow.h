// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

namespace karu::test {

// The real program on an X display, driven with xdotool the way a person would.
class ProgramWindow {
 public:
  ProgramWindow(const QString& binary, const QProcessEnvironment& env);
  ~ProgramWindow();
  ProgramWindow(const ProgramWindow&) = delete;
  ProgramWindow& operator=(const ProgramWindow&) = delete;

  // Waits until the window captioned with the game's name is mapped; false on a timeout.
  bool WaitForWindow();
  // The window's size in device pixels.
  QSize Size() const;
  // What the window shows, in device pixels; null when it cannot be taken.
  QImage Screenshot() const;
  // Clicks at a point given in device-independent pixels of the client area.
  bool Click(int x, int y, double scale = 1.0) const;
  // The end button, in device-independent pixels (its twips divided by 15).
  bool ClickEnd(double scale = 1.0) const { return Click(472, 376, scale); }
  // The exit code once the program has ended by itself, -1 when it crashed or hung.
  int WaitForExit(int timeoutMs = 10000);
  // What the program printed, for failure messages.
  QString Output();

  const QString& WindowId() const { return window_; }

 private:
  QProcessEnvironment env_;
  QProcess program_;
  QString window_;
  QString output_;
};

}  // namespace karu::test
