#include <QApplication>

#include "board/Clock.h"
#include "board/LiveBoard.h"
#include "board/Random.h"
#include "ui/Form1.h"
#include "ui/qt/AppIcon.h"
#include "ui/qt/Form1View.h"
#include "ui/qt/QtPump.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(karu::qt::AppIcon());
  // Lets the desktop match the running window to its launcher entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.karunedora.Karunedora"));

  karu::LiveBoard board;
  karu::ClockRandom random;
  karu::SteadyClock clock;
  karu::qt::QtPump pump;
  karu::Form1 form(board, random, clock, pump);
  // Unloading ends every event loop; the handlers still running then return one by one.
  karu::qt::Form1View view(form, pump, [] { QCoreApplication::quit(); });
  form.Load();
  view.show();
  return QApplication::exec();
}
