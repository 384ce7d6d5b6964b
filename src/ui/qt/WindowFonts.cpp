// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/WindowFonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

#include "board/Texts.h"
#include "ui/qt/Text.h"

namespace karu::qt {

namespace {

// The one family a face is drawn in: the first of the named face, its twin and the system's
// first Japanese face that the system has. A font that names several families makes the toolkit
// look up every family the first one lacks, and the fallbacks of the one it finds, for each
// size, style and script it is drawn in; a font that names the family the system has finds it at
// once. Without any Japanese face the font names the two it asks for, and the toolkit picks
// whatever it can.
QStringList ResolveFamilies(Face face) {
  const QStringList named = face == Face::kGothic
                                ? QStringList{Text(text::kFontGothic), "IPAPGothic"}
                                : QStringList{Text(text::kFontMincho), "IPAMincho"};
  // A family by its own name is in the list; by another (a localised name) the database is asked.
  const QStringList all = QFontDatabase::families();
  for (const QString& family : named) {
    if (all.contains(family, Qt::CaseInsensitive) || QFontDatabase::hasFamily(family)) {
      return {family};
    }
  }
  const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
  if (!japanese.isEmpty()) return {japanese.front()};
  return named;
}

const QStringList& Families(Face face) {
  // Looked up once: the window's fonts are made while it is built, all from these two.
  static const QStringList gothic = ResolveFamilies(Face::kGothic);
  static const QStringList mincho = ResolveFamilies(Face::kMincho);
  return face == Face::kGothic ? gothic : mincho;
}

}  // namespace

QFont WindowFont(Face face, double points, bool bold, bool italic) {
  QFont font;
  font.setFamilies(Families(face));
  font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace karu::qt
