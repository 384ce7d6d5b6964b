// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <cstdint>

namespace karu::qt {

// Fits the window to the window system it runs on, once its native window exists.
// On X11 the window asks its manager for moving and closing only and keeps its fixed client
// size against any request to resize it; a window destroyed from outside (a crashed window manager,
// a session tool) is taken as the close box, so the program ends as it does for a close request. On
// native Wayland the compositor may maximise or fill the screen with any window, and the window
// must then take the size it is given: it keeps its size as the smallest one and shows the board at
// the top left of the orange form. Minimising it there would hide it with no way back, so the
// window shows itself again at once.
// A clock given is told the X server's time as the server itself stamps the window's events;
// events that other clients send in the window's name are not counted.
class WindowSystemClock;
void FitToWindowSystem(QWidget& window, WindowSystemClock* clock = nullptr);

// What reads the window system's own clock.
class WindowSystemClock {
 public:
  virtual void WindowSystemTime(std::uint64_t stamp) = 0;

 protected:
  ~WindowSystemClock() = default;
};

}  // namespace karu::qt
