// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/Startup.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace karu::qt {

namespace {

constexpr const char* kProgram = "karunedora";

struct HeldMessage {
  QtMsgType type;
  std::string file;
  int line;
  std::string function;
  std::string category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
bool starting = false;
bool platformChosen = false;
// The first window system of the list chosen for the user.
QString firstChoice;
std::vector<HeldMessage>* held = nullptr;

std::string Variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// What is missing, in the user's terms: which variable names which display.
std::string MissingDisplay() {
  const std::string platform = Variable("QT_QPA_PLATFORM");
  if (!platform.empty() && !platformChosen)
    return "QT_QPA_PLATFORM=" + platform + " names no window system that can be opened here";
  std::string wayland = Variable("WAYLAND_DISPLAY");
  if (wayland.empty()) wayland = "wayland-0";
  const std::string x = "the X display \"" + Variable("DISPLAY") + "\"";
  if (platform == "xcb;wayland")
    return "cannot connect to " + x + " nor to the Wayland display \"" + wayland + "\"";
  if (platform == "xcb") return "cannot connect to " + x;
  if (platform == "wayland") return "cannot connect to the Wayland display \"" + wayland + "\"";
  return "neither DISPLAY nor WAYLAND_DISPLAY is set: start it from a graphical desktop session";
}

[[noreturn]] void EndWith(const std::string& line) {
  std::fprintf(stderr, "%s: %s\n", kProgram, line.c_str());
  std::fflush(stderr);
  // The toolkit is half made or its display is gone: no destructor may run against it.
  std::_Exit(1);
}

void Forward(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (previousHandler != nullptr) {
    previousHandler(type, context, text);
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (starting) {
    // A failure to open the window system is reported by the toolkit as several lines and an
    // abort; the player needs one line that says what is missing.
    if (type == QtFatalMsg) EndWith("no display to open the window on (" + MissingDisplay() + ")");
    held->push_back({type, context.file ? context.file : "", context.line,
                     context.function ? context.function : "",
                     context.category ? context.category : "", text});
    return;
  }
  // The toolkit ends the program itself when its display connection breaks; said once, and
  // without running destructors against a connection that is gone.
  if (text.startsWith(QLatin1String("The X11 connection broke")) ||
      text.startsWith(QLatin1String("The Wayland connection broke")))
    EndWith("lost the connection to the display, so the game ends");
  Forward(type, context, text);
}

// A message about a window system that could not be opened, from the toolkit's attempt to open
// it or to load its plugin.
bool AboutPlatformTried(const HeldMessage& message) {
  return message.category == "qt.qpa.plugin" ||
         message.category == "qt.qpa." + firstChoice.toStdString();
}

}  // namespace

void NoSessionBusAutolaunch() {
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
  // Where the library looks before it starts a bus: a session's own bus is found there.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus")))) {
    return;
  }
  // An address of no transport: every connection to the session bus fails at once, quietly.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void ChoosePlatform() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                       qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
    // Wayland stays the way out when the session's X display does not answer.
    qputenv("QT_QPA_PLATFORM", wayland ? "xcb;wayland" : "xcb");
    firstChoice = QStringLiteral("xcb");
  } else if (wayland) {
    qputenv("QT_QPA_PLATFORM", "wayland");
  } else {
    return;
  }
  platformChosen = true;
}

StartupGuard::StartupGuard() {
  held = new std::vector<HeldMessage>();
  starting = true;
  previousHandler = qInstallMessageHandler(Handle);
}

void StartupGuard::Started() {
  // A platform such as linuxfb opens without any screen; the toolkit would abort at the window.
  if (QGuiApplication::screens().isEmpty()) {
    EndWith("no display to open the window on (" + MissingDisplay() + ")");
  }
  starting = false;
  std::vector<HeldMessage> messages;
  messages.swap(*held);
  delete held;
  held = nullptr;
  const bool fellBack = !firstChoice.isEmpty() && QGuiApplication::platformName() != firstChoice;
  for (const HeldMessage& message : messages) {
    if (fellBack && AboutPlatformTried(message)) continue;
    const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                     message.category.c_str());
    Forward(message.type, context, message.text);
  }
}

void WarnWithoutJapaneseFonts() {
  if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) return;
  std::fprintf(stderr,
               "%s: no font with Japanese glyphs found, so the texts show as boxes; install "
               "IPAPGothic and IPAMincho (Debian packages fonts-ipafont-gothic and "
               "fonts-ipafont-mincho)\n",
               kProgram);
}

}  // namespace karu::qt
