// SPDX-FileCopyrightText: 2026 Karunedora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/BoardAccessibility.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <array>
#include <cstddef>

#include "board/Texts.h"
#include "ui/qt/Text.h"

namespace karu::qt {

namespace {

// The role a widget shows to assistive tools, on the widgets exposed through ExposeWithRole.
constexpr char kRoleProperty[] = "karuAccessibleRole";
// Set on a count while its naming waits for the event loop.
constexpr char kNamingProperty[] = "karuNamingPending";
// On an announcement of the status line: the text it carries.
constexpr char kAnnouncedProperty[] = "karuAnnounced";
// Announcements kept alive, so that a tool that reads one a moment after it appeared still
// finds it.
constexpr int kAnnouncements = 8;

// Qt 6.4 hands an interface's rect() to the bus as it is, while tools click in the screen's
// pixels: with a scale factor the two differ, so the widgets exposed here answer in the latter.
// Qt scales each screen about its own top-left corner.
QPoint ToScreenPixels(const QScreen* screen, QPointF logical) {
  const QPointF origin = screen->geometry().topLeft();
  return (origin + (logical - origin) * screen->devicePixelRatio()).toPoint();
}

QPointF FromScreenPixels(const QScreen* screen, QPoint native) {
  const QPointF origin = screen->geometry().topLeft();
  return origin + (QPointF(native) - origin) / screen->devicePixelRatio();
}

QRect ScreenRect(const QWidget* widget) {
  const QScreen* screen = widget->screen();
  const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
  return QRect(ToScreenPixels(screen, topLeft),
               ToScreenPixels(screen, topLeft + QPoint(widget->width(), widget->height())))
      .adjusted(0, 0, -1, -1);
}

// A label reads as its text unless it has a name of its own.
class LabelAccessible : public QAccessibleWidget {
 public:
  LabelAccessible(QLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString name = widget()->accessibleName();
    return name.isEmpty() ? static_cast<const QLabel*>(widget())->text() : name;
  }
  QRect rect() const override { return ScreenRect(widget()); }
};

// A drop-down list of the settings. Its name is its entry, as lists are named on this desktop,
// and its caption label is related to it; a list without a caption is named by its own name.
// The entry is its text too, which a screen reader speaks after the caption or name. Locked,
// it opens for nobody.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && !widget()->accessibleName().isEmpty()) {
      return widget()->accessibleName();
    }
    if (t == QAccessible::Name || t == QAccessible::Value) return List()->currentText();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Entries() != nullptr && Entries()->isVisible();
    return s;
  }
  QRect rect() const override { return ScreenRect(widget()); }

  // The entries' pop-up, once it has been opened. Until then it does not exist: asking the list
  // for it would make it, and with it a dozen more objects that tell the tools of every change
  // of the settings' lock.
  int childCount() const override { return Entries() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && Entries() != nullptr ? QAccessible::queryAccessibleInterface(Entries())
                                              : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && Entries() != nullptr && child->object() == Entries() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    // A locked list takes no click, and no tool opens it either.
    if (!widget()->isEnabled()) return;
    if (Entries() != nullptr && Entries()->isVisible()) {
      List()->hidePopup();
    } else {
      List()->showPopup();
    }
  }

  // The entry shown, read-only.
  QString text(int start, int end) const override {
    return List()->currentText().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(List()->currentText().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int /*start*/, int /*end*/) override {}
  void removeSelection(int /*index*/) override {}
  void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
  QRect characterRect(int /*offset*/) const override { return QRect(); }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*start*/, int /*end*/) override {}
  QString attributes(int /*offset*/, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

 private:
  QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
  // The pop-up's view of the entries, when it has been made.
  QAbstractItemView* Entries() const { return List()->findChild<QAbstractItemView*>(); }
};

