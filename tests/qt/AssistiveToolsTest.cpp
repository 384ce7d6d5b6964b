// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is given beyond the names: each message as a notification of its own,
// the settings' lists with their captions and groups with names of their own, locked lists that
// open for nobody, and a tool's action during a blocking pause held like any input.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <vector>

#include "Window.h"
#include "board/Texts.h"

namespace karu::test {
namespace {

QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
  return iface;
}

// The messages the status line has announced, oldest first: each a notification of its own.
std::vector<QString> Announced(QLabel* line) {
  std::vector<QString> texts;
  for (QObject* child : line->children()) {
    QAccessibleInterface* iface = Accessible(child);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    EXPECT_EQ(iface->parent(), Accessible(line));
    texts.push_back(iface->text(QAccessible::Name));
  }
  return texts;
}

TEST(AssistiveTools, EveryMessageWrittenIsANotificationOfItsOwnOnTheStatusLine) {
  Window w;
  QLabel* line = w.Find<QLabel>("lblMsg");
  w.Click("optAite(1)");
  const std::size_t before = Announced(line).size();
  w.Click("cmdStart");
  // A square where nothing closes, twice: the same text, two messages.
  w.ClickSquare(11);
  w.ClickSquare(11);
  w.ClickSquare(35);
  const std::vector<QString> expected = {Q(text::kBlackTurn), Q(text::kRefused), Q(text::kRefused),
                                         Q(text::kWhiteTurn)};
  const std::vector<QString> announced = Announced(line);
  ASSERT_GE(announced.size(), before + expected.size());
  EXPECT_EQ(std::vector(announced.end() - 4, announced.end()), expected);
  // Each keeps the text it was shown with while the newest few are kept: a tool reading one a
  // moment late hears what was written then.
  for (int i = 0; i < 20; ++i) w.ClickSquare(11);
  const std::vector<QString> kept = Announced(line);
  EXPECT_EQ(kept, std::vector<QString>(8, Q(text::kRefused)));
  // Nothing is drawn for them.
  EXPECT_TRUE(line->findChildren<QWidget*>().isEmpty());
}

TEST(AssistiveTools, ListsCarryTheirCaptionsAndEntriesAndEveryGroupHasItsOwnName) {
  Window w;
  const struct {
    const char* list;
    const char* caption;
  } lists[] = {{"cboItem1", "Label1"}, {"cboItem2", "Label2"}, {"cboItem3", "Label3"}};
  for (const auto& l : lists) {
    QComboBox* list = w.Find<QComboBox>(l.list);
    QAccessibleInterface* iface = Accessible(list);
    // Labelled by its caption, and by no other caption; the frame around it labels it too.
    std::vector<QAccessibleInterface*> labels;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
      if (label->role() == QAccessible::StaticText) labels.push_back(label);
    }
    EXPECT_EQ(labels, std::vector{Accessible(w.Find<QLabel>(l.caption))}) << l.list;
    // The entry is the list's name and its text, which a screen reader speaks after the caption.
    EXPECT_EQ(iface->text(QAccessible::Name), list->currentText()) << l.list;
    ASSERT_NE(iface->textInterface(), nullptr) << l.list;
    EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
              list->currentText())
        << l.list;
  }
  EXPECT_EQ(Accessible(w.Find<QComboBox>("cboCPU"))->text(QAccessible::Name), Q(text::kCboCPUName));

  QAccessibleInterface* settings = Accessible(w.Find<QWidget>("fraSettei"));
  QAccessibleInterface* computer = Accessible(w.Find<QWidget>("fraCom"));
  EXPECT_EQ(settings->text(QAccessible::Name), Q(text::kFraSettei));
  EXPECT_EQ(computer->text(QAccessible::Name), Q(text::kFraComName));
  EXPECT_EQ(computer->parent(), settings);
  const auto offers = [&](QAccessibleInterface* child) {
    for (int i = 0; i < settings->childCount(); ++i) {
      if (settings->child(i) == child) {
        EXPECT_EQ(settings->indexOfChild(child), i);
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(offers(computer));
  // Hidden with two people, the computer's settings are not offered at all.
  w.Click("optAite(1)");
  EXPECT_FALSE(offers(computer));
  EXPECT_EQ(settings->indexOfChild(computer), -1);
  EXPECT_TRUE(offers(Accessible(w.Find<QComboBox>("cboItem1"))));
  w.Click("optAite(0)");
  EXPECT_TRUE(offers(computer));
}

TEST(AssistiveTools, ALockedListOpensForNoToolsAction) {
  Window w;
  QComboBox* list = w.Find<QComboBox>("cboItem1");
  QAccessibleActionInterface* actions = Accessible(list)->actionInterface();
  ASSERT_NE(actions, nullptr);
  for (const QString& action :
       {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction()}) {
    ASSERT_TRUE(actions->actionNames().contains(action));
    // Before a game the action opens the entries and closes them again.
    actions->doAction(action);
    EXPECT_TRUE(list->view()->isVisible());
    actions->doAction(action);
    EXPECT_FALSE(list->view()->isVisible());
  }
  w.Click("cmdStart");
  for (const QString& action :
       {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::showMenuAction()}) {
    actions->doAction(action);
    EXPECT_FALSE(list->view()->isVisible()) << action.toStdString();
    EXPECT_FALSE(Accessible(list)->state().expanded);
  }
}

// Draws for the start: three to hide the items, then the computer opens on 35; then enough for
// its answers.
const std::vector<double> kOpensOn35 = {0.0, 0.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};

// While a pause blocks, the window answers assistive tools and nothing else; a tool's action
// that reaches the form then waits for the end of the blocking, as a click made then waits in
// the window system's queue, and a square click is dropped.
TEST(AssistiveTools, AnActionDuringABlockingPauseWaitsForItsEnd) {
  Window w(kOpensOn35);
  int blocked = 0;
  w.onSleep = [&] {
    if (blocked++ != 0) return;
    w.form.UserClickSquare(34);
    w.form.UserClickRetry();
    // Nothing of either has run: the computer's opening still waits.
    EXPECT_EQ(w.Shown(), kOpening);
    EXPECT_EQ(w.Find<QLabel>("lblMsg")->text(), Q(text::kBlackTurn));
    EXPECT_FALSE(w.Find<QWidget>("fraSettei")->isEnabled());
  };
  w.Click("cmdStart");
  EXPECT_EQ(blocked, 1);
  // The computer moved (it drew for its move; without moving it leaves seven draws), then the
  // retry ran from the top level, never nested in the start.
  EXPECT_LT(w.scripted.Remaining(), 7u);
  EXPECT_EQ(w.form.MaxInputDepth(), 1);
  EXPECT_EQ(w.Shown(), kOpening);
  EXPECT_EQ(w.Find<QLabel>("lblMsg")->text(), Q(text::kPrompt));
  EXPECT_TRUE(w.Find<QWidget>("fraSettei")->isEnabled());
}

}  // namespace
}  // namespace karu::test
