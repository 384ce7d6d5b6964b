// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace karu::qt {

// Picks the window system when the user has not named one: X11 wherever the session has an X
// display (under Wayland through XWayland, where a window manager keeps the window's fixed size
// and centres it), the native Wayland platform only on a session without X11.
void ChoosePlatform();

// With no session bus at all, the D-Bus library would start one for the program on the X
// display (an "autolaunch"), which outlives it. The game then goes without a session bus.
void NoSessionBusAutolaunch();

// A scale or font DPI set for the toolkit (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS,
// QT_FONT_DPI) that leaves no usable window, alone or together (zero, not a number, absurdly
// small or large), ends the program with one line naming it and status 1 before the toolkit
// starts: it would crash in its drawing or run with no window to show.
void EndOnUnusableScale();

// Holds the toolkit's messages while the application object is being made. When no window
// system can be opened there, one line says so and the program ends with status 1 instead of
// the toolkit's abort. Afterwards a display connection that breaks ends the program with one
// line and status 1 at once.
class StartupGuard {
 public:
  StartupGuard();
  StartupGuard(const StartupGuard&) = delete;
  StartupGuard& operator=(const StartupGuard&) = delete;

  // The application object exists. Without a screen to show the window on (a platform that
  // opened no display) one line says so and the program ends with status 1. Otherwise the held
  // messages are printed as the toolkit would have, but for those about a window system that
  // could not be opened while the next one chosen could.
  void Started();
};

// One line on standard error when no font with Japanese glyphs is installed, naming the faces
// the window asks for and their Debian packages. The game goes on with what it has.
void WarnWithoutJapaneseFonts();

}  // namespace karu::qt
