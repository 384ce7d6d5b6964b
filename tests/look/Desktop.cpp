// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Desktop.h"

#include <QApplication>
#include <QStyle>

namespace karu::test {

// Builds a dark palette and checks that the desktop a run asked for through environment variables
// is the one Qt applied. DarkPalette only returns a palette; the caller has to install it.
// DesktopMismatch reads the application's current style and palette, so it needs a running
// QApplication.
QPalette DarkPalette() {
  QPalette palette;
  const QColor window(53, 53, 53);
  const QColor base(35, 35, 35);
  const QColor disabledText(127, 127, 127);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    // Only the three plain text roles turn grey when disabled; the backgrounds and the highlighted
    // text are the same in every group.
    const bool disabled = group == QPalette::Disabled;
    palette.setColor(group, QPalette::Window, window);
    palette.setColor(group, QPalette::WindowText, disabled ? disabledText : Qt::white);
    palette.setColor(group, QPalette::Base, base);
    palette.setColor(group, QPalette::AlternateBase, window);
    palette.setColor(group, QPalette::Text, disabled ? disabledText : Qt::white);
    palette.setColor(group, QPalette::Button, window);
    palette.setColor(group, QPalette::ButtonText, disabled ? disabledText : Qt::white);
    palette.setColor(group, QPalette::BrightText, Qt::red);
    palette.setColor(group, QPalette::Light, QColor(80, 80, 80));
    palette.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
    palette.setColor(group, QPalette::Mid, QColor(45, 45, 45));
    palette.setColor(group, QPalette::Dark, QColor(25, 25, 25));
    palette.setColor(group, QPalette::Shadow, QColor(20, 20, 20));
    palette.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  return palette;
}

namespace {
// Both must hold, so dark text on a dark window fails too. DarkPalette passes with a window
// lightness of 53 and white text at 255.
bool IsDark(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() < 100 &&
         palette.color(QPalette::WindowText).lightness() > 155;
}
}  // namespace

QString DesktopMismatch() {
  const QString style = qEnvironmentVariable("QT_STYLE_OVERRIDE");
  const QString actual = QApplication::style()->name();
  // Ignoring case lets "Fusion" match "fusion". An unset variable reads as empty and asks for
  // nothing.
  if (!style.isEmpty() && actual.compare(style, Qt::CaseInsensitive) != 0) {
    return "QT_STYLE_OVERRIDE=" + style + " but the style is " + actual;
  }
  const QPalette desktop = QApplication::palette();
  // GTK_THEME only fills in the message; the test is whether the palette came out dark.
  if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == "gtk3" && !IsDark(desktop)) {
    return "the GTK theme " + qEnvironmentVariable("GTK_THEME") + " gave no dark palette";
  }
  if (qEnvironmentVariable("KARU_LOOK_PALETTE") == "dark" && !IsDark(desktop)) {
    return "the dark palette is not the application's";
  }
  // An empty string is what the fixtures' SetUp requires before any check runs.
  return {};
}

}  // namespace karu::test
