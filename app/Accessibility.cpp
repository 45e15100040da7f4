// SPDX-License-Identifier: Apache-2.0
#include "app/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>

#include "app/Form1.h"

namespace velmora {

namespace {

// Stages whose codes are the four end branches (end states 00, 01, 10, 11) of a world.
constexpr int kCzFirstEndStage = 5;
// Like its CZ counterpart, this is the first of four consecutive stages: CX ends are stages 7 to
// 10, CZ ends 5 to 8. DescribeWorldEnds adds the end state 0 to 3 to it, so that order must match
// the code arrays.
constexpr int kCxFirstEndStage = 7;

const QString kEmpty = QStringLiteral("Empty.");

// A picture box is announced as a picture, not as a plain frame.
QAccessibleInterface* PictureBoxAccessible(const QString& className, QObject* object) {
  // The name compared is the one in the class's meta-object, namespace included, so renaming or
  // moving PictureBox ends the match without a compile error. The widget test is what makes the
  // static_cast valid.
  if (className == QLatin1String("velmora::PictureBox") && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  // Null means this factory declines the object, and Qt goes on to its other ways of finding an
  // interface.
  return nullptr;
}

// A basis state 0..3 as its two qubit values, first qubit first: "00" .. "11".
QString Basis(int state) {
  // The high bit is the first qubit: state 2 gives 1 and 0, so "10".
  return QStringLiteral("%1%2").arg((state >> 1) & 1).arg(state & 1);
}

// +1 for codes 1 and 3, -1 for codes 2 and 4, 0 for a code not yet computed.
int CodeSign(Byte code) {
  switch (code) {
    case 1:
    case 3:
      return 1;
    case 2:
    case 4:
      return -1;
    default:
      return 0;
  }
}

// The signs of one world's four end branches, the product of its two codes' signs each.
template <typename WorldCodes>
QString DescribeWorldEnds(const WorldCodes& codes, int world, int firstEndStage,
                          const QString& branch) {
  QStringList ends;
  for (int end = 0; end < 4; ++end) {
    const auto& stage = codes[world][firstEndStage + end];
    // Codes 2 and 3 give -1 * 1, a minus; codes 2 and 4 give a plus. A single uncomputed code
    // makes the product 0.
    const int sign = CodeSign(stage[0]) * CodeSign(stage[1]);
    if (sign == 0) {
      // One uncomputed end drops the whole world's list, including signs already gathered, so a
      // partial list is not announced.
      return QStringLiteral("World %1 (%2): end signs not computed.").arg(world).arg(branch);
    }
    ends << QStringLiteral("%1 %2").arg(
        Basis(end), sign > 0 ? QStringLiteral("plus") : QStringLiteral("minus"));
  }
  // Both strings go into one arg call, which fills them in a single pass, so a percent sign inside
  // either is not taken for a placeholder.
  return QStringLiteral("World %1 (%2): end signs %3.").arg(world).arg(branch, ends.join(", "));
}

QString DescribeMarkedState(const Form1& form) {
  if (form.Picture1->Display().IsBlank()) return kEmpty;
  // markedState packs two choices: the half is the basis state, and an even value puts the minus
  // on the first qubit. For 5, the state is 2 ("10") and the minus is on the second qubit.
  const int state = form.markedState / 2;
  const bool minusOnFirst = form.markedState % 2 == 0;
  return QStringLiteral(
             "Marked basis state %1 (first qubit %2, second qubit %3); the minus sign "
             "is on the %4 qubit.")
      .arg(Basis(state))
      .arg((state >> 1) & 1)
      .arg(state & 1)
      .arg(minusOnFirst ? QStringLiteral("first") : QStringLiteral("second"));
}

QString DescribeView(const Form1& form) {
  if (form.Picture4->Display().IsBlank()) return kEmpty;
  if (form.circuitKind == 0) {
    return QStringLiteral("CZ view %1 of 4: the worlds of input state %2.")
        .arg(form.czViewIndex)
        .arg(Basis(form.czViewIndex));
  }
  const int view = form.cxViewIndex;
  // The view number is 4 * input state + first branch: view 6 is input "01", branch "10".
  return QStringLiteral("CX view %1 of 16: input state %2, first Hadamard branch %3.")
      .arg(view)
      .arg(Basis(view / 4), Basis(view % 4));
}

QString DescribeStrip(const Form1& form) {
  if (form.Picture2->Display().IsBlank()) return kEmpty;
  QStringList parts;
  if (form.circuitKind == 0) {
    // Each CZ view covers four consecutive worlds, one per first Hadamard branch: view 2 shows
    // worlds 8 to 11 for input "10".
    const int first = 4 * form.czViewIndex;
    parts << QStringLiteral("CZ worlds %1 to %2, input state %3.")
                 .arg(first)
                 .arg(first + 3)
                 .arg(Basis(form.czViewIndex));
    for (int panel = 0; panel < 4; ++panel) {
      parts << DescribeWorldEnds(form.czWorldCodes, first + panel, kCzFirstEndStage,
                                 QStringLiteral("first Hadamard branch %1").arg(Basis(panel)));
    }
  } else {
    const int view = form.cxViewIndex;
    // View 15 covers worlds 60 to 63, the last of the 64.
    const int first = 4 * view;
    parts << QStringLiteral("CX worlds %1 to %2, input state %3, first Hadamard branch %4.")
                 .arg(first)
                 .arg(first + 3)
                 .arg(Basis(view / 4), Basis(view % 4));
    // Here the panel number holds two separate branch bits: panel 2 is branches 1 and 0.
    for (int panel = 0; panel < 4; ++panel) {
      parts << DescribeWorldEnds(
          form.cxWorldCodes, first + panel, kCxFirstEndStage,
          QStringLiteral("second-qubit Hadamard branches %1 and %2").arg(panel / 2).arg(panel % 2));
    }
  }
  return parts.join(QLatin1Char(' '));
}

// A button is named by its caption with the caption's meaning, so that both the visible text and
// its English sense are announced.
void NameButton(QPushButton* button, const char* meaning, const char* tip) {
  // The caption is read from the button now, so its text must be set before this call.
  button->setAccessibleName(QStringLiteral("%1 (%2)").arg(button->text(), QLatin1String(meaning)));
  if (tip != nullptr) button->setToolTip(QLatin1String(tip));
}

}  // namespace

void LabelControls(Form1& form) {
  // The static initialiser runs once per process, so building a second form does not register the
  // factory again. The comma expression turns a call without a result into a value to store.
  static const bool factoryInstalled = (QAccessible::installFactory(PictureBoxAccessible), true);
  (void)factoryInstalled;

  NameButton(form.Command1, "select the CZ circuit or the CX circuit",
             "Select the CZ circuit or the CX circuit: switch between the diffusion step built "
             "around a controlled-Z gate (16 worlds) and the one built around a controlled-NOT "
             "gate (64 worlds).");
  NameButton(form.Command16, "select the bit to make negative",
             "Select the bit to make negative: step to the next marked basis state and the qubit "
             "that carries its minus sign (eight choices).");
  NameButton(form.Command2, "execute",
             "Execute: run the selected circuit, write the table of signs and show the first "
             "group of worlds.");
  NameButton(form.Command15, "select the circuit to display",
             "Select the circuit to display: show the next group of four worlds.");
  NameButton(form.Command9, "tokenizer self-test", nullptr);

  const struct {
    QWidget* control;
    const char* name;
  } others[] = {
      {form.Text1, "Text1, diagnostic: view number or table length"},
      {form.Text2, "Text2, diagnostic: blank runs in the table"},
      {form.Text3, "Text3, unused"},
      {form.Text4, "Text4, unused"},
      {form.Text7, "Text7, unused"},
      {form.Text5, "State table"},
      {form.Text6, "Circuit kind"},
      {form.Picture1, "Marked state"},
      {form.Picture2, "World strip"},
      {form.Picture4, "View on display"},
  };
  // These controls have no caption of their own to announce. All of them must exist by now, since
  // each pointer is used directly.
  for (const auto& [control, name] : others) control->setAccessibleName(QLatin1String(name));
}

// Form1 calls this from CommandDone, which it emits after ShowState has updated the picture boxes.
// Called sooner, the blank tests would look at the previous pictures.
void DescribePictures(Form1& form) {
  form.Picture1->setAccessibleDescription(DescribeMarkedState(form));
  form.Picture4->setAccessibleDescription(DescribeView(form));
  form.Picture2->setAccessibleDescription(DescribeStrip(form));
}

}  // namespace velmora
