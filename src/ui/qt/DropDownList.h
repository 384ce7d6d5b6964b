// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>
#include <QEvent>
#include <vector>

namespace karu::qt {

// A drop-down list whose pop-up is made when it is first shown, not while the window is built:
// a change of the list's font or style makes the toolkit build the pop-up and lay out its
// entries at once, for a pop-up the player may never open. Those changes reach the pop-up, in
// the order they came, the moment before it first shows.
class DropDownList : public QComboBox {
 public:
  using QComboBox::QComboBox;

  void showPopup() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  bool shown_ = false;
  std::vector<QEvent::Type> held_;
};

}  // namespace karu::qt
