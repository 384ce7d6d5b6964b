// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Creates the window's controls with their captions, places, colours and fonts.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QTimer>
#include <algorithm>

#include "board/Texts.h"
#include "com/Levels.h"
#include "items/ItemKinds.h"
#include "ui/qt/AppIcon.h"
#include "ui/qt/Form1View.h"
#include "ui/qt/SquareLabel.h"
#include "ui/qt/Text.h"
#include "ui/qt/WindowColours.h"
#include "ui/qt/WindowFonts.h"
#include "ui/qt/WindowLayout.h"
#include "ui/qt/WindowPalette.h"

namespace karu::qt {

namespace {

// Qt names no window frame colour; frames are drawn in the window text colour. A label on it
// takes its own text colour from a role of its own.
constexpr QPalette::ColorRole kWindowFrameRole = QPalette::WindowText;
constexpr QPalette::ColorRole kNameTextRole = QPalette::BrightText;

void SetColour(QWidget* widget, QPalette::ColorRole role, Colour colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, ToQColor(colour));
  widget->setPalette(palette);
}

// A label that paints its background: its own colour, or a system colour named by its role.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption,
                  const Placement& place, const QFont& font, Qt::Alignment alignment) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(ToRect(place));
  label->setFont(font);
  label->setAlignment(alignment);
  label->setAutoFillBackground(true);
  return label;
}

// A square's sunken two-pixel edge; squares overlap by just that much, so the edges of
// neighbours fall on one another.
void SetFixedSingleBorder(QLabel* label) {
  label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

// A button whose access key clicks it at once, as the click it stands for, in its order among
// the input around it; the toolkit's own access key presses the button and clicks it 100 ms
// later, after input that came later. The button still shows itself pressed for those 100 ms.
class KeyClickedButton : public QPushButton {
 public:
  KeyClickedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    shownDown_.setSingleShot(true);
    connect(&shownDown_, &QTimer::timeout, this, [this] { setDown(false); });
  }

 protected:
  bool event(QEvent* event) override {
    // The toolkit sends a button the shortcut event of its own access key only.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
      if (!isEnabled()) return true;
      click();
      setDown(true);
      shownDown_.start(kShownDownMs);
      return true;
    }
    return QPushButton::event(event);
  }

 private:
  static constexpr int kShownDownMs = 100;
  QTimer shownDown_;
};

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption,
                        const Placement& place) {
  QPushButton* button = new KeyClickedButton(Text(caption), parent);
  button->setObjectName(name);
  button->setGeometry(ToRect(place));
  button->setFont(WindowFont(Face::kGothic, 12, true));
  return button;
}

// An option takes a click anywhere in its rectangle, not only on its circle and caption.
class WholeOption : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QRadioButton* MakeOption(QWidget* parent, const QString& name, const char* caption,
                         const Placement& place) {
  QRadioButton* option = new WholeOption(Text(caption), parent);
  option->setObjectName(name);
  option->setGeometry(ToRect(place));
  // Buttons fill with the button colour unless told otherwise.
  option->setBackgroundRole(QPalette::Window);
  option->setAutoFillBackground(true);
  SetColour(option, QPalette::Window, kFormBack);
  return option;
}

// A drop-down list that only offers its entries: nothing can be typed into it.
QComboBox* MakeList(QWidget* parent, const QString& name, const char* const* entries, int count,
                    const Placement& place) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(false);
  for (int i = 0; i < count; ++i) list->addItem(Text(entries[i]));
  list->setCurrentIndex(-1);
  list->setGeometry(ToRect(place));
  list->setFont(WindowFont(Face::kGothic, 12));
  SetColour(list, QPalette::Button, kListBack);
  SetColour(list, QPalette::Base, kListBack);
  KeepListColours(list, ToQColor(kListBack));
  return list;
}