// An option of the settings. Qt names an option in a titled frame as labelled by the frame,
// so a screen reader says the frame's name once as the focus's surroundings and once more as
// the option's group: here the frame is the option's surroundings only. Its extents are its
// whole rectangle, where it takes a click. Toggling chooses it, as the keyboard does.
class OptionAccessible : public QAccessibleWidget {
 public:
  explicit OptionAccessible(QRadioButton* option)
      : QAccessibleWidget(option, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const QString name = widget()->accessibleName();
    return name.isEmpty() ? Option()->text() : name;
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Option()->isChecked();
    s.pressed = Option()->isDown();
    return s;
  }
  QRect rect() const override { return ScreenRect(widget()); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto all = QAccessibleWidget::relations(match);
    const QObject* frame = widget()->parent();
    all.removeIf([frame](const QPair<QAccessibleInterface*, QAccessible::Relation>& relation) {
      return (relation.second & QAccessible::Label) && relation.first != nullptr &&
             relation.first->object() == frame;
    });
    return all;
  }
  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != toggleAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (!widget()->isEnabled()) return;
    Option()->setFocus();
    Option()->setChecked(true);
  }

 private:
  QRadioButton* Option() const { return static_cast<QRadioButton*>(widget()); }
};

// A frame of controls whose hidden ones are left out.
class GroupAccessible : public QAccessibleWidget {
 public:
  explicit GroupAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

  int childCount() const override { return static_cast<int>(Shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QWidgetList shown = Shown();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }
  QRect rect() const override { return ScreenRect(widget()); }

 private:
  QWidgetList Shown() const {
    QWidgetList shown;
    for (QObject* child : widget()->children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (control != nullptr && !control->isWindow() && !control->isHidden()) {
        shown.append(control);
      }
    }
    return shown;
  }
};

class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  QRect rect() const override { return ScreenRect(widget()); }

  // The control under a point of the screen, found the way a click there finds it.
  QAccessibleInterface* childAt(int x, int y) const override {
    QWidget* window = widget();
    const QPointF global = FromScreenPixels(window->screen(), QPoint(x, y));
    QWidget* hit = window->childAt(window->mapFromGlobal(global).toPoint());
    while (hit != nullptr && hit->parentWidget() != window) hit = hit->parentWidget();
    return hit != nullptr ? QAccessible::queryAccessibleInterface(hit) : nullptr;
  }
};

// One message of the status line as it appears: a notification that belongs to the status line
// and draws nothing. Screen readers speak a notification as it shows, whatever has the focus.
class AnnouncementAccessible : public QAccessibleObject {
 public:
  explicit AnnouncementAccessible(QObject* announcement) : QAccessibleObject(announcement) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? object()->property(kAnnouncedProperty).toString() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
  QRect rect() const override {
    const QAccessibleInterface* line = parent();
    return line != nullptr ? line->rect() : QRect();
  }
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
  if (object->property(kAnnouncedProperty).isValid()) return new AnnouncementAccessible(object);
  const QVariant role = object->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  const auto accessibleRole = static_cast<QAccessible::Role>(role.toInt());
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget != nullptr && accessibleRole == QAccessible::Window) {
    return new WindowAccessible(widget);
  }
  if (widget != nullptr && accessibleRole == QAccessible::Grouping) {
    return new GroupAccessible(widget);
  }
  auto* list = qobject_cast<QComboBox*>(object);
  if (list != nullptr && accessibleRole == QAccessible::ComboBox) return new ListAccessible(list);
  auto* option = qobject_cast<QRadioButton*>(object);
  if (option != nullptr && accessibleRole == QAccessible::RadioButton) {
    return new OptionAccessible(option);
  }
  auto* label = qobject_cast<QLabel*>(object);
  return label != nullptr ? new LabelAccessible(label, accessibleRole) : nullptr;
}

