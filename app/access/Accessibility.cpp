// SPDX-License-Identifier: Apache-2.0
#include "app/access/Accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidgetList>

#include "app/Form1.h"
#include "app/access/HelpTextAccessible.h"
#include "app/access/ReadOnlyTextAccessible.h"
#include "app/access/StateTableAccessible.h"
#include "export/QtTranslation.h"
#include "form/Explanations.h"
#include "text/Announcements.h"
#include "text/ControlTexts.h"

namespace velmora {

namespace {

// Names of dynamic properties that Mark sets and VelmoraAccessible reads. On a widget that was
// never marked, property() gives an invalid QVariant, whose toBool() is false.
const char* const kHiddenProperty = "velmoraNeverShown";
const char* const kDisplayProperty = "velmoraDisplayOnly";

// What Qt gives for a control that is never shown: an interface that is not valid, outside the
// tree, with nothing to read or do.
class HiddenAccessible : public QAccessibleObject {
 public:
  using QAccessibleObject::QAccessibleObject;
  // The base class would call the interface valid for as long as its object lives; this one is
  // invalid from the start, though the control exists.
  bool isValid() const override { return false; }
  QAccessibleInterface* parent() const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::NoRole; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    state.disabled = true;
    return state;
  }
};

// The window is announced as a window named by its caption, and lists only the controls that
// are on screen, in the order of its children, which is the tab order.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  // The list is built anew on every call, so an index holds only until a control is shown or
  // hidden. childCount, child and indexOfChild all use Shown(), which keeps their numbering in
  // step.
  int childCount() const override { return static_cast<int>(Shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QWidgetList shown = Shown();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // The widget test has to come before the cast below. A widget that is not in the list, such as
    // a hidden control, also gives -1, from indexOf.
    if (child == nullptr || !child->object() || !child->object()->isWidgetType()) return -1;
    return static_cast<int>(Shown().indexOf(static_cast<QWidget*>(child->object())));
  }

 private:
  QWidgetList Shown() const {
    QWidgetList shown;
    for (QObject* object : widget()->children()) {
      // A window's children can also be plain objects such as shortcuts and layouts, which have no
      // place on screen.
      if (!object->isWidgetType()) continue;
      auto* control = static_cast<QWidget*>(object);
      // Dialogs parented to this window are windows of their own and are left out. isHidden() is
      // used rather than !isVisible(), because controls count as not visible while the window
      // itself is not shown yet, and the list would then be empty.
      if (!control->isWindow() && !control->isHidden()) shown.append(control);
    }
    return shown;
  }
};

QAccessibleInterface* VelmoraAccessible(const QString& className, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (widget->property(kHiddenProperty).toBool()) return new HiddenAccessible(widget);
  if (className == QLatin1String("velmora::Form1")) return new WindowAccessible(widget);
  if (className == QLatin1String("velmora::MultiLineTextBox")) {
    return new StateTableAccessible(static_cast<QPlainTextEdit*>(widget));
  }
  // A disabled line is a display: read, never changed (Text6, the circuit kind).
  if (className == QLatin1String("QLineEdit") && widget->property(kDisplayProperty).toBool()) {
    return new ReadOnlyLineAccessible(static_cast<QLineEdit*>(widget));
  }
  // The help page, the program's one text browser, is read with its pictures' alternatives.
  if (className == QLatin1String("QTextBrowser")) {
    return new HelpTextAccessible(static_cast<QTextEdit*>(widget));
  }
  // A picture box is announced as a picture, not as a plain frame.
  if (className == QLatin1String("velmora::PictureBox")) {
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  }
  return nullptr;
}

// A menu that closes gives the focus back without a word to a screen reader (Qt tells of no new
// focus, as the control never lost it): the control says itself again, as when it was reached.
class FocusAfterMenus : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason &&
        static_cast<QWidget*>(watched)->window()->windowType() != Qt::Popup) {
      QPointer<QWidget> control = static_cast<QWidget*>(watched);
      QTimer::singleShot(0, this, [control] {
        if (control == nullptr || !control->hasFocus()) return;
        QAccessibleEvent focus(control.data(), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
      });
    }
    return false;
  }
};

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = (QAccessible::installFactory(VelmoraAccessible), true);
  (void)installed;
  static QObject* const menus = [] {
    QObject* filter = qApp != nullptr ? new FocusAfterMenus(qApp) : nullptr;
    if (filter != nullptr) qApp->installEventFilter(filter);
    return filter;
  }();
  (void)menus;
}

