// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/DesktopWindow.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace karu::qt {

namespace {

// The Motif window manager hints, as every X11 window manager reads them: which functions the
// manager may offer on the window and which decorations it draws.
constexpr std::uint32_t kMotifFunctions = 1U << 0;
constexpr std::uint32_t kMotifDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionClose = 1U << 5;
constexpr std::uint32_t kDecorationBorder = 1U << 1;
constexpr std::uint32_t kDecorationTitle = 1U << 3;
constexpr std::uint32_t kDecorationMenu = 1U << 4;
// flags, functions, decorations, input mode, status.
using MotifHints = std::array<std::uint32_t, 5>;
constexpr MotifHints kFixedWindowHints{
    kMotifFunctions | kMotifDecorations, kFunctionMove | kFunctionClose,
    kDecorationBorder | kDecorationTitle | kDecorationMenu, 0, 0};
// A window manager that will not give the window its size back after this many requests in a
// row is left to its choice rather than asked for ever.
constexpr int kSizeRequestsInARow = 3;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const auto length = static_cast<std::uint16_t>(std::char_traits<char>::length(name));
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// The window under X11. Its Motif hints ask for moving and closing only: Qt's own hints for a
// fixed window still name resizing, which some managers then offer and carry out. Its client
// size stays the fixed one whatever a manager or another client asks. A window destroyed from
// outside (a crashed window manager, a session tool) is taken as the close box, so the program
// ends as it does for a close request.
class X11Window : public QObject, public QAbstractNativeEventFilter {
 public:
  X11Window(QWidget& window, xcb_connection_t* connection, WindowSystemClock* clock)
      : QObject(&window),
        window_(&window),
        connection_(connection),
        id_(static_cast<xcb_window_t>(window.winId())),
        motifHints_(Atom(connection, "_MOTIF_WM_HINTS")),
        wmState_(Atom(connection, "_NET_WM_STATE")),
        filling_{Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                 Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                 Atom(connection, "_NET_WM_STATE_FULLSCREEN")},
        clock_(clock),
        inputOpcode_(ExtensionOpcode(connection, "XInputExtension")) {
    WriteMotifHints();
    QCoreApplication::instance()->installNativeEventFilter(this);
    // The new window takes the focus as it opens, as a window manager would give it, and with no
    // manager too: the toolkit asks the display for the focus again, and waits for its answer,
    // at every mouse press on a window without it.
    window.windowHandle()->requestActivate();
  }
  ~X11Window() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int kind = event->response_type & ~0x80;
    ReadTime(*event);
    if (kind == XCB_DESTROY_NOTIFY &&
        reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == id_ && !gone_) {
      gone_ = true;
      if (window_) window_->close();
      return true;
    }
    if (gone_) {
      // Hiding and freeing a window that no longer exists fail on the server; nothing to report.
      return kind == 0 && reinterpret_cast<const xcb_generic_error_t*>(event)->resource_id == id_;
    }
    if (kind == XCB_PROPERTY_NOTIFY) {
      const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      // Qt writes its own hints again whenever it renews the window's flags.
      if (change->window == id_ && change->atom == motifHints_ && !HintsHold()) WriteMotifHints();
      if (change->window == id_ && change->atom == wmState_ && wmState_ != XCB_ATOM_NONE) {
        LeaveFillingStates();
      }
    } else if (kind == XCB_CONFIGURE_NOTIFY) {
      const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
      if (configure->window == id_) KeepSize(configure->width, configure->height);
    }
    return false;
  }

