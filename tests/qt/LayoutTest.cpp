// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyleFactory>
#include <vector>

#include "Window.h"
#include "com/Levels.h"
#include "items/ItemKinds.h"
#include "support/ShownTexts.h"

namespace karu::test {
namespace {

struct Placed {
  const char* name;
  const char* container;
  QRect rect;
};

// Twips of the window's design divided by 15, relative to each control's container.
const Placed kPlaced[] = {
    {"cmdStart", "Form1", {16, 360, 145, 33}},      {"cmdRetry", "Form1", {208, 360, 145, 33}},
    {"cmdEnd", "Form1", {400, 360, 145, 33}},       {"fraSettei", "Form1", {352, 16, 193, 185}},
    {"lblNkuro", "Form1", {352, 216, 89, 17}},      {"lblNsiro", "Form1", {456, 216, 89, 17}},
    {"lblKuro", "Form1", {352, 248, 89, 25}},       {"lblSiro", "Form1", {456, 248, 89, 25}},
    {"lblMsg", "Form1", {352, 288, 193, 49}},       {"optAite(0)", "fraSettei", {16, 24, 81, 17}},
    {"optAite(1)", "fraSettei", {104, 24, 73, 17}}, {"fraCom", "fraSettei", {16, 48, 169, 49}},
    {"cboItem1", "fraSettei", {64, 104, 113, 24}},  {"cboItem2", "fraSettei", {64, 128, 113, 24}},
    {"cboItem3", "fraSettei", {64, 152, 113, 24}},  {"cboCPU", "fraCom", {0, 0, 161, 24}},
    {"optCPU(0)", "fraCom", {0, 32, 81, 17}},       {"optCPU(1)", "fraCom", {88, 32, 81, 17}},
};

TEST(WindowLayout, EveryControlStandsWhereTheDesignPlacesIt) {
  Window w;
  for (const Placed& p : kPlaced) {
    QWidget* widget = w.Find<QWidget>(p.name);
    EXPECT_EQ(widget->geometry(), p.rect) << p.name;
    EXPECT_EQ(widget->parentWidget()->objectName(), p.container) << p.name;
  }
  EXPECT_EQ(w.Square(11)->geometry(), QRect(16, 16, 42, 42));
  EXPECT_EQ(w.Square(88)->geometry(), QRect(296, 296, 42, 42));
  for (int n : kAllSquares) {
    const QPoint corner(16 + 40 * (n % 10 - 1), 16 + 40 * (n / 10 - 1));
    EXPECT_EQ(w.Square(n)->geometry(), QRect(corner, QSize(42, 42))) << n;
  }
}

TEST(WindowLayout, LabelsOfTheItemListsSizeThemselvesToTheirText) {
  Window w;
  const struct {
    const char* name;
    QPoint corner;
  } labels[] = {{"Label1", {32, 104}}, {"Label2", {20, 128}}, {"Label3", {20, 152}}};
  for (const auto& l : labels) {
    QLabel* label = w.Find<QLabel>(l.name);
    EXPECT_EQ(label->pos(), l.corner) << l.name;
    EXPECT_EQ(label->size(), label->sizeHint()) << l.name;
  }
}

TEST(WindowLayout, FixedSizeWithOnlyTheCloseBoxCentredOnTheScreen) {
  Window w;
  EXPECT_EQ(w.view.windowTitle(), Q(shown::kCaption));
  EXPECT_EQ(w.view.size(), QSize(559, 414));
  EXPECT_EQ(w.view.minimumSize(), QSize(559, 414));
  EXPECT_EQ(w.view.maximumSize(), QSize(559, 414));
  const Qt::WindowFlags flags = w.view.windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(w.view.windowIcon().isNull());
  const QPoint offCentre =
      w.view.frameGeometry().center() - w.view.screen()->availableGeometry().center();
  EXPECT_LE(offCentre.manhattanLength(), 1);
}

// A list's pop-up shows its entries in the list's own font.
TEST(WindowLayout, ListsPopUpInTheirOwnFont) {
  Window w;
  w.view.show();
  for (const char* name : {"cboCPU", "cboItem1", "cboItem2", "cboItem3"}) {
    auto* list = w.Find<QComboBox>(name);
    list->showPopup();
    auto* view = list->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr) << name;
    EXPECT_TRUE(view->window()->isVisible()) << name;
    EXPECT_EQ(view->font().families(), list->font().families()) << name;
    EXPECT_EQ(view->font().pixelSize(), 16) << name;
    EXPECT_EQ(view->viewport()->font(), view->font()) << name;
    EXPECT_EQ(view->model()->rowCount(), list->count()) << name;
    list->hidePopup();
  }
}

QString CaptionOf(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title();
  ADD_FAILURE() << widget->objectName().toStdString() << " has no caption";
  return {};
}

QStringList Entries(QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

// Captions and list entries as the table of shown texts writes them out.
// Records the palette each drop-down arrow is drawn with: styles keep a picture of each arrow in
// the toolkit's cache under the palette it was drawn in.
class ArrowPalettes : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_IndicatorArrowDown) keys.insert(option->palette.cacheKey());
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  mutable QSet<qint64> keys;
};

