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

namespace karu::qt {

namespace {

class DestroyedFromOutside : public QObject, public QAbstractNativeEventFilter {
 public:
  DestroyedFromOutside(QWidget& window)
      : QObject(&window), window_(&window), id_(static_cast<xcb_window_t>(window.winId())) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~DestroyedFromOutside() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int kind = event->response_type & ~0x80;
    if (kind == XCB_DESTROY_NOTIFY &&
        reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == id_ && !gone_) {
      gone_ = true;
      if (window_) window_->close();
      return true;
    }
    // Hiding and freeing a window that no longer exists fail on the server; nothing to report.
    return kind == 0 && gone_ &&
           reinterpret_cast<const xcb_generic_error_t*>(event)->resource_id == id_;
  }

 private:
  QPointer<QWidget> window_;
  xcb_window_t id_;
  bool gone_ = false;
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

void FitToWindowSystem(QWidget& window) {
  window.winId();
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb")) {
    new DestroyedFromOutside(window);
  } else if (platform.startsWith(QLatin1String("wayland"))) {
    FitToWayland(window);
  }
}

}  // namespace karu::qt
