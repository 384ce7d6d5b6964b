// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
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
  // Builds the package once for the whole suite, as cpack is slow. A failure is kept in error_,
  // and SetUp then fails each test with that message.
  static void SetUpTestSuite() {
    folder_ = new QTemporaryDir();
    CommandResult cpack = RunCommand(
        KARU_CPACK_COMMAND,
        {"-G", "DEB", "--config", KARU_BUILD_DIR "/CPackConfig.cmake", "-B", folder_->path()},
        300000);
    const QStringList debs = QDir(folder_->path()).entryList({"*.deb"}, QDir::Files);
    // Exactly one package is required: with none, first() would have nothing to return, and with
    // several the tests might read the wrong one.
    if (cpack.exitCode != 0 || debs.size() != 1) {
      std::ostringstream message;
      message << "cpack made " << debs.size() << " packages, " << cpack;
      error_ = QString::fromStdString(message.str());
      return;
    }
    deb_ = QDir(folder_->path()).filePath(debs.first());
  }
  // Deleting the QTemporaryDir also removes the folder and the package in it, so deb_ is of no use
  // afterwards.
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(error_.isEmpty()) << Std(error_); }

  // Takes one control field from the package without its final newline. Errors are merged into the
  // output, so a failed dpkg-deb shows its message in the comparison.
  static QString Field(const QString& name) {
    return RunCommand("dpkg-deb", {"--field", deb_, name}).output.trimmed();
  }

  // Static because every test gets a fixture object of its own, while the package is shared by all
  // of them.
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

  // Exactly what the program loads: the libraries it links, as dpkg-shlibdeps finds them in the
  // packaged program (Qt's X11 platform plugin comes with libqt6gui6), the Wayland platform
  // plugin Qt loads on a Wayland session without X11, and the Japanese faces the window asks
  // for by name; no other platform plugins (qt6-qpa-plugins holds only VNC and TUIO).
  QTemporaryDir root;
  ASSERT_EQ(RunCommand("dpkg-deb", {"-x", deb_, root.path()}).exitCode, 0);
  // dpkg-shlibdeps insists on a debian/control below its working directory, so a minimal one is
  // written into the unpacked tree.
  QDir(root.path()).mkpath("debian");
  QFile control(root.filePath("debian/control"));
  ASSERT_TRUE(control.open(QIODevice::WriteOnly));
  control.write("Source: karunedora\n\nPackage: karunedora\nArchitecture: any\n");
  // Closing flushes the text to disk before the other process reads it.
  control.close();
  // The second sh becomes $0 and the folder $1, so the path needs no quoting of its own. With -O
  // the result goes to standard output, and warnings are dropped because RunCommand would mix them
  // into the line parsed below.
  const CommandResult linked =
      RunCommand("sh", {"-c", R"(cd "$1" && dpkg-shlibdeps -O usr/games/karunedora 2>/dev/null)",
                        "sh", root.path()});
  ASSERT_EQ(linked.exitCode, 0) << linked;
  ASSERT_TRUE(linked.output.startsWith("shlibs:Depends=")) << linked;

  // Reduces a dependency list to sorted package names without versions: "libb (>= 2), liba" gives
  // liba, libb. Of alternatives such as "a | b" only the first is kept.
  const auto names = [](const QString& depends) {
    QStringList list;
    for (const QString& item : depends.split(',', Qt::SkipEmptyParts))
      list << item.trimmed().section(' ', 0, 0);
    list.sort();
    return list;
  };
  // Takes everything after the first equals sign; later ones, as in ">= 2", stay in the text.
  QStringList expected = names(linked.output.trimmed().section('=', 1));
  for (const char* name : {"libqt6widgets6", "libqt6gui6", "libqt6core6"})
    EXPECT_TRUE(expected.contains(name)) << name << " not linked: " << Std(linked.output);
  expected << "qt6-wayland"
           << "fonts-ipafont-gothic"
           << "fonts-ipafont-mincho";
  // Sorted again because the three added names stand at the end, and the joined texts are compared
  // in order.
  expected.sort();
  EXPECT_EQ(Std(names(Field("Depends")).join(", ")), Std(expected.join(", ")))
      << Std(Field("Depends"));
}

TEST_F(DebPackage, InstallsTheGameWhereDebianKeepsIt) {
  const QString contents = RunCommand("dpkg-deb", {"--contents", deb_}).output;
  const QString id = kAppId;
  for (const QString& file :
       {QString("./usr/games/karunedora"), "./usr/share/applications/" + id + ".desktop",
        "./usr/share/icons/hicolor/32x32/apps/" + id + ".png",
        "./usr/share/icons/hicolor/scalable/apps/" + id + ".svg",
        "./usr/share/metainfo/" + id + ".metainfo.xml",
        QString("./usr/share/man/man6/karunedora.6.gz"),
        QString("./usr/share/doc/karunedora/changelog.gz"),
        QString("./usr/share/doc/karunedora/copyright")}) {
    // The space before and the line break after pin down the whole path, so a longer file name
    // that merely begins the same way does not match.
    EXPECT_TRUE(contents.contains(" " + file + "\n")) << Std(file) << " not in:\n" << Std(contents);
  }
  EXPECT_FALSE(contents.contains(" ./usr/bin/")) << Std(contents);
}

