// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace karu::test {

// An X server of its own for one test. The server picks a free display number itself, so tests
// run side by side without clashing.
class XvfbDisplay {
 public:
  XvfbDisplay();
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool Running() const { return !name_.isEmpty(); }
  // ":N" once running; why it is not running otherwise.
  const QString& Name() const { return name_; }
  const QString& Error() const { return error_; }

  // The test's environment pointed at this display, with no platform forced on Qt.
  QProcessEnvironment Environment() const;

 private:
  QProcess server_;
  QString name_;
  QString error_;
};

}  // namespace karu::test