namespace {

// Marks a control and drops any interface made for it before (by an event while it was built),
// so that the next query makes the one its mark asks for.
void Mark(QWidget* control, const char* property) {
  // The factory must be in place before the query below, or Qt would build its standard interface
  // for the control.
  InstallAccessibleInterfaces();
  control->setProperty(property, true);
  // The query returns the cached interface, or makes one if there is none; either way it is then
  // removed from Qt's cache by its id, so nothing made before the mark survives.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
  if (made != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

void KeepFromAssistiveTools(QWidget* control) {
  // This affects only what is announced; hiding the control on screen is left to the caller.
  Mark(control, kHiddenProperty);
}

void AnnounceAsDisplay(QLineEdit* control) {
  Mark(control, kDisplayProperty);
}

void LabelControls(Form1& form) {
  const Translator words = InstalledTranslation();
  for (QPushButton* button : {form.Command1, form.Command16, form.Command2, form.Command15}) {
    const std::string control = button->objectName().toStdString();
    button->setAccessibleName(FromText(ButtonName(words, control, button->text().toStdString())));
    button->setToolTip(FromText(ButtonTip(words, control)));
    // Set apart from the tooltip, which gains line breaks and, with English captions, the
    // Japanese caption: a reader hears one sentence in the reader's language.
    button->setAccessibleDescription(FromText(OneLine(words, ButtonTip(words, control))));
  }
  DescribeChoices(form);
  for (QWidget* control :
       {static_cast<QWidget*>(form.Text5), static_cast<QWidget*>(form.Text6),
        static_cast<QWidget*>(form.Picture1), static_cast<QWidget*>(form.Picture2),
        static_cast<QWidget*>(form.Picture4)}) {
    control->setAccessibleName(FromText(ControlName(words, control->objectName().toStdString())));
  }
}

void DescribeChoices(Form1& form) {
  const Translator words = InstalledTranslation();
  // The choice first: Tabbing onto the button tells what it will change.
  form.Command1->setAccessibleDescription(FromText(
      DescribeCircuitChoice(words, form.state.circuitKind) + ' ' + ButtonTip(words, "Command1")));
  form.Command16->setAccessibleDescription(FromText(
      DescribeMarkedChoice(words, form.state.markedState) + ' ' + ButtonTip(words, "Command16")));
}

QString TableCopiedText() {
  return FromText(AnnounceTableCopied(InstalledTranslation()));
}

QString PictureCopiedText(const QWidget& picture) {
  return FromText(
      AnnouncePictureCopied(InstalledTranslation(), picture.accessibleName().toStdString()));
}

void DescribeTableLine(Form1& form) {
  const int line = form.Text5->textCursor().blockNumber();
  const Translator words = InstalledTranslation();
  const QString text = FromText(OneLine(words, ExplainTableLine(words, form.state, line)));
  // Empty before a run: the box's own tooltip describes it then.
  form.Text5->setAccessibleDescription(text);
}

void FollowTableCaret(Form1& form) {
  QObject::connect(form.Text5, &QPlainTextEdit::cursorPositionChanged, form.Text5,
                   [&form] { DescribeTableLine(form); });
  FollowTableCells(form.Text5);
}

void DescribePictures(Form1& form) {
  DescribeChoices(form);
  DescribeTableLine(form);
  const Translator words = InstalledTranslation();
  form.Picture1->setAccessibleDescription(FromText(DescribeMarkedState(words, form.state)));
  form.Picture4->setAccessibleDescription(FromText(DescribeView(words, form.state)));
  form.Picture2->setAccessibleDescription(FromText(DescribeStrip(words, form.state)));
}

}  // namespace velmora
