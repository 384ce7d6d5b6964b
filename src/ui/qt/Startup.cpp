// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/Startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

// Set by the first thread that ends the program.
std::atomic<bool> ending{false};

[[noreturn]] void EndWith(const std::string& line) {
  // The toolkit's threads can find a broken connection at the same moment: the first one says
  // so, once, and ends the program; any other waits here for that end.
  if (ending.exchange(true)) {
    for (;;) pause();
  }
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

// The window's scale from the toolkit's variables: below this the toolkit's drawing works on
// sizes that round to nothing, above it the window outgrows every screen and then what X11 and
// shared memory can carry.
constexpr double kMinScale = 0.1;
constexpr double kMaxScale = 16;
// The font DPI at which the toolkit scales the window by 1.
constexpr double kUnscaledDpi = 96;

bool Usable(double scale) { return scale >= kMinScale && scale <= kMaxScale; }

[[noreturn]] void EndUnusable(const std::string& setting) {
  EndWith(setting + " leaves no usable window (the toolkit's scale must be from 0.1 to 16), so " +
          "the game does not start");
}

// A scale factor as the toolkit reads it; empty for a text it ignores.
std::optional<double> ScaleFactor(const QString& text) {
  bool ok = false;
  const double factor = text.toDouble(&ok);
  return ok ? std::optional<double>(factor) : std::nullopt;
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
  // Where the library looks before it starts a bus: a session's own bus is the user's own
  // socket there. Anything else at that place (a folder, a file, a link, another user's
  // socket) would make the library start a bus, which outlives the game.
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat bus {};
  if (!runtime.isEmpty() && lstat((runtime + "/bus").constData(), &bus) == 0 &&
      S_ISSOCK(bus.st_mode) && bus.st_uid == geteuid()) {
    return;
  }
  // An address of no transport: every connection to the session bus fails at once, quietly.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void EndOnUnusableScale() {
  std::vector<std::string> settings;
  double scale = 1;
  const QString factorText = qEnvironmentVariable("QT_SCALE_FACTOR");
  if (const std::optional<double> factor = ScaleFactor(factorText)) {
    const std::string setting = "QT_SCALE_FACTOR=" + factorText.toStdString();
    if (!Usable(*factor)) EndUnusable(setting);
    settings.push_back(setting);
    scale *= *factor;
  }
  // "2;1.5" or "HDMI-1=2;DP-1=1.5": the window may open on any of the screens.
  const QString screensText = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
  double largest = 1;
  for (const QString& part : screensText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const std::optional<double> factor = ScaleFactor(part.section(QLatin1Char('='), -1));
    // The toolkit passes over a screen's factor of 0 or less, or not a number.
    if (!factor || !(*factor > 0)) continue;
    if (!Usable(*factor)) EndUnusable("QT_SCREEN_SCALE_FACTORS=" + screensText.toStdString());
    largest = std::max(largest, *factor);
  }
  if (largest != 1) settings.push_back("QT_SCREEN_SCALE_FACTORS=" + screensText.toStdString());
  scale *= largest;
  // The toolkit takes a font DPI of 0 or less, or a text that is no number, as none given.
  bool dpiRead = false;
  const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI", &dpiRead);
  if (dpiRead && dpi > 0) {
    const std::string setting = "QT_FONT_DPI=" + Variable("QT_FONT_DPI");
    if (!Usable(dpi / kUnscaledDpi)) EndUnusable(setting);
    settings.push_back(setting);
    scale *= dpi / kUnscaledDpi;
  }
  if (!Usable(scale)) {
    std::string together;
    for (const std::string& setting : settings)
      together += (together.empty() ? "" : " with ") + setting;
    EndUnusable(together);
  }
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