// The lists' pop-ups are windows of their own, made with the lists and hidden until opened. The
// settings' lock disables each with all a dozen parts of it, and each change would be a message
// a screen reader must take before the game's next one; a hidden pop-up's changes of state are
// kept from the tools, which read its state afresh once it opens.
//
// Disabling the control that has the focus takes the focus from it, and Qt then tells the tools
// that the focus went to that very control: a screen reader presents it anew, its ancestors
// read back over the bus, in front of the game's next message. The focus never goes to a
// disabled control, so such a message is kept from the tools.
void TellToolsUnlessHiddenPopup(QAccessibleEvent* event) {
  auto* widget = qobject_cast<QWidget*>(event->object());
  if (event->type() == QAccessible::StateChanged) {
    const QWidget* window = widget != nullptr ? widget->window() : nullptr;
    if (window != nullptr && window->windowType() == Qt::Popup && !window->isVisible()) return;
  }
  if (event->type() == QAccessible::Focus && widget != nullptr && !widget->isEnabled() &&
      !widget->hasFocus()) {
    return;
  }
  // Told the way Qt tells every tool: without a handler of its own for the moment. (Qt applies a
  // table-model change to the table's interface before a handler is called, so such a change
  // would be applied twice; no view of the window changes its model once the window is made.)
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(TellToolsUnlessHiddenPopup);
}

bool IsOurs(QAccessibleInterface* iface) {
  return dynamic_cast<LabelAccessible*>(iface) != nullptr ||
         dynamic_cast<WindowAccessible*>(iface) != nullptr ||
         dynamic_cast<GroupAccessible*>(iface) != nullptr ||
         dynamic_cast<ListAccessible*>(iface) != nullptr ||
         dynamic_cast<OptionAccessible*>(iface) != nullptr;
}

}  // namespace

// Every square is named at start-up and again at each change of it: the name is put together
// in one go rather than by a chain of replacements.
QString SquareAccessibleName(int n, Stone stone) {
  static const QString row = Text(text::kRowSuffix);
  static const QString column = Text(text::kColumnSuffix);
  static const std::array<QString, 3> stones{Text(text::kStoneNames[0]), Text(text::kStoneNames[1]),
                                             Text(text::kStoneNames[2])};
  QString name;
  name.reserve(8);
  name += QChar(u'0' + n / 10);
  name += row;
  name += QChar(u'0' + n % 10);
  name += column;
  name += QLatin1Char(' ');
  name += stones[static_cast<std::size_t>(stone)];
  return name;
}

QString CountAccessibleName(Side side, std::string_view count) {
  return Text(text::kStoneNames[Code(side)]) + QLatin1Char(' ') + Text(count);
}

void ExposeWithRole(QWidget* widget, QAccessible::Role role) {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    QAccessible::installUpdateHandler(TellToolsUnlessHiddenPopup);
    return true;
  }();
  (void)installed;
  widget->setProperty(kRoleProperty, static_cast<int>(role));
  // Qt makes a widget's interface as soon as anything is said about it, a label's first text
  // included: one made before the role was given is made anew.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (iface != nullptr && !IsOurs(iface)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  }
}

void ExposeGroup(QWidget* frame, const QString& name) {
  frame->setAccessibleName(name);
  ExposeWithRole(frame, QAccessible::Grouping);
}

void SetAccessibleNameIfChanged(QWidget* widget, const QString& name) {
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void NameCountSoon(QLabel* count, Side side) {
  if (count->property(kNamingProperty).toBool()) return;
  count->setProperty(kNamingProperty, true);
  QTimer::singleShot(0, count, [count, side] {
    count->setProperty(kNamingProperty, false);
    SetAccessibleNameIfChanged(count, CountAccessibleName(side, count->text().toStdString()));
  });
}

void AnnounceStatus(QLabel* label) {
  // With a name of its own, the label's change of text tells the tools nothing more, so each
  // write is announced exactly once.
  const QString text = label->text();
  if (label->accessibleName() != text) {
    label->setAccessibleName(text);
  } else {
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
  // A screen reader speaks a name change only of what has the focus; the message appears as a
  // notification too, which it speaks at once. Each write is a notification of its own, made
  // with its text, which a tool reads once and may keep; the oldest go once enough are made.
  QObjectList announcements;
  for (QObject* child : label->children()) {
    if (child->property(kAnnouncedProperty).isValid()) announcements.append(child);
  }
  for (qsizetype i = 0; i + kAnnouncements <= announcements.size(); ++i) {
    delete announcements[i];
  }
  auto* next = new QObject(label);
  next->setProperty(kAnnouncedProperty, text);
  QAccessibleEvent shown(next, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace karu::qt