// Drawn locked and unlocked game after game, the lists draw with the palettes they have and make
// none anew: each new one would keep pictures of its own in the cache for the rest of the session.
TEST(WindowLayout, ListsDrawWithTheirOwnPalettesGameAfterGame) {
  const QString appStyle = QApplication::style()->name();
  for (const QString& key : QStyleFactory::keys()) {
    auto* spy = new ArrowPalettes(QStyleFactory::create(key));
    QApplication::setStyle(spy);
    Window w;
    w.Click("optAite(1)");
    const auto drawLists = [&] {
      for (const char* name : {"cboCPU", "cboItem1", "cboItem2", "cboItem3"}) {
        w.Find<QWidget>(name)->repaint();
      }
    };
    drawLists();
    const QSet<qint64> first = spy->keys;
    for (int game = 0; game < 5; ++game) {
      w.Click("cmdStart");
      w.ClickSquare(34);
      drawLists();
      w.Click("cmdRetry");
      drawLists();
    }
    EXPECT_FALSE(first.isEmpty()) << key.toStdString();
    EXPECT_EQ(spy->keys, first) << key.toStdString();
  }
  QApplication::setStyle(QStyleFactory::create(appStyle));
}

TEST(WindowLayout, Captions) {
  Window w;
  for (const shown::ControlText& caption : shown::kCaptions) {
    EXPECT_EQ(CaptionOf(w.Find<QWidget>(caption.control)), Q(caption.text)) << caption.control;
  }
  EXPECT_EQ(w.Find<QLabel>("lblKuro")->text(), "2");
  EXPECT_EQ(w.Find<QLabel>("lblSiro")->text(), "2");
  EXPECT_TRUE(w.Find<QLabel>("lblMsg")->wordWrap());

  QStringList levels;
  for (const char* level : LevelListTexts()) levels << Q(level);
  QComboBox* cboCPU = w.Find<QComboBox>("cboCPU");
  EXPECT_EQ(Entries(cboCPU), levels);
  QStringList kinds;
  for (const char* kind : items::ListTexts()) kinds << Q(kind);
  for (const char* name : {"cboItem1", "cboItem2", "cboItem3"}) {
    EXPECT_EQ(Entries(w.Find<QComboBox>(name)), kinds) << name;
  }
  // The defaults of Load.
  EXPECT_EQ(cboCPU->currentIndex(), 2);
  EXPECT_EQ(w.Find<QComboBox>("cboItem1")->currentIndex(), 1);
  EXPECT_EQ(w.Find<QComboBox>("cboItem2")->currentIndex(), 2);
  EXPECT_EQ(w.Find<QComboBox>("cboItem3")->currentIndex(), 3);
  EXPECT_TRUE(w.Find<QRadioButton>("optAite(0)")->isChecked());
  EXPECT_TRUE(w.Find<QRadioButton>("optCPU(0)")->isChecked());
}

