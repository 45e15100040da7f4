// SPDX-License-Identifier: Apache-2.0
#include "app/access/Announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QTimer>
#include <QtGlobal>

#include "app/Form1.h"
#include "export/QtTranslation.h"
#include "form/Explanations.h"

namespace velmora {

namespace {

// Turns changes in the form's choices and moves of the table's caret into sentences for a screen
// reader. CommandDone compares the recorded choices with the present ones, FollowTable watches the
// table's caret and focus, and both paths end in Announce. From Qt 6.8 on the text goes out as an
// announcement event; before that it travels as a property of a plain object, which
// NotificationFactory gives an interface.
const char* const kAnnouncementName = "velmoraAnnouncement";
const char* const kTextProperty = "velmoraAnnouncementText";

// The notification a reader speaks as it appears: its name is the announcement, its parent the
// window, which does not list it among its controls.
class NotificationAccessible : public QAccessibleObject {
 public:
  NotificationAccessible(QObject* notification, QWidget* window)
      : QAccessibleObject(notification), window_(window) {}
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(window_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? object()->property(kTextProperty).toString() : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }

 private:
  QWidget* window_;
};

QAccessibleInterface* NotificationFactory(const QString&, QObject* object) {
  // Null leaves every other object to the factories installed before this one.
  if (object->objectName() != QLatin1String(kAnnouncementName)) return nullptr;
  // The cast holds because the constructor makes the notification a child of the form.
  return new NotificationAccessible(object, static_cast<QWidget*>(object->parent()));
}

}  // namespace

Announcer::Announcer(Form1& form) : QObject(&form), form_(form), notification_(new QObject(&form)) {
  static const bool installed = (QAccessible::installFactory(NotificationFactory), true);
  (void)installed;
  notification_->setObjectName(QLatin1String(kAnnouncementName));
  Rebase();
}

// Takes the present choices as the baseline without a word, so the next CommandDone tells only
// what changed after this.
void Announcer::Rebase() {
  shown_ = ShownChoicesOf(form_.state);
}

void Announcer::CommandDone() {
  const ShownChoices after = ShownChoicesOf(form_.state);
  const std::string text = AnnounceCommand(InstalledTranslation(), shown_, after);
  shown_ = after;
  if (!text.empty()) Announce(FromText(text));
}

void Announcer::FollowTable() {
  table_ = form_.Text5;
  connect(table_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    const int line = table_->textCursor().blockNumber();
    if (line == tableLine_) return;
    // Recorded even without focus: a line reached that way is said when the table is entered.
    tableLine_ = line;
    if (table_->hasFocus()) AnnounceTableLine();
  });
  table_->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  // Entering the table says the line the caret is on, after the reader has read its row.
  if (watched == table_ && event->type() == QEvent::FocusIn) {
    // Runs once the event loop is back, when the focus may already have moved on, hence the second
    // check.
    QTimer::singleShot(0, this, [this] {
      if (table_->hasFocus()) AnnounceTableLine();
    });
  }
  return false;
}

void Announcer::AnnounceTableLine() {
  // Qualified, as the member of the same name hides the free function.
  const std::string text = velmora::AnnounceTableLine(
      InstalledTranslation(), ShownChoicesOf(form_.state), form_.Text5->textCursor().blockNumber());
  if (!text.empty()) Announce(FromText(text));
}

void Announcer::Announce(const QString& text) {
  // Kept even when no assistive tool is listening.
  last_ = text;
  if (!QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(&form_, text);
  QAccessible::updateAccessibility(&event);
#else
  // Set before the event, since the interface reads its name from this property when asked.
  notification_->setProperty(kTextProperty, text);
  QAccessibleEvent event(notification_, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
#endif
}

}  // namespace velmora