 private:
  // The server's time as it stamped an event of its own; an event another client sent carries
  // the flag of a sent event and whatever time that client chose. A generic event (the input
  // extension's) is never sent by a client.
  void ReadTime(const xcb_generic_event_t& event) {
    if (clock_ == nullptr || (event.response_type & 0x80) != 0) return;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&event);
    std::size_t at = 0;
    switch (event.response_type) {
      case XCB_KEY_PRESS:
      case XCB_KEY_RELEASE:
      case XCB_BUTTON_PRESS:
      case XCB_BUTTON_RELEASE:
      case XCB_MOTION_NOTIFY:
      case XCB_ENTER_NOTIFY:
      case XCB_LEAVE_NOTIFY:
        at = offsetof(xcb_key_press_event_t, time);
        break;
      case XCB_PROPERTY_NOTIFY:
        at = offsetof(xcb_property_notify_event_t, time);
        break;
      case XCB_GE_GENERIC:
        // Every device event of the input extension has its time after the device.
        if (inputOpcode_ == 0 || bytes[1] != inputOpcode_) return;
        at = 12;
        break;
      default:
        return;
    }
    std::uint32_t time = 0;
    std::memcpy(&time, bytes + at, sizeof time);
    if (time != XCB_CURRENT_TIME) clock_->WindowSystemTime(time);
  }

  static std::uint8_t ExtensionOpcode(xcb_connection_t* connection, const char* name) {
    const auto length = static_cast<std::uint16_t>(std::char_traits<char>::length(name));
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, length, name), nullptr);
    if (reply == nullptr) return 0;
    const std::uint8_t opcode = reply->present != 0 ? reply->major_opcode : 0;
    std::free(reply);
    return opcode;
  }

  void WriteMotifHints() {
    if (motifHints_ == XCB_ATOM_NONE) return;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id_, motifHints_, motifHints_, 32,
                        static_cast<std::uint32_t>(kFixedWindowHints.size()),
                        kFixedWindowHints.data());
    xcb_flush(connection_);
  }

  bool HintsHold() {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, id_, motifHints_, motifHints_, 0,
                                                kFixedWindowHints.size()),
                               nullptr);
    if (reply == nullptr) return true;
    bool same = reply->format == 32 && reply->value_len == kFixedWindowHints.size();
    if (same) {
      const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
      same = std::equal(kFixedWindowHints.begin(), kFixedWindowHints.end(), value);
    }
    std::free(reply);
    return same;
  }

  // A manager may maximise the window or fill the screen with it on its own keys or at another
  // client's request, whatever the window's hints: the window asks at once to leave those
  // states, as a person would by the manager's own command, so its size holds.
  void LeaveFillingStates() {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, id_, wmState_, XCB_ATOM_ATOM, 0, 64),
        nullptr);
    if (reply == nullptr) return;
    std::array<bool, 3> in{};
    if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
      const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
      const int count = xcb_get_property_value_length(reply) / 4;
      for (int i = 0; i < count; ++i) {
        for (std::size_t k = 0; k < filling_.size(); ++k) {
          in[k] = in[k] || (filling_[k] != XCB_ATOM_NONE && atoms[i] == filling_[k]);
        }
      }
    }
    std::free(reply);
    if (!in[0] && !in[1] && !in[2]) {
      leaveRequestsInARow_ = 0;
      return;
    }
    if (leaveRequestsInARow_ >= kSizeRequestsInARow) return;
    ++leaveRequestsInARow_;
    if (in[0] || in[1]) AskToLeave(filling_[0], filling_[1]);
    if (in[2]) AskToLeave(filling_[2], XCB_ATOM_NONE);
    xcb_flush(connection_);
  }

  // The manager's own way to change a window's state: a message to the root window.
  void AskToLeave(xcb_atom_t first, xcb_atom_t second) {
    constexpr std::uint32_t kRemove = 0;
    constexpr std::uint32_t kFromAnApplication = 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id_;
    message.type = wmState_;
    message.data.data32[0] = kRemove;
    message.data.data32[1] = first;
    message.data.data32[2] = second;
    message.data.data32[3] = kFromAnApplication;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    xcb_send_event(connection_, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
  }

  // The fixed size in the window system's pixels, as the window asked for it.
  void KeepSize(int width, int height) {
    if (!window_ || window_->windowHandle() == nullptr) return;
    const QSize fixed = window_->maximumSize() * window_->windowHandle()->devicePixelRatio();
    if (QSize(width, height) == fixed) {
      requestsInARow_ = 0;
      return;
    }
    if (requestsInARow_ >= kSizeRequestsInARow) return;
    ++requestsInARow_;
    const std::array<std::uint32_t, 2> size{static_cast<std::uint32_t>(fixed.width()),
                                            static_cast<std::uint32_t>(fixed.height())};
    xcb_configure_window(connection_, id_, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         size.data());
    xcb_flush(connection_);
  }

  QPointer<QWidget> window_;
  xcb_connection_t* connection_;
  xcb_window_t id_;
  xcb_atom_t motifHints_;
  xcb_atom_t wmState_;
  // Maximised vertically, horizontally, and in full screen.
  std::array<xcb_atom_t, 3> filling_;
  WindowSystemClock* clock_;
  std::uint8_t inputOpcode_;
  bool gone_ = false;
  int requestsInARow_ = 0;
  int leaveRequestsInARow_ = 0;
};

void FitToWayland(QWidget& window) {
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  QObject::connect(window.windowHandle(), &QWindow::windowStateChanged, &window,
                   [&window](Qt::WindowState state) {
                     if (state != Qt::WindowMinimized) return;
                     QTimer::singleShot(0, &window, [&window] {
                       if (!window.isVisible()) return;
                       window.hide();
                       window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
                       window.show();
                     });
                   });
}

}  // namespace

void FitToWindowSystem(QWidget& window, WindowSystemClock* clock) {
  window.winId();
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb")) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr) new X11Window(window, x11->connection(), clock);
  } else if (platform.startsWith(QLatin1String("wayland"))) {
    FitToWayland(window);
  }
}

}  // namespace karu::qt
