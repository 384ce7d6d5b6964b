// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/WindowFonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

#include "board/Texts.h"

namespace karu::qt {

namespace {

QStringList Families(Face face) {
  QStringList families = face == Face::kGothic
                             ? QStringList{QString::fromUtf8(text::kFontGothic), "IPAPGothic"}
                             : QStringList{QString::fromUtf8(text::kFontMincho), "IPAMincho"};
  const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
  if (!japanese.isEmpty()) families.append(japanese.front());
  return families;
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
