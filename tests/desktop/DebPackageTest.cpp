// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sstream>

#include "Command.h"
#include "InstalledTree.h"
#include "ProgramWindow.h"
#include "XvfbDisplay.h"

namespace karu::test {
namespace {

// The Debian package made by CPack from this build, in a folder of its own.
class DebPackage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new QTemporaryDir();
    CommandResult cpack = RunCommand(
        KARU_CPACK_COMMAND,
        {"-G", "DEB", "--config", KARU_BUILD_DIR "/CPackConfig.cmake", "-B", folder_->path()},
        300000);
    const QStringList debs = QDir(folder_->path()).entryList({"*.deb"}, QDir::Files);
    if (cpack.exitCode != 0 || debs.size() != 1) {
      std::ostringstream message;
      message << "cpack made " << debs.size() << " packages, " << cpack;
      error_ = QString::fromStdString(message.str());
      return;
    }
    deb_ = QDir(folder_->path()).filePath(debs.first());
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(error_.isEmpty()) << Std(error_); }

  static QString Field(const QString& name) {
    return RunCommand("dpkg-deb", {"--field", deb_, name}).output.trimmed();
  }

  static QTemporaryDir* folder_;
  static QString deb_;
  static QString error_;
};

QTemporaryDir* DebPackage::folder_ = nullptr;
QString DebPackage::deb_;
QString DebPackage::error_;

TEST_F(DebPackage, DeclaresWhatAGamesPackageNeeds) {
  EXPECT_EQ(Std(Field("Package")), "karunedora");
  EXPECT_EQ(Std(Field("Version")), KARU_VERSION);
  EXPECT_EQ(Std(Field("Section")), "games");
  EXPECT_TRUE(Field("Maintainer").contains(QRegularExpression(R"(^\S.* <\S+@\S+>$)")))
      << Std(Field("Maintainer"));
  EXPECT_FALSE(Field("Description").isEmpty());

  // The Qt libraries the program links, the platform plugins Qt loads to open a window on X11
  // and on Wayland, and the Japanese faces the window asks for by name.
  const QStringList depends = Field("Depends").split(',');
  for (const char* package : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "qt6-qpa-plugins",
                              "qt6-wayland", "fonts-ipafont-gothic", "fonts-ipafont-mincho"}) {
    EXPECT_TRUE(
        depends.filter(QRegularExpression(QString(R"(^\s*%1(\s|$))").arg(package))).size() == 1)
        << package << " missing from: " << Std(Field("Depends"));
  }
}

TEST_F(DebPackage, InstallsTheDesktopFilesUnderUsr) {
  const QString contents = RunCommand("dpkg-deb", {"--contents", deb_}).output;
  const QString id = kAppId;
  for (const QString& file :
       {QString("./usr/bin/karunedora"), "./usr/share/applications/" + id + ".desktop",
        "./usr/share/icons/hicolor/32x32/apps/" + id + ".png",
        "./usr/share/icons/hicolor/scalable/apps/" + id + ".svg",
        "./usr/share/metainfo/" + id + ".metainfo.xml"}) {
    EXPECT_TRUE(contents.contains(" " + file + "\n")) << Std(file) << " not in:\n" << Std(contents);
  }
}

TEST_F(DebPackage, CopyrightFileStatesTheLicenceInDebiansFormat) {
  QTemporaryDir root;
  const CommandResult unpack = RunCommand("dpkg-deb", {"-x", deb_, root.path()});
  ASSERT_EQ(unpack.exitCode, 0) << unpack;
  QFile file(root.filePath("usr/share/doc/karunedora/copyright"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Std(file.errorString());
  const QString copyright = QString::fromUtf8(file.readAll());
  const auto line = [&](const QString& pattern) {
    return copyright.contains(QRegularExpression(pattern, QRegularExpression::MultilineOption));
  };
  EXPECT_TRUE(copyright.startsWith(
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
      << Std(copyright);
  EXPECT_TRUE(line(R"(^Files: \*$)")) << Std(copyright);
  EXPECT_TRUE(line(R"(^Copyright: \d{4} \S)")) << Std(copyright);
  // Every file is under the one licence, and the licence's own paragraph says where its text is.
  EXPECT_EQ(copyright.count(QRegularExpression("^License: GPL-3\\.0-or-later$",
                                               QRegularExpression::MultilineOption)),
            2)
      << Std(copyright);
  EXPECT_TRUE(line(R"(^ .*"/usr/share/common-licenses/GPL-3"\.$)")) << Std(copyright);
}

TEST_F(DebPackage, AptResolvesItsDependencies) {
  const CommandResult simulate =
      RunCommand("apt-get", {"install", "--simulate", "--no-install-recommends", deb_});
  if (simulate.exitCode != 0 && geteuid() != 0) {
    GTEST_SKIP() << "apt-get reads the package lists only as root here: " << Std(simulate.output);
  }
  EXPECT_EQ(simulate.exitCode, 0) << simulate;
  // A plan that installs the package, or nothing to do when this very version is installed.
  EXPECT_TRUE(simulate.output.contains(QRegularExpression(R"(^Inst karunedora )",
                                                          QRegularExpression::MultilineOption)) ||
              simulate.output.contains("karunedora is already the newest version"))
      << simulate;
}

TEST_F(DebPackage, UnpackedProgramOpensItsWindowAndEnds) {
  QTemporaryDir root;
  const CommandResult unpack = RunCommand("dpkg-deb", {"-x", deb_, root.path()});
  ASSERT_EQ(unpack.exitCode, 0) << unpack;

  XvfbDisplay display;
  ASSERT_TRUE(display.Running()) << Std(display.Error());
  ProgramWindow program(root.filePath("usr/bin/karunedora"), display.Environment());
  ASSERT_TRUE(program.WaitForWindow()) << Std(program.Output());
  EXPECT_TRUE(program.ClickEnd());
  EXPECT_EQ(program.WaitForExit(), 0) << Std(program.Output());
}

}  // namespace
}  // namespace karu::test
