// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstalledTree.h"

#include <sstream>

#include "Command.h"

namespace karu::test {

// One install serves the whole suite, so the folder and the install's error text are static and
// outlive the fixture object made for each test.
QTemporaryDir* InstalledTree::prefix_ = nullptr;
QString InstalledTree::error_;

void InstalledTree::SetUpTestSuite() {
  prefix_ = new QTemporaryDir();
  CommandResult install =
      RunCommand(KARU_CMAKE_COMMAND, {"--install", KARU_BUILD_DIR, "--prefix", prefix_->path()});
  // The failure is kept as text here; SetUp then fails each test with it before the test body
  // runs.
  if (install.exitCode != 0) {
    std::ostringstream message;
    message << "cmake --install failed: " << install;
    error_ = QString::fromStdString(message.str());
  }
}

void InstalledTree::TearDownTestSuite() {
  // Deleting the QTemporaryDir also removes the installed files from disk.
  delete prefix_;
  prefix_ = nullptr;
}

void InstalledTree::SetUp() { ASSERT_TRUE(error_.isEmpty()) << error_.toStdString(); }

QString InstalledTree::Path(const QString& relative) { return prefix_->filePath(relative); }

}  // namespace karu::test
