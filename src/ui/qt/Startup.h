// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace karu::qt {

// Picks the window system when the user has not named one: X11 wherever the session has an X
// display (under Wayland through XWayland, where a window manager keeps the window's fixed size
// and centres it), the native Wayland platform only on a session without X11.
void ChoosePlatform();

// Holds the toolkit's messages while the application object is being made. When no window
// system can be opened there, one line says so and the program ends with status 1 instead of
// the toolkit's abort. Afterwards a display connection that breaks ends the program with one
// line and status 1 at once.
class StartupGuard {
 public:
  StartupGuard();
  StartupGuard(const StartupGuard&) = delete;
  StartupGuard& operator=(const StartupGuard&) = delete;

  // The application object exists: the held messages are printed as the toolkit would have.
  void Started();
};

// One line on standard error when no font with Japanese glyphs is installed, naming the faces
// the window asks for and their Debian packages. The game goes on with what it has.
void WarnWithoutJapaneseFonts();

}  // namespace karu::qt