// The zones as the window's design draws them, row by row.
const char* const kZones[8] = {"DLLLLLLD", "LDMMMMDL", "LMDDDDML", "LMDDDDML",
                               "LMDDDDML", "LMDDDDML", "LDMMMMDL", "DLLLLLLD"};

QColor Zone(int n) {
  switch (kZones[n / 10 - 1][n % 10 - 1]) {
    case 'D':
      return QColor(0, 128, 0);
    case 'M':
      return QColor(0, 192, 0);
    default:
      return QColor(0, 255, 0);
  }
}

TEST(WindowLayout, SquaresShowTheirZoneWhateverStandsOnThem) {
  Window w;
  for (bool full : {false, true}) {
    if (full) {
      for (int n : kAllSquares) w.board.SetStone(n, n % 2 == 0 ? kBlack : kWhite);
    }
    const QImage shot = w.view.grab().toImage();
    for (int n : kAllSquares) {
      const QRect square = w.Square(n)->geometry();
      // Inside the border, clear of the stone.
      EXPECT_EQ(shot.pixelColor(square.topLeft() + QPoint(6, 6)), Zone(n)) << n;
      if (full || !w.board.HasStone(n)) {
        const QColor centre = shot.pixelColor(square.center());
        EXPECT_EQ(centre, !w.board.HasStone(n)               ? Zone(n)
                          : w.board.Read(n) == Stone::kBlack ? QColor(Qt::black)
                                                             : QColor(Qt::white))
            << n;
      }
    }
  }
}

TEST(WindowLayout, ColoursOfTheWindowAndItsLabels) {
  Window w;
  const QImage shot = w.view.grab().toImage();
  const auto inside = [&](const char* name) {
    const QRect r = w.Find<QWidget>(name)->geometry();
    return shot.pixelColor(r.bottomRight() - QPoint(4, 4));
  };
  const QColor orange(255, 128, 0);
  EXPECT_EQ(shot.pixelColor(4, 4), orange);
  // Inside the settings frame, clear of its controls.
  EXPECT_EQ(shot.pixelColor(w.Find<QWidget>("fraSettei")->geometry().topLeft() + QPoint(10, 100)),
            orange);
  // Black's labels on the usual scheme's window frame colour, white's on its window background.
  EXPECT_EQ(inside("lblNkuro"), QColor(Qt::black));
  EXPECT_EQ(inside("lblKuro"), QColor(Qt::black));
  EXPECT_EQ(inside("lblNsiro"), QColor(Qt::white));
  EXPECT_EQ(inside("lblSiro"), QColor(Qt::white));
  EXPECT_EQ(inside("lblMsg"), QColor(255, 192, 128));

  const QColor nameText(128, 128, 255);
  for (const char* name : {"lblNkuro", "lblNsiro", "lblKuro", "lblSiro", "lblMsg"}) {
    QLabel* label = w.Find<QLabel>(name);
    EXPECT_EQ(label->palette().color(label->foregroundRole()), nameText) << name;
  }
  for (const char* name : {"Label1", "Label2", "Label3"}) {
    EXPECT_EQ(w.Find<QLabel>(name)->palette().color(QPalette::WindowText), QColor(128, 64, 0));
  }
  for (const char* name : {"cboCPU", "cboItem1", "cboItem2", "cboItem3"}) {
    EXPECT_EQ(w.Find<QWidget>(name)->palette().color(QPalette::Button), QColor(255, 192, 128));
  }

  // A started game colours the message line by the side to move; the options keep their
  // background while the settings are locked.
  w.form.UserSelectOptAite(1);
  w.form.UserClickStart();
  const QImage running = w.view.grab().toImage();
  EXPECT_EQ(running.pixelColor(w.Find<QWidget>("lblMsg")->geometry().center() + QPoint(0, 16)),
            QColor(Qt::black));
  for (const char* name : {"optAite(0)", "optAite(1)"}) {
    QWidget* option = w.Find<QWidget>(name);
    const QPoint rightEnd =
        option->mapTo(&w.view, QPoint(option->width() - 2, option->height() / 2));
    EXPECT_EQ(running.pixelColor(rightEnd), orange) << name;
  }
}

