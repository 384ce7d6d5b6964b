// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QString>
#include <vector>

class QPaintEvent;

namespace karu::qt {

// How a closed list looks under its style sheet: one flat colour inside a one-pixel border, the
// border in the selection colour while the list has the focus, the entry dimmed while it is
// locked.
struct ClosedListLook {
  QColor background;
  QColor text;
  QColor lockedText;
  QColor border;
  QColor focusBorder;
};

// A drop-down list whose pop-up is made when it is first shown, not while the window is built:
// a change of the list's font or style makes the toolkit build the pop-up and lay out its
// entries at once, for a pop-up the player may never open. Those changes reach the pop-up, in
// the order they came, the moment before it first shows.
//
// Its style sheet waits for that moment too: the toolkit's style-sheet engine is a large part of
// the toolkit to bring into memory and run for four closed lists. Until then the closed list
// draws itself as the style sheet draws it, pixel for pixel, in every style and at every scale.
class DropDownList : public QComboBox {
 public:
  using QComboBox::QComboBox;

  // The style sheet that gives the list its look, and that look of the closed list.
  void HoldStyleSheet(const QString& sheet, const ClosedListLook& look);

  void showPopup() override;

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool shown_ = false;
  std::vector<QEvent::Type> held_;
  // The style sheet not applied yet; empty once it is.
  QString sheet_;
  ClosedListLook look_;
};

}  // namespace karu::qt
