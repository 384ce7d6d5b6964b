// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

namespace karu::test {

inline constexpr const char* kAppId = KARU_APP_ID;

// The build installed into a prefix of its own, as `cmake --install` does it for a person.
class InstalledTree : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // A path below the prefix, e.g. "share/applications".
  static QString Path(const QString& relative);

 private:
  static QTemporaryDir* prefix_;
  static QString error_;
};

}  // namespace karu::test