QString IndexedName(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace

void Form1View::BuildControls() {
  setObjectName("Form1");
  setWindowTitle(Text(text::kCaption));
  setWindowIcon(AppIcon());
  // A fixed single border with only the close box: no resizing, no minimise or maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(ToRect(layout::kClient).size());
  // The system colours are the usual scheme's whatever the desktop's, in the lists' pop-ups too.
  setPalette(UsualScheme());
  setAttribute(Qt::WA_WindowPropagation);
  setAutoFillBackground(true);
  SetColour(this, QPalette::Window, kFormBack);
  // The default font of the controls that name none.
  setFont(WindowFont(Face::kGothic, 9));

  BuildBoard();

  cmdStart_ = MakeButton(this, "cmdStart", text::kCmdStart, layout::kCmdStart);
  cmdRetry_ = MakeButton(this, "cmdRetry", text::kCmdRetry, layout::kCmdRetry);
  cmdEnd_ = MakeButton(this, "cmdEnd", text::kCmdEnd, layout::kCmdEnd);

  BuildSettings();

  const QFont nameFont = WindowFont(Face::kGothic, 12, true);
  const QFont countFont = WindowFont(Face::kGothic, 12, true, true);
  // Each side's labels show its colour: black on the window frame colour, white on the window
  // background colour.
  lblNkuro_ = MakeLabel(this, "lblNkuro", Text(text::kNameBlack), layout::kLblNkuro, nameFont,
                        Qt::AlignHCenter | Qt::AlignTop);
  lblNkuro_->setBackgroundRole(kWindowFrameRole);
  lblNkuro_->setForegroundRole(kNameTextRole);
  SetColour(lblNkuro_, kNameTextRole, kNameText);
  lblNsiro_ = MakeLabel(this, "lblNsiro", Text(text::kNameWhite), layout::kLblNsiro, nameFont,
                        Qt::AlignHCenter | Qt::AlignTop);
  lblNsiro_->setBackgroundRole(QPalette::Base);
  lblNsiro_->setForegroundRole(QPalette::WindowText);
  SetColour(lblNsiro_, QPalette::WindowText, kNameText);

  lblKuro_ =
      MakeLabel(this, "lblKuro", "2", layout::kLblKuro, countFont, Qt::AlignLeft | Qt::AlignTop);
  lblKuro_->setBackgroundRole(kWindowFrameRole);
  lblKuro_->setForegroundRole(kNameTextRole);
  SetColour(lblKuro_, kNameTextRole, kNameText);
  SetFixedSingleBorder(lblKuro_);
  lblSiro_ =
      MakeLabel(this, "lblSiro", "2", layout::kLblSiro, countFont, Qt::AlignLeft | Qt::AlignTop);
  SetColour(lblSiro_, QPalette::Window, kLblSiroBack);
  SetColour(lblSiro_, QPalette::WindowText, kNameText);
  SetFixedSingleBorder(lblSiro_);

  lblMsg_ = MakeLabel(this, "lblMsg", Text(text::kPrompt), layout::kLblMsg, nameFont,
                      Qt::AlignLeft | Qt::AlignTop);
  lblMsg_->setWordWrap(true);
  SetColour(lblMsg_, QPalette::WindowText, kNameText);
  SetFixedSingleBorder(lblMsg_);

  // The keyboard visits the settings first, then the buttons, then the unselected options.
  focusOrder_ = {optAite_[0], cboCPU_,   optCPU_[0], cboItem_[0], cboItem_[1], cboItem_[2],
                 cmdStart_,   cmdRetry_, cmdEnd_,    optAite_[1], optCPU_[1]};
  for (std::size_t i = 1; i < focusOrder_.size(); ++i) {
    setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
  }
  // The window opens with the focus on the first of them.
  focusOrder_.front()->setFocus(Qt::OtherFocusReason);
}

// Qt makes only the selected option of a group a tab stop; here every option is one, in the
// window's own order, so the keyboard reaches the computer's side and the second options too.
bool Form1View::focusNextPrevChild(bool next) {
  const auto current = std::find(focusOrder_.begin(), focusOrder_.end(), focusWidget());
  if (current == focusOrder_.end()) return QWidget::focusNextPrevChild(next);
  const auto count = static_cast<std::ptrdiff_t>(focusOrder_.size());
  const std::ptrdiff_t at = current - focusOrder_.begin();
  for (std::ptrdiff_t step = 1; step < count; ++step) {
    QWidget* candidate =
        focusOrder_[static_cast<std::size_t>((at + (next ? step : count - step)) % count)];
    if (candidate->isVisibleTo(this) && candidate->isEnabled()) {
      candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return true;
}

void Form1View::BuildSettings() {
  fraSettei_ = new QGroupBox(Text(text::kFraSettei), this);
  fraSettei_->setObjectName("fraSettei");
  fraSettei_->setGeometry(ToRect(layout::kFraSettei));
  fraSettei_->setAutoFillBackground(true);
  SetColour(fraSettei_, QPalette::Window, kFormBack);
  KeepFrameInsideClear(fraSettei_);

  // Each pair of options is a group of its own, in which the chosen one stays chosen when it is
  // pressed again: grouped by their containers instead, the opponent's options would count the
  // computer's side, inside the same frame, as their chosen one.
  auto* aite = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    optAite_[i] =
        MakeOption(fraSettei_, IndexedName("optAite", i), text::kOptAite[i], layout::kOptAite[i]);
    aite->addButton(optAite_[i], i);
    // Toggled, not clicked: the keyboard and an assistive tool's toggle action choose an
    // option too, and the game must play what the window shows. The window's own redraw
    // finds the form already agreeing and stops there.
    connect(optAite_[i], &QRadioButton::toggled, this, [this, i](bool checked) {
      if (!checked || form_.State().optAite[i]) return;
      form_.UserSelectOptAite(i);
      ControlsChanged();
    });
  }

  // A frame without a border: its caption is never shown.
  fraCom_ = new QWidget(fraSettei_);
  fraCom_->setObjectName("fraCom");
  fraCom_->setGeometry(ToRect(layout::kFraCom));
  fraCom_->setAutoFillBackground(true);
  SetColour(fraCom_, QPalette::Window, kFormBack);

  static constexpr auto kLevelTexts = LevelListTexts();
  cboCPU_ = MakeList(fraCom_, "cboCPU", kLevelTexts.data(), kLevelCount, layout::kCboCPU);
  // Any change of the list's index counts, whoever made it (the pop-up, the wheel, an
  // assistive tool); the window's own redraw finds the form already agreeing.
  connect(cboCPU_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index == form_.State().cboCPU) return;
    form_.UserSelectCboCPU(index);
    ControlsChanged();
  });
  auto* cpu = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    optCPU_[i] =
        MakeOption(fraCom_, IndexedName("optCPU", i), text::kOptCpu[i], layout::kOptCPU[i]);
    cpu->addButton(optCPU_[i], i);
    connect(optCPU_[i], &QRadioButton::toggled, this, [this, i](bool checked) {
      if (!checked || form_.State().optCPU[i]) return;
      form_.UserSelectOptCPU(i);
      ControlsChanged();
    });
  }

  const QFont labelFont = WindowFont(Face::kGothic, 12, true);
  const char* const labels[3] = {text::kLabel1, text::kLabel2, text::kLabel3};
  for (int i = 0; i < 3; ++i) {
    QLabel* label = MakeLabel(fraSettei_, QStringLiteral("Label%1").arg(i + 1), Text(labels[i]),
                              layout::kLabel[i], labelFont, Qt::AlignLeft | Qt::AlignTop);
    SetColour(label, QPalette::Window, kFormBack);
    SetColour(label, QPalette::WindowText, kLabelText);
    label->adjustSize();

    static constexpr auto kItemTexts = items::ListTexts();
    cboItem_[i] = MakeList(fraSettei_, QStringLiteral("cboItem%1").arg(i + 1), kItemTexts.data(),
                           items::kItemKindCount, layout::kCboItem[i]);
    // The caption names its list to assistive tools.
    label->setBuddy(cboItem_[i]);
    connect(cboItem_[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
      if (index == form_.State().cboItem[i]) return;
      form_.UserSelectCboItem(i + 1, index);
      ControlsChanged();
    });
  }
}

void Form1View::BuildBoard() {
  const QFont stoneFont = WindowFont(Face::kMincho, 27.75, true);
  // Created row by row, so each square lies over the overlapping edge of the one before.
  for (int n : kAllSquares) {
    auto* square = new SquareLabel(
        this, [this](std::uint64_t stamp) { SquarePressed(stamp); },
        [this, n] { SquareClicked(n); });
    square->setObjectName(IndexedName("lblMasu", n));
    square->setGeometry(ToRect(layout::Masu(n)));
    square->setFont(stoneFont);
    square->setAlignment(Qt::AlignCenter);
    square->setAutoFillBackground(true);
    SetColour(square, QPalette::Window, ZoneColour(n));
    SetFixedSingleBorder(square);
    lblMasu_[n] = square;
  }
}

}  // namespace karu::qt
