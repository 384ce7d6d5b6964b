// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon as PNG files, one for each size asked for:
//   karu_icon_writer FOLDER NAME SIZE...
// makes FOLDER/<size>x<size>/NAME.png, as the hicolor icon theme lays them out.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "ui/qt/AppIcon.h"

namespace {

bool WriteIcon(const QDir& folder, const QString& name, int size) {
  const QString sizeFolder = QString("%1x%1").arg(size);
  if (!folder.mkpath(sizeFolder)) return false;
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    karu::qt::DrawAppIcon(painter, size);
  }
  return image.save(folder.filePath(sizeFolder + "/" + name + ".png"), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s FOLDER NAME SIZE...\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    const std::string_view text = argv[i];
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 1 || size > 1024) {
      std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[i]);
      return 2;
    }
    if (!WriteIcon(folder, name, size)) {
      std::fprintf(stderr, "%s: cannot write the %dx%d icon below %s\n", argv[0], size, size,
                   argv[1]);
      return 1;
    }
  }
  return 0;
}
