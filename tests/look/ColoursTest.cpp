// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "Desktop.h"
#include "Screen.h"
#include "Window.h"

namespace karu::test {
namespace {

// The window's defined colours, whatever the desktop.
const QColor kOrange(255, 128, 0);
const QColor kListBack(255, 192, 128);
const QColor kNameText(128, 128, 255);
const QColor kLabelText(128, 64, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
// Text at least this far from the lists' background reads well.
constexpr double kReadable = 4.5;

const char* const kZones[8] = {"DLLLLLLD", "LDMMMMDL", "LMDDDDML", "LMDDDDML",
                               "LMDDDDML", "LMDDDDML", "LDMMMMDL", "DLLLLLLD"};

QColor Zone(int n) {
  switch (kZones[n / 10 - 1][n % 10 - 1]) {
    case 'D':
      return {0, 128, 0};
    case 'M':
      return {0, 192, 0};
    default:
      return {0, 255, 0};
  }
}

const char* const kLists[] = {"cboCPU", "cboItem1", "cboItem2", "cboItem3"};
const char* const kOptions[] = {"optAite(0)", "optAite(1)", "optCPU(0)", "optCPU(1)"};

std::string Std(const QString& text) { return text.toStdString(); }

class WindowLook : public testing::Test {
 protected:
  void SetUp() override {
    const QString mismatch = DesktopMismatch();
    ASSERT_TRUE(mismatch.isEmpty()) << Std(mismatch);
    // Active, so that the control with the focus shows it.
    w.view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.view));
  }

  QWidget* W(const char* name) { return w.Find<QWidget>(name); }

  // The list's text field, clear of its drop-down button.
  QRect ListField(QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    return field.translated(list->mapToGlobal(QPoint(0, 0))).adjusted(1, 1, -1, -1);
  }

  void ExpectBoard(const QImage& shot) {
    for (int n : kAllSquares) {
      const QRect square = OnScreen(w.Square(n));
      EXPECT_EQ(shot.pixelColor(square.topLeft() + QPoint(6, 6)), Zone(n)) << n;
      // A stone shows its own colour at the square's centre; an empty square its zone.
      const QColor centre = !w.board.HasStone(n)               ? Zone(n)
                            : w.board.Read(n) == Stone::kBlack ? kBlack
                                                               : kWhite;
      EXPECT_EQ(shot.pixelColor(square.center()), centre) << n;
    }
  }

  void ExpectFormAndFrame(const QImage& shot) {
    const QRect form = OnScreen(&w.view);
    for (QPoint p : {QPoint(4, 4), QPoint(548, 405), QPoint(345, 200), QPoint(200, 348)}) {
      EXPECT_EQ(shot.pixelColor(form.topLeft() + p), kOrange) << p.x() << "," << p.y();
    }
    // Inside the settings frame nothing but orange shows around its controls.
    auto* frame = w.Find<QGroupBox>("fraSettei");
    QRegion inside =
        QRect(frame->mapToGlobal(frame->contentsRect().topLeft()), frame->contentsRect().size())
            .intersected(OnScreen(frame).adjusted(3, 3, -3, -3));
    for (QWidget* child : frame->findChildren<QWidget*>()) {
      if (child->isWindow() || !child->isVisible() || child->objectName() == "fraCom") continue;
      inside -= OnScreen(child);
    }
    const QString stray = OtherPixels(shot, inside, kOrange);
    EXPECT_TRUE(stray.isEmpty()) << Std(stray);
    for (const char* name : {"Label1", "Label2", "Label3"}) {
      const Survey label = SurveyArea(shot, OnScreen(W(name)), kOrange);
      EXPECT_EQ(label.commonest, kOrange) << name;
      EXPECT_EQ(label.strongest, kLabelText) << name;
    }
  }

  void ExpectOptions(const QImage& shot) {
    for (const char* name : kOptions) {
      QWidget* option = W(name);
      if (!option->isVisible()) continue;
      const QRect rect = OnScreen(option);
      EXPECT_EQ(SurveyArea(shot, rect, kOrange).commonest, kOrange) << name;
      // Right of the caption only the options' background shows, but for the style's focus frame
      // around the caption of the option with the focus.
      if (option->hasFocus()) continue;
      const QRect end(rect.right() - 1, rect.top(), 2, rect.height());
      const QString stray = OtherPixels(shot, end, kOrange);
      EXPECT_TRUE(stray.isEmpty()) << name << ": " << Std(stray);
    }
  }

  void ExpectClosedLists(const QImage& shot) {
    for (const char* name : kLists) {
      auto* list = w.Find<QComboBox>(name);
      if (!list->isVisible()) continue;
      const Survey field = SurveyArea(shot, ListField(list), kListBack);
      EXPECT_EQ(field.commonest, kListBack) << name;
      EXPECT_GT(field.share, 0.6) << name;
      EXPECT_GE(field.contrast, kReadable) << name << ": " << Std(field.strongest.name());
    }
  }