struct FontCase {
  const char* name;
  const char* face;
  const char* twin;
  int pixelSize;
  bool bold;
  bool italic;
};

// Each font names the one family that draws it: the named face where the system has it, else its
// twin.
TEST(WindowLayout, FontsNameTheirFaceOrElseItsTwinAndResolveToIt) {
  Window w;
  const char* gothic = shown::kFontGothic;
  const FontCase cases[] = {
      {"cmdStart", gothic, "IPAPGothic", 16, true, false},
      {"cmdEnd", gothic, "IPAPGothic", 16, true, false},
      {"lblNkuro", gothic, "IPAPGothic", 16, true, false},
      {"lblKuro", gothic, "IPAPGothic", 16, true, true},
      {"lblSiro", gothic, "IPAPGothic", 16, true, true},
      {"lblMsg", gothic, "IPAPGothic", 16, true, false},
      {"Label2", gothic, "IPAPGothic", 16, true, false},
      {"cboItem1", gothic, "IPAPGothic", 16, false, false},
      {"cboCPU", gothic, "IPAPGothic", 16, false, false},
      {"optAite(0)", gothic, "IPAPGothic", 12, false, false},
      {"lblMasu(45)", shown::kFontMincho, "IPAMincho", 37, true, false},
  };
  for (const FontCase& c : cases) {
    const QFont font = w.Find<QWidget>(c.name)->font();
    const QString expected = QFontDatabase::hasFamily(Q(c.face)) ? Q(c.face) : QString(c.twin);
    EXPECT_EQ(font.families(), QStringList{expected}) << c.name;
    EXPECT_EQ(font.pixelSize(), c.pixelSize) << c.name;
    EXPECT_EQ(font.bold(), c.bold) << c.name;
    EXPECT_EQ(font.italic(), c.italic) << c.name;
    // The system has the named face or its twin, so Japanese text shows.
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family == Q(c.face) || family == c.twin) << c.name << ": " << family.toStdString();
  }
}

TEST(WindowLayout, AlignmentAndBorders) {
  Window w;
  for (int n : {11, 45, 88}) {
    EXPECT_EQ(w.Square(n)->alignment(), Qt::AlignCenter) << n;
    EXPECT_NE(w.Square(n)->frameShape(), QFrame::NoFrame) << n;
  }
  for (const char* name : {"lblNkuro", "lblNsiro"}) {
    EXPECT_TRUE(w.Find<QLabel>(name)->alignment() & Qt::AlignHCenter) << name;
    EXPECT_EQ(w.Find<QLabel>(name)->frameShape(), QFrame::NoFrame) << name;
  }
  for (const char* name : {"lblKuro", "lblSiro", "lblMsg"}) {
    EXPECT_TRUE(w.Find<QLabel>(name)->alignment() & Qt::AlignLeft) << name;
    EXPECT_NE(w.Find<QLabel>(name)->frameShape(), QFrame::NoFrame) << name;
  }
}

TEST(WindowLayout, FocusVisitsTheSettingsThenTheButtonsThenTheOtherOptions) {
  Window w;
  const std::vector<QString> expected = {"optAite(0)", "cboCPU",     "optCPU(0)", "cboItem1",
                                         "cboItem2",   "cboItem3",   "cmdStart",  "cmdRetry",
                                         "cmdEnd",     "optAite(1)", "optCPU(1)"};
  std::vector<QString> order;
  QWidget* widget = w.Find<QWidget>(expected.front());
  for (std::size_t i = 0; i < expected.size() + 1; ++i) {
    order.push_back(widget->objectName());
    do {
      widget = widget->nextInFocusChain();
    } while (widget->focusPolicy() == Qt::NoFocus);
  }
  EXPECT_EQ(order.back(), expected.front());
  order.pop_back();
  EXPECT_EQ(order, expected);
  for (QLabel* label : w.view.findChildren<QLabel*>()) {
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << label->objectName().toStdString();
  }
  EXPECT_EQ(w.Find<QWidget>("fraSettei")->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(w.Find<QWidget>("fraCom")->focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace karu::test
