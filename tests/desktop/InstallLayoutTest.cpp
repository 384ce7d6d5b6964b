// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "Command.h"
#include "InstalledTree.h"
#include "board/Texts.h"

namespace karu::test {
namespace {

// The keys of the [Desktop Entry] group, without the translated ones.
QMap<QString, QString> ReadDesktopEntry(const QString& path) {
  QFile file(path);
  QMap<QString, QString> keys;
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
  bool inEntry = false;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (line.startsWith('[')) {
      inEntry = line == "[Desktop Entry]";
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (inEntry && equals > 0 && !line.left(equals).contains('[')) {
      keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
  }
  return keys;
}

// The metainfo's texts by element name (the first of each name), untranslated and as
// "element[lang]" translated, and its attributes as "element@attribute" (the first of each).
struct Metainfo {
  QMap<QString, QString> texts;
  QMap<QString, QString> firstAttribute;
  QString error;
};

Metainfo ReadMetainfo(const QString& path) {
  Metainfo info;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    info.error = file.errorString();
    return info;
  }
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString element = xml.name().toString();
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
      const QString key = element + "@" + attribute.qualifiedName().toString();
      if (!info.firstAttribute.contains(key))
        info.firstAttribute.insert(key, attribute.value().toString());
    }
    // Containers are walked into, so that their children are read one by one.
    static const QStringList kContainers = {"component",  "description", "releases",  "screenshots",
                                            "screenshot", "provides",    "developer", "languages"};
    if (kContainers.contains(element)) continue;
    const QString lang = xml.attributes().value("xml:lang").toString();
    const QString key = lang.isEmpty() ? element : element + "[" + lang + "]";
    if (info.texts.contains(key)) continue;
    info.texts.insert(key, xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
  }
  if (xml.hasError()) info.error = xml.errorString();
  return info;
}

const QString kId = kAppId;

TEST_F(InstalledTree, EveryFileLandsWhereTheLauncherLooks) {
  // Programs are found on PATH, entries in <data dir>/applications, icons in the hicolor theme
  // by the entry's Icon name, software-centre data in <data dir>/metainfo.
  // Games are found on PATH in the games folder, manual pages of games in section 6.
  const QString files[] = {
      "games/karunedora",
      "share/applications/" + kId + ".desktop",
      "share/icons/hicolor/32x32/apps/" + kId + ".png",
      "share/icons/hicolor/scalable/apps/" + kId + ".svg",
      "share/metainfo/" + kId + ".metainfo.xml",
      "share/man/man6/karunedora.6.gz",
      "share/doc/karunedora/changelog.gz",
      "share/doc/karunedora/copyright",
  };
  for (const QString& file : files) {
    const QFileInfo info(Path(file));
    EXPECT_TRUE(info.isFile()) << Std(file);
    EXPECT_GT(info.size(), 0) << Std(file);
  }
  EXPECT_TRUE(QFileInfo(Path("games/karunedora")).isExecutable());
  EXPECT_FALSE(QFileInfo::exists(Path("bin"))) << "a program outside the games folder";
}

TEST_F(InstalledTree, DesktopEntryStartsTheInstalledProgramWithItsIcon) {
  const QMap<QString, QString> entry =
      ReadDesktopEntry(Path("share/applications/" + kId + ".desktop"));
  ASSERT_FALSE(entry.isEmpty());
  EXPECT_EQ(Std(entry.value("Type")), "Application");
  // The launcher shows the same name as the window's caption.
  EXPECT_EQ(Std(entry.value("Name")), text::kCaption);
  EXPECT_FALSE(entry.value("Comment").isEmpty());
  EXPECT_EQ(Std(entry.value("Terminal")), "false");

  // By its full path below the prefix of the install, which no PATH has to name.
  const QString program = entry.value("Exec").section(' ', 0, 0);
  EXPECT_EQ(Std(program), Std(Path("games/karunedora")));
  EXPECT_TRUE(QFileInfo(program).isExecutable()) << Std(program);

  const QString icon = entry.value("Icon");
  EXPECT_EQ(Std(icon), Std(kId));
  EXPECT_TRUE(QFileInfo::exists(Path("share/icons/hicolor/32x32/apps/" + icon + ".png")));
  EXPECT_TRUE(QFileInfo::exists(Path("share/icons/hicolor/scalable/apps/" + icon + ".svg")));

  const QStringList categories = entry.value("Categories").split(';', Qt::SkipEmptyParts);
  EXPECT_TRUE(categories.contains("Game"));
  EXPECT_TRUE(categories.contains("BoardGame"));
}

TEST_F(InstalledTree, MetainfoDescribesTheSameApplication) {
  const Metainfo info = ReadMetainfo(Path("share/metainfo/" + kId + ".metainfo.xml"));
  ASSERT_TRUE(info.error.isEmpty()) << Std(info.error);
  EXPECT_EQ(Std(info.texts.value("id")), Std(kId));
  // Untranslated texts are English; the Japanese ones are their translations, the name the
  // window's caption. The program itself speaks Japanese.
  EXPECT_EQ(Std(info.texts.value("name")), "Karunedora");
  EXPECT_EQ(Std(info.texts.value("name[ja]")), text::kCaption);
  for (const char* element : {"summary", "p", "caption"}) {
    const QString english = info.texts.value(element);
    EXPECT_FALSE(english.isEmpty()) << element;
    EXPECT_FALSE(english.contains(QRegularExpression("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]")))
        << element << ": " << Std(english);
    EXPECT_FALSE(info.texts.value(QString(element) + "[ja]").isEmpty()) << element;
  }
  EXPECT_EQ(Std(info.texts.value("lang")), "ja");
  EXPECT_EQ(Std(info.firstAttribute.value("developer@id")), "io.github.karunedora");
  EXPECT_EQ(Std(info.texts.value("metadata_license")), "CC0-1.0");

  const QString launchable = info.texts.value("launchable");
  EXPECT_EQ(Std(launchable), Std(kId + ".desktop"));
  EXPECT_TRUE(QFileInfo::exists(Path("share/applications/" + launchable)));
  EXPECT_EQ(Std(info.texts.value("binary")), "karunedora");
  EXPECT_EQ(Std(info.texts.value("project_license")), "GPL-3.0-or-later");

  // The newest release comes first and is the version being built.
  EXPECT_EQ(Std(info.firstAttribute.value("release@version")), KARU_VERSION);
  EXPECT_FALSE(info.firstAttribute.value("release@date").isEmpty());
  EXPECT_TRUE(info.firstAttribute.value("content_rating@type").startsWith("oars-"));

  // The screenshot is the one the README shows, kept in the repository.
  const QString image = info.texts.value("image");
  EXPECT_TRUE(image.startsWith("https://")) << Std(image);
  ASSERT_TRUE(image.endsWith("/docs/screenshot.png")) << Std(image);
  const QImage shot(QDir(KARU_SOURCE_DIR).filePath("docs/screenshot.png"));
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.width(), info.firstAttribute.value("image@width").toInt());
  EXPECT_EQ(shot.height(), info.firstAttribute.value("image@height").toInt());
}

TEST_F(InstalledTree, DesktopEntryPassesDesktopFileValidate) {
  const CommandResult check =
      RunCommand("desktop-file-validate", {Path("share/applications/" + kId + ".desktop")});
  EXPECT_EQ(check.exitCode, 0) << check;
  // Hints and warnings count too: a clean entry prints nothing.
  EXPECT_TRUE(check.output.trimmed().isEmpty()) << check;
}

TEST_F(InstalledTree, MetainfoPassesAppstreamValidate) {
  const CommandResult check = RunCommand(
      "appstreamcli", {"validate", "--no-net", Path("share/metainfo/" + kId + ".metainfo.xml")});
  EXPECT_EQ(check.exitCode, 0) << check;
}

TEST_F(InstalledTree, InstalledTreePassesAppstreamTreeValidation) {
  // Checks the metainfo together with the desktop entry and icons it refers to.
  const CommandResult check = RunCommand("appstreamcli", {"validate-tree", "--no-net", Path("")});
  EXPECT_EQ(check.exitCode, 0) << check;
}

}  // namespace
}  // namespace karu::test