  // A label's background inside its border, and its text of the given colour.
  void ExpectLabel(const QImage& shot, const char* name, const QColor& back) {
    const QRect rect = OnScreen(W(name));
    EXPECT_EQ(shot.pixelColor(rect.bottomRight() - QPoint(4, 4)), back) << name;
    EXPECT_EQ(shot.pixelColor(rect.topRight() + QPoint(-4, 4)), back) << name;
    const Survey survey = SurveyArea(shot, rect.adjusted(2, 2, -2, -2), back);
    EXPECT_EQ(survey.commonest, back) << name;
    EXPECT_EQ(survey.strongest, kNameText) << name << " " << Std(survey.strongest.name());
  }

  void ExpectWindow(const QImage& shot, const QColor& message) {
    ExpectBoard(shot);
    ExpectFormAndFrame(shot);
    ExpectOptions(shot);
    ExpectClosedLists(shot);
    ExpectLabel(shot, "lblNkuro", kBlack);
    ExpectLabel(shot, "lblKuro", kBlack);
    ExpectLabel(shot, "lblNsiro", kWhite);
    ExpectLabel(shot, "lblSiro", kWhite);
    ExpectLabel(shot, "lblMsg", message);
  }

  Window w;
};

TEST_F(WindowLook, EveryControlShowsItsColourWhenTheWindowOpens) {
  ExpectWindow(SettledScreen(), kListBack);
}

TEST_F(WindowLook, ADesktopTurningDarkWhileTheWindowIsOpenChangesNoColour) {
  const QPalette desktop = QApplication::palette();
  QApplication::setPalette(DarkPalette());
  ExpectWindow(SettledScreen(), kListBack);
  QApplication::setPalette(desktop);
}

TEST_F(WindowLook, SettingsShowTheFocusAndKeepTheirColours) {
  W("cmdEnd")->setFocus(Qt::OtherFocusReason);
  const QImage unfocused = SettledScreen();
  // From the end button the Tab key visits the eight settings controls one after the other.
  for (int step = 0; step < 8; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    SCOPED_TRACE(Std(focus->objectName()));
    const QImage shot = SettledScreen();
    // A person using the keyboard sees where the focus is.
    const QRect control = OnScreen(focus);
    EXPECT_NE(shot.copy(control), unfocused.copy(control));
    ExpectFormAndFrame(shot);
    ExpectOptions(shot);
    ExpectClosedLists(shot);
  }
}

// Counts the paints a widget receives.
class Paints : public QObject {
 public:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
  int count = 0;
};

// A list's popup is mapped before it is painted: on a loaded machine the screen may show the
// window beneath it, unchanged, for as long as the paint is late.
constexpr int kPopupTimeoutMs = 30000;

TEST_F(WindowLook, OpenListsShowTheirEntriesOnTheListColour) {
  for (const char* name : kLists) {
    SCOPED_TRACE(name);
    auto* list = w.Find<QComboBox>(name);
    Paints paints;
    list->view()->viewport()->installEventFilter(&paints);
    w.Click(name);
    QWidget* popup = list->view()->window();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return popup->isVisible() && paints.count > 0; }, kPopupTimeoutMs));
    list->view()->viewport()->removeEventFilter(&paints);
    const QImage shot = SettledScreen();
    QAbstractItemView* view = list->view();
    const QPoint origin = view->viewport()->mapToGlobal(QPoint(0, 0));
    QRegion entries;
    for (int row = 0; row < list->count(); ++row) {
      const QRect entry = view->visualRect(list->model()->index(row, 0)).translated(origin);
      entries += entry;
      // The entry under the pointer or the keyboard shows the selection colour.
      if (row == view->currentIndex().row()) continue;
      const Survey survey = SurveyArea(shot, entry, kListBack);
      EXPECT_EQ(survey.commonest, kListBack) << row;
      EXPECT_GT(survey.share, 0.5) << row;
      EXPECT_GE(survey.contrast, kReadable) << row << " " << Std(survey.strongest.name());
    }
    // Around the entries, inside the pop-up's border, the list colour too.
    const QRegion around = QRegion(OnScreen(popup).adjusted(2, 2, -2, -2)) - entries;
    const QString stray = OtherPixels(shot, around, kListBack);
    EXPECT_TRUE(stray.isEmpty()) << Std(stray);
    list->hidePopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }, kPopupTimeoutMs));
  }
}

TEST_F(WindowLook, LockedSettingsKeepTheirColoursAndTheMessageShowsTheSideToMove) {
  // The computer on white: black, a person, moves first.
  w.Click("optCPU(1)");
  w.Click("cmdStart");
  ASSERT_FALSE(W("fraSettei")->isEnabled());
  {
    SCOPED_TRACE("black to move, against the computer");
    ExpectWindow(SettledScreen(), kBlack);
  }
  w.Click("cmdRetry");
  w.Click("optAite(1)");
  w.Click("cmdStart");
  w.ClickSquare(35);
  ASSERT_EQ(w.Find<QLabel>("lblSiro")->text(), "1");
  SCOPED_TRACE("white to move, two people");
  ExpectWindow(SettledScreen(), kWhite);
}

}  // namespace
}  // namespace karu::test
