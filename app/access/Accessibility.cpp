// SPDX-License-Identifier: Apache-2.0
#include "app/access/Accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidgetList>

#include "app/BasisText.h"
#include "app/Form1.h"
#include "app/access/ReadOnlyTextAccessible.h"
#include "sim/QubitCode.h"

namespace velmora {

namespace {

// Stages whose codes are the four end branches (end states 00, 01, 10, 11) of a world.
constexpr int kCzFirstEndStage = 5;
// DescribeWorldEnds adds the end state 0 to 3 to this first stage, so it reads stages 7 to 10 for
// CX and 5 to 8 for CZ.
constexpr int kCxFirstEndStage = 7;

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

// Qt calls this factory with the object's class name and, while the answer is null, with the names
// of its base classes in turn. The names must therefore match the meta-object's spelling,
// namespace included.
QAccessibleInterface* VelmoraAccessible(const QString& className, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // Tested before any class name, so the hidden mark wins for every kind of control.
  if (widget->property(kHiddenProperty).toBool()) return new HiddenAccessible(widget);
  if (className == QLatin1String("velmora::Form1")) return new WindowAccessible(widget);
  if (className == QLatin1String("velmora::MultiLineTextBox")) {
    return new ReadOnlyPlainTextAccessible(static_cast<QPlainTextEdit*>(widget));
  }
  // A disabled line is a display: read, never changed (Text6, the circuit kind).
  if (className == QLatin1String("QLineEdit") && widget->property(kDisplayProperty).toBool()) {
    return new ReadOnlyLineAccessible(static_cast<QLineEdit*>(widget));
  }
  // A picture box is announced as a picture, not as a plain frame.
  if (className == QLatin1String("velmora::PictureBox")) {
    return new QAccessibleWidget(widget, QAccessible::Graphic);
  }
  // Null is no failure: Qt goes on to the other factories and the base classes, and ends with its
  // standard interface for the widget.
  return nullptr;
}

QString Tr(const char* text) {
  // The context must be the same "Accessibility" that the QT_TRANSLATE_NOOP marks use. Those marks
  // let the translation tools find the texts; this call looks them up at run time, and gives back
  // the source text where there is no translation.
  return QCoreApplication::translate("Accessibility", text);
}

QString Empty() {
  return Tr(QT_TRANSLATE_NOOP("Accessibility", "Empty."));
}

// The signs of one world's four end branches, the product of its two codes' signs each.
template <typename WorldCodes>
QString DescribeWorldEnds(const WorldCodes& codes, int world, int firstEndStage,
                          const QString& branch) {
  QStringList ends;
  // A template, so that it can index both the CZ and the CX code arrays. The world is counted from
  // 0 in the arrays and from 1 in the text: world 5 with first stage 7 reads codes[5][7] to
  // codes[5][10] and is announced as World 6.
  for (int end = 0; end < 4; ++end) {
    const auto& stage = codes[world][firstEndStage + end];
    // One code not computed gives up the whole world, so a listener never hears a partial list of
    // signs.
    if (!IsComputed(stage[0]) || !IsComputed(stage[1])) {
      return Tr(QT_TRANSLATE_NOOP("Accessibility", "World %1 (%2): end signs not computed."))
          .arg(world + 1)
          .arg(branch);
    }
    // Only a WorldSign above 0 is read as plus; any other value is read as minus.
    ends << (WorldSign(stage[0], stage[1]) > 0 ? Tr(QT_TRANSLATE_NOOP("Accessibility", "%1 plus"))
                                               : Tr(QT_TRANSLATE_NOOP("Accessibility", "%1 minus")))
                .arg(Basis(end));
  }
  // The first arg fills %1; the second takes two strings and fills %2 and %3 in one pass, so a
  // percent sign inside the branch text is not taken for a placeholder.
  return Tr(QT_TRANSLATE_NOOP("Accessibility", "World %1 (%2): end signs %3."))
      .arg(world + 1)
      .arg(branch, ends.join(QCoreApplication::translate("Accessibility", ", ",
                                                         "between the items of a list")));
}

QString DescribeMarkedState(const Form1& form) {
  // markedState has a value even when the picture is blank, so the picture is asked first;
  // otherwise a state that nobody can see would be announced.
  if (form.Picture1->Display().IsBlank()) return Empty();
  // markedState packs two choices: the basis state is the half, the qubit with the minus sign is
  // the parity. For 5 the state is 2, binary 10, so the first qubit is 1 and the second 0, and the
  // odd value puts the minus on the second qubit.
  const int state = form.markedState / 2;
  const bool minusOnFirst = form.markedState % 2 == 0;
  // The indicator's arrows are stacked: the first qubit is the upper one.
  return (minusOnFirst ? Tr(QT_TRANSLATE_NOOP("Accessibility",
                                              "Marked basis state %1 (first qubit %2, second "
                                              "qubit %3); the minus sign is on the first qubit, "
                                              "the upper arrow."))
                       : Tr(QT_TRANSLATE_NOOP("Accessibility",
                                              "Marked basis state %1 (first qubit %2, second "
                                              "qubit %3); the minus sign is on the second "
                                              "qubit, the lower arrow.")))
      .arg(Basis(state))
      .arg((state >> 1) & 1)
      .arg(state & 1);
}

// Views are counted from 1, as people count them.
QString DescribeView(const Form1& form) {
  // The view indices say nothing about the screen unless a run is on display, so this comes before
  // they are read.
  if (!form.RunOnDisplay()) return Empty();
  if (form.circuitKind == 0) {
    return Tr(QT_TRANSLATE_NOOP("Accessibility", "CZ view %1 of 4: the worlds of input state %2."))
        .arg(form.czViewIndex + 1)
        .arg(Basis(form.czViewIndex));
  }
  // The index packs two numbers from 0 to 3. Index 6 is announced as view 7 of 16, with input
  // state 6 / 4 = 1 and first Hadamard branch 6 % 4 = 2.
  const int view = form.cxViewIndex;
  return Tr(QT_TRANSLATE_NOOP("Accessibility",
                              "CX view %1 of 16: input state %2, first Hadamard branch %3."))
      .arg(view + 1)
      .arg(Basis(view / 4), Basis(view % 4));
}

QString DescribeStrip(const Form1& form) {
  if (!form.RunOnDisplay()) return Empty();
  QStringList parts;
  if (form.circuitKind == 0) {
    // Each view covers four neighbouring worlds. View index 2 gives first = 8, announced as worlds
    // 9 to 12; first itself stays 0-based for the array lookups below.
    const int first = 4 * form.czViewIndex;
    parts << Tr(QT_TRANSLATE_NOOP("Accessibility", "CZ worlds %1 to %2, input state %3."))
                 .arg(first + 1)
                 .arg(first + 4)
                 .arg(Basis(form.czViewIndex));
    // In the CZ circuit the panel number is itself the first Hadamard branch, so it goes straight
    // to Basis.
    for (int panel = 0; panel < 4; ++panel) {
      parts << DescribeWorldEnds(
          form.czWorldCodes, first + panel, kCzFirstEndStage,
          Tr(QT_TRANSLATE_NOOP("Accessibility", "first Hadamard branch %1")).arg(Basis(panel)));
    }
  } else {
    const int view = form.cxViewIndex;
    // The same step of four as for CZ, over 16 views: index 6 gives first = 24, worlds 25 to 28,
    // and index 15 ends at world 64.
    const int first = 4 * view;
    parts << Tr(QT_TRANSLATE_NOOP("Accessibility",
                                  "CX worlds %1 to %2, input state %3, first Hadamard branch %4."))
                 .arg(first + 1)
                 .arg(first + 4)
                 .arg(Basis(view / 4), Basis(view % 4));
    // Here the first branch is fixed by the view, and the panel holds two further branches as two
    // bits: panel 2 is announced as branches 1 and 0.
    for (int panel = 0; panel < 4; ++panel) {
      parts << DescribeWorldEnds(
          form.cxWorldCodes, first + panel, kCxFirstEndStage,
          Tr(QT_TRANSLATE_NOOP("Accessibility", "second-qubit Hadamard branches %1 and %2"))
              .arg(panel / 2)
              .arg(panel % 2));
    }
  }
  // One sentence for the whole strip and one for each of its four panels, in panel order.
  return parts.join(QLatin1Char(' '));
}

// A button is named by its caption and, where the text's language differs, the caption's
// meaning in it, so that both the visible text and its sense are announced.
void NameButton(QPushButton* button, const char* meaning, const char* tip) {
  // Callers must pass texts marked with QT_TRANSLATE_NOOP, as a plain variable is invisible to the
  // translation tools. The caption is read at this moment, so it has to be set before. Where
  // caption and meaning are exactly equal, the name is given once instead of being repeated in
  // brackets.
  const QString sense = Tr(meaning);
  button->setAccessibleName(
      sense == button->text()
          ? sense
          : Tr(QT_TRANSLATE_NOOP("Accessibility", "%1 (%2)")).arg(button->text(), sense));
  button->setToolTip(Tr(tip));
}

}  // namespace

void InstallAccessibleInterfaces() {
  // A static local is initialised once, so Mark can call this for every control. installFactory
  // returns nothing; the comma expression supplies the value to store.
  static const bool installed = (QAccessible::installFactory(VelmoraAccessible), true);
  (void)installed;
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
  // NameButton compares with the captions, so the buttons must exist and have their captions by
  // now.
  NameButton(form.Command1,
             QT_TRANSLATE_NOOP("Accessibility", "select the CZ circuit or the CX circuit"),
             QT_TRANSLATE_NOOP("Accessibility",
                               "Select the CZ circuit or the CX circuit: switch between the "
                               "diffusion step built around a controlled-Z gate (16 worlds) and "
                               "the one built around a controlled-NOT gate (64 worlds). The "
                               "marked state goes back to 00 with the minus sign on the first "
                               "qubit."));
  NameButton(form.Command16, QT_TRANSLATE_NOOP("Accessibility", "select the bit to negate"),
             QT_TRANSLATE_NOOP("Accessibility",
                               "Select the bit to negate: each press moves the oracle's minus "
                               "sign to the other qubit, and every second press moves on to the "
                               "next marked basis state (eight choices)."));
  NameButton(form.Command2, QT_TRANSLATE_NOOP("Accessibility", "execute"),
             QT_TRANSLATE_NOOP("Accessibility",
                               "Execute: run the selected circuit, write the table of signs and "
                               "show the first group of worlds."));
  NameButton(form.Command15, QT_TRANSLATE_NOOP("Accessibility", "select the circuit to display"),
             QT_TRANSLATE_NOOP("Accessibility",
                               "Select the circuit to display: show the next group of four "
                               "worlds."));

  // The names are only marked for translation in this table; the loop below translates them, in
  // the language loaded when it runs.
  const struct {
    QWidget* control;
    const char* name;
  } others[] = {
      {form.Text5, QT_TRANSLATE_NOOP("Accessibility", "State table")},
      {form.Text6, QT_TRANSLATE_NOOP("Accessibility", "Circuit kind")},
      {form.Picture1, QT_TRANSLATE_NOOP("Accessibility", "Marked state")},
      {form.Picture2, QT_TRANSLATE_NOOP("Accessibility", "World strip")},
      {form.Picture4, QT_TRANSLATE_NOOP("Accessibility", "View on display")},
  };
  for (const auto& [control, name] : others) control->setAccessibleName(Tr(name));
}

void DescribePictures(Form1& form) {
  // The widgets store finished sentences, which do not follow later changes of the form's fields;
  // a change of state therefore needs another call, made after the fields have their new values.
  form.Picture1->setAccessibleDescription(DescribeMarkedState(form));
  form.Picture4->setAccessibleDescription(DescribeView(form));
  form.Picture2->setAccessibleDescription(DescribeStrip(form));
}

}  // namespace velmora
