// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <langinfo.h>

#include <QApplication>
#include <clocale>
#include <string_view>

#include "board/Clock.h"
#include "board/LiveBoard.h"
#include "board/Random.h"
#include "board/Trace.h"
#include "ui/Form1.h"
#include "ui/qt/DesktopWindow.h"
#include "ui/qt/Form1View.h"
#include "ui/qt/QtPump.h"
#include "ui/qt/Startup.h"

int main() {
  // Every caption is Japanese: under a locale of another encoding X11 would receive the window's
  // title garbled, so the characters are taken as UTF-8 whatever the environment says.
  std::setlocale(LC_ALL, "");
  if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") qputenv("LC_ALL", "C.UTF-8");
  karu::qt::EndOnUnusableScale();
  karu::qt::ChoosePlatform();
  karu::qt::NoSessionBusAutolaunch();

  // The game takes no command line: the toolkit is handed none of the program's arguments, so
  // its own options (another platform, a style sheet, a title) cannot change the window.
  static char name[] = "karunedora";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  karu::qt::StartupGuard guard;
  QApplication app(count, arguments);
  guard.Started();
  karu::qt::WarnWithoutJapaneseFonts();
  // Lets the desktop match the running window to its launcher entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(KARU_APP_ID));

  karu::LiveBoard board;
  karu::ClockRandom random;
  karu::SteadyClock clock;
  karu::qt::QtPump pump;
  karu::Form1 form(board, random, clock, pump);
  // Unloading ends every event loop; the handlers still running then return one by one.
  karu::qt::Form1View view(form, pump, [] { QCoreApplication::quit(); });
  view.KeepUpWithFloods();
  karu::qt::FitToWindowSystem(view, &view);
  form.Load();
  view.show();
  const int status = QApplication::exec();
  if (karu::trace::Enabled()) karu::trace::Line(clock.NowMs(), "exit");
  return status;
}