TEST_F(DebPackage, ManualPageRendersWithoutWarnings) {
  QTemporaryDir root;
  ASSERT_EQ(RunCommand("dpkg-deb", {"-x", deb_, root.path()}).exitCode, 0);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // A UTF-8 locale lets the Japanese text through and keeps messages in English, so that the
  // search for "warning" works. The fixed width keeps line breaks the same on every terminal.
  env.insert("LC_ALL", "C.UTF-8");
  env.insert("MANWIDTH", "80");
  const CommandResult page = RunCommand(
      "man",
      {"--warnings", "-E", "UTF-8", "-l", root.filePath("usr/share/man/man6/karunedora.6.gz")},
      120000, env);
  EXPECT_EQ(page.exitCode, 0) << page;
  EXPECT_FALSE(page.output.contains("warning")) << page;
  for (const char* text :
       {"karunedora - Reversi game", "SYNOPSIS", "EXIT STATUS", "ENVIRONMENT", "QT_QPA_PLATFORM",
        "QT_SCALE_FACTOR", "WAYLAND_DISPLAY", "DISPLAY", "fonts-ipafont-gothic",
        "/usr/games/karunedora", "ゲーム終了", "karunedora " KARU_VERSION}) {
    EXPECT_TRUE(page.output.contains(QString::fromUtf8(text))) << text << " not in:\n" << page;
  }
}

TEST_F(DebPackage, ChangelogIsTheGamesOwnForThisVersion) {
  QTemporaryDir root;
  ASSERT_EQ(RunCommand("dpkg-deb", {"-x", deb_, root.path()}).exitCode, 0);
  const QString changelog = root.filePath("usr/share/doc/karunedora/changelog");
  // gzip replaces the .gz file with the plain one, which is harmless in this test's own unpacked
  // copy.
  ASSERT_EQ(RunCommand("gzip", {"-d", changelog + ".gz"}).exitCode, 0);
  const CommandResult version =
      RunCommand("dpkg-parsechangelog", {"-l", changelog, "-S", "Version"});
  EXPECT_EQ(version.exitCode, 0) << version;
  EXPECT_EQ(Std(version.output.trimmed()), KARU_VERSION);
}

TEST_F(DebPackage, CopyrightFileStatesTheLicenceInDebiansFormat) {
  QTemporaryDir root;
  const CommandResult unpack = RunCommand("dpkg-deb", {"-x", deb_, root.path()});
  ASSERT_EQ(unpack.exitCode, 0) << unpack;
  QFile file(root.filePath("usr/share/doc/karunedora/copyright"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << Std(file.errorString());
  const QString copyright = QString::fromUtf8(file.readAll());
  // With MultilineOption ^ and $ match at each line, so a pattern describes a full line anywhere
  // in the file.
  const auto line = [&](const QString& pattern) {
    return copyright.contains(QRegularExpression(pattern, QRegularExpression::MultilineOption));
  };
  EXPECT_TRUE(copyright.startsWith(
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
      << Std(copyright);
  EXPECT_TRUE(line(R"(^Files: \*$)")) << Std(copyright);
  EXPECT_TRUE(line(R"(^Copyright: \d{4} \S)")) << Std(copyright);
  // Every file is under the GPL but the metainfo, which is CC0 as it says itself; each licence
  // is named by its files and has its own paragraph that says where its text is.
  for (const char* licence : {"GPL-3\\.0-or-later", "CC0-1\\.0"}) {
    // One match comes from the paragraph that names the files and one from the licence's own
    // paragraph. Another group of files under the same licence would make it three.
    EXPECT_EQ(copyright.count(QRegularExpression(QString("^License: %1$").arg(licence),
                                                 QRegularExpression::MultilineOption)),
              2)
        << licence << " in:\n"
        << Std(copyright);
  }
  // The three lines must follow one another directly, which ties CC0 to the metainfo file and not
  // just to some paragraph.
  EXPECT_TRUE(line(R"(^Files: data/\S+\.metainfo\.xml\nCopyright: .*\nLicense: CC0-1\.0$)"))
      << Std(copyright);
  EXPECT_TRUE(line(R"(^ .*"/usr/share/common-licenses/GPL-3"\.$)")) << Std(copyright);
  EXPECT_TRUE(line(R"(^ .*"/usr/share/common-licenses/CC0-1\.0"\.$)")) << Std(copyright);
}

// The simulation resolves dependencies without installing anything. The slash in the path makes
// apt-get take the argument as a package file and not as a name to look up.
TEST_F(DebPackage, AptResolvesItsDependencies) {
  const CommandResult simulate =
      RunCommand("apt-get", {"install", "--simulate", "--no-install-recommends", deb_});
  // Only a failure without root rights is skipped; as root the same failure counts.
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
  // Declared after the folder and the display, the program is destroyed first, while its files and
  // its X server still exist.
  ProgramWindow program(root.filePath("usr/games/karunedora"), display.Environment());
  ASSERT_TRUE(program.WaitForWindow()) << Std(program.Output());
  EXPECT_TRUE(program.ClickEnd());
  EXPECT_EQ(program.WaitForExit(), 0) << Std(program.Output());
}

}  // namespace
}  // namespace karu::test
