// SPDX-License-Identifier: Apache-2.0
#include "app/reading/Explanations.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QStringList>
#include <QTextBlock>
#include <QToolTip>
#include <variant>

#include "app/BasisText.h"
#include "app/Form1.h"
#include "draw/HitTest.h"
#include "sim/QubitCode.h"
#include "sim/StateTable.h"

namespace velmora {

namespace {

// Turns a hover over the window into a tooltip about the thing under the pointer. The event filter
// receives the tooltip events of four widgets and picks the source of the text: a hit test for the
// strip, a line number for the table, the accessible name and description for the other two.
// AsTip() then breaks the text into lines. Nothing is stored between hovers: each text is built
// from the form's current codes, view and zoom, so it follows a new run or another language at the
// next hover.
const QString kMinus = QStringLiteral("\u2212");
// Characters in a line of a tooltip: a tooltip of a few short lines is read at a glance.
constexpr qsizetype kTipLineLength = 72;

// A whole number with a true minus sign.
QString Signed(int value) {
  return value < 0 ? kMinus + QString::number(-value) : QString::number(value);
}

// A quotient in its shortest decimal form: 1, -0.5, 0.25.
QString Decimal(double value) {
  // The 'g' format drops trailing zeros, and the sign is taken off first so that the true minus
  // can replace the hyphen. Six digits hold even the square of 1/16, 0.00390625, exactly.
  const QString text = QString::number(value < 0 ? -value : value, 'g', 6);
  return value < 0 ? kMinus + text : text;
}

QString Qubit(int qubit) {
  return qubit == 0 ? QCoreApplication::translate("Explanations", "first qubit")
                    : QCoreApplication::translate("Explanations", "second qubit");
}

QString StageName(const ArrowHit& hit, Byte circuitKind) {
  switch (hit.stageKind) {
    case StripStage::Input:
      return QCoreApplication::translate("Explanations", "at the input (after the oracle)");
    case StripStage::FirstHadamard:
      return QCoreApplication::translate("Explanations", "after the first Hadamard");
    case StripStage::FirstNot:
      return QCoreApplication::translate("Explanations", "after X");
    case StripStage::SecondQubitHadamard:
      return QCoreApplication::translate("Explanations", "after H on the second qubit");
    case StripStage::ControlledGate:
      return circuitKind == 0 ? QCoreApplication::translate("Explanations", "after CZ")
                              : QCoreApplication::translate("Explanations", "after CX");
    case StripStage::SecondQubitHadamardAgain:
      return QCoreApplication::translate("Explanations", "after the second H on the second qubit");
    case StripStage::SecondNot:
      return QCoreApplication::translate("Explanations", "after the second X");
    case StripStage::EndBranch:
      return QCoreApplication::translate("Explanations", "after the last Hadamard, end state %1")
          .arg(Basis(hit.endState));
  }
  // Each case above returns; this answers only a stage value outside them.
  return {};
}

// An arrow as it is drawn, by its code 1..4.
QString ArrowReading(Byte code) {
  // Codes 1 and 2 stand for value 0, 3 and 4 for value 1, and the even codes carry the minus sign.
  // The default takes 4 and would also take a code out of range.
  switch (code) {
    case 1:
      return QCoreApplication::translate("Explanations",
                                         "an up arrow, value 0, plain and black: a plus sign");
    case 2:
      return QCoreApplication::translate("Explanations",
                                         "an up arrow, value 0, bold and blue: a minus sign");
    case 3:
      return QCoreApplication::translate("Explanations",
                                         "a down arrow, value 1, plain and black: a plus sign");
    default:
      return QCoreApplication::translate("Explanations",
                                         "a down arrow, value 1, bold and blue: a minus sign");
  }
}

// The world's sign at a stage is the product of both qubits' signs, so it is told from both
// codes: two minus signs make a positive world.
QString WorldSignReading(Byte code, Byte otherCode) {
  // Codes 2 and 3 count one minus, a negative world; codes 2 and 4 count two, which cancel.
  const int minuses = (CodeSign(code) < 0 ? 1 : 0) + (CodeSign(otherCode) < 0 ? 1 : 0);
  switch (minuses) {
    case 0:
      return QCoreApplication::translate("Explanations",
                                         "Both qubits have a plus sign: the world is positive.");
    case 1:
      return QCoreApplication::translate("Explanations",
                                         "One qubit carries a minus sign: the world is negative.");
    default:
      return QCoreApplication::translate(
          "Explanations", "Both qubits carry a minus sign: the world is positive again.");
  }
}

QString ExplainArrow(const ArrowHit& hit, const Form1& form) {
  const bool cz = form.circuitKind == 0;
  const auto w = static_cast<std::size_t>(hit.world);
  const auto s = static_cast<std::size_t>(hit.stage);
  const auto other = static_cast<std::size_t>(1 - hit.qubit);
  // The hit brings only its own arrow's code. The other qubit's code comes from the same world and
  // stage, in the set of codes that belongs to the circuit on display; 1 - qubit turns 0 into 1
  // and 1 into 0.
  const Byte otherCode = cz ? form.czWorldCodes[w][s][other] : form.cxWorldCodes[w][s][other];
  // Worlds are indexed from 0 but told from 1, so index 0 reads "World 1".
  const QString where = QCoreApplication::translate("Explanations", "World %1, input %2, %3:")
                            .arg(hit.world + 1)
                            .arg(Basis(hit.inputState), StageName(hit, form.circuitKind));
  const QString qubit =
      (hit.qubit == 0 ? QCoreApplication::translate("Explanations", "First qubit: %1.")
                      : QCoreApplication::translate("Explanations", "Second qubit: %1."))
          .arg(ArrowReading(hit.code));
  return where + QLatin1Char('\n') + qubit + QLatin1Char('\n') +
         WorldSignReading(hit.code, otherCode);
}

// A code as a signed value: +0, −0, +1, −1.
QString SignedValue(Byte code) {
  return (CodeSign(code) < 0 ? kMinus : QStringLiteral("+")) + QString::number(IsOne(code) ? 1 : 0);
}

// The Hadamard gate's two branches of every code, from the gate's own rule.
QString HadamardMap() {
  QStringList parts;
  // Code 1 gives "+0 → +0 | +1" and code 3 gives "+1 → +0 | −1": only the value-1 branch of a 1
  // changes sign.
  for (Byte code = 1; code <= 4; ++code) {
    parts << QStringLiteral("%1 \u2192 %2 | %3")
                 .arg(SignedValue(code), SignedValue(Hadamard(code, 0)),
                      SignedValue(Hadamard(code, 1)));
  }
  return parts.join(QStringLiteral(", "));
}

QString ExplainGate(const GateHit& gate) {
  // The order of the tests matters: the controlled gates are settled first, so that the test for X
  // below sees only the plain NOT. What is left after it is read as a Hadamard.
  if (gate.controlled && gate.letter == GateLetter::Z) {
    return QCoreApplication::translate(
        "Explanations",
        "CZ, controlled-Z: the dot on the first qubit, Z on the second. When both qubits are 1, "
        "the second qubit's sign flips (+1 ↔ −1); otherwise both codes stay.");
  }
  if (gate.controlled) {
    return QCoreApplication::translate(
        "Explanations",
        "CX, controlled-NOT: the dot on the first qubit controls the X on the second. When the "
        "first qubit is 1, the second qubit's value flips and keeps its sign; otherwise both "
        "codes stay.");
  }
  if (gate.letter == GateLetter::X) {
    return QCoreApplication::translate(
               "Explanations",
               "X (NOT) on the %1: swaps the value and keeps the sign (+0 ↔ +1, −0 ↔ −1).")
        .arg(Qubit(gate.qubit));
  }
  return QCoreApplication::translate(
             "Explanations",
             "H (Hadamard) on the %1: splits the world in two branches, one with value 0 and one "
             "with value 1, followed as separate worlds. The value-1 branch flips its sign when "
             "the qubit was 1: %2.")
      .arg(Qubit(gate.qubit), HadamardMap());
}

}  // namespace

// Looks at one UTF-16 unit. The half-width katakana from U+FF61 on fall outside the ranges and
// count as narrow. A character above U+FFFF arrives as two surrogates, also outside them, which
// AsTip() counts as one each, two together.
bool IsFullWidth(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
         (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
         (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
         (u >= 0xFFE0 && u <= 0xFFE6);
}

// Fills each line in one pass, remembering the latest place where it may break, and cuts there as
// soon as the width passes the limit. With 37 kanji the width reaches 74 at the last one, so the
// line keeps 36 of them, 72 wide.
QString AsTip(const QString& plain) {
  // Counted in the width of a Latin letter: a full-width character takes two.
  const auto width = [](QChar c) { return IsFullWidth(c) ? 2 : 1; };
  // Japanese has no blanks between words: a line breaks between any two characters, but not
  // before a closing mark.
  const auto mayStartLine = [](QChar c) {
    // A closing mark sets no break place. If the 37th full-width character is a full stop, the
    // latest break is still before the 36th, so that character moves down together with the mark.
    return !QStringLiteral("\u3001\u3002\uff09\u300d\u300f\uff0c\uff0e\uff1a\uff1b").contains(c);
  };
  QStringList lines;
  for (const QString& paragraph : plain.split(QLatin1Char('\n'))) {
    QString line;
    qsizetype lineWidth = 0;
    qsizetype lastBreak = -1;  // where the line may break, and whether it drops a blank there
    bool breakDropsBlank = false;
    for (const QChar c : paragraph) {
      if (c == QLatin1Char(' ')) {
        // Blanks at the start of a line are dropped, also those that follow a cut made at a blank.
        if (line.isEmpty()) continue;
        lastBreak = line.size();
        breakDropsBlank = true;
      } else if (width(c) == 2 && !line.isEmpty() && mayStartLine(c)) {
        lastBreak = line.size();
        breakDropsBlank = false;
      }
      line += c;
      lineWidth += width(c);
      // Without a break place a long word runs past the limit whole, and the line is cut at the
      // next place found.
      if (lineWidth > kTipLineLength && lastBreak > 0) {
        lines << line.left(lastBreak);
        line = line.mid(lastBreak + (breakDropsBlank ? 1 : 0));
        lineWidth = 0;
        // Counted again character by character, because the rest may mix narrow and wide ones.
        for (const QChar kept : line) lineWidth += width(kept);
        // The old index belongs to the line just cut. The rest cannot hold a later break place,
        // since lastBreak was the latest.
        lastBreak = -1;
      }
    }
    // Also adds the empty line of an empty paragraph, so blank lines in the text survive.
    lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}

QString ExplainStripAt(const Form1& form, QPoint position) {
  if (!form.RunOnDisplay()) return {};
  // The strip is drawn inside the widget's frame, so the frame's offset comes off before the
  // scaling.
  const QPoint inside = position - form.Picture2->contentsRect().topLeft();
  // The middle of the pixel, in twips at the window's zoom.
  const double zoom = form.Picture2->Zoom();
  // At zoom 2, pixel 10 has its middle at 10.5, which is 5.25 pixels of the unzoomed picture, then
  // turned into twips.
  const double x = (inside.x() + 0.5) * kTwipsPerPixel / zoom;
  const double y = (inside.y() + 0.5) * kTwipsPerPixel / zoom;
  const StripHit hit = HitTestWorldStrip(x, y, form.circuitKind, form.czViewIndex, form.cxViewIndex,
                                         form.czWorldCodes, form.cxWorldCodes);
  if (const auto* arrow = std::get_if<ArrowHit>(&hit)) return ExplainArrow(*arrow, form);
  if (const auto* gate = std::get_if<GateHit>(&hit)) return ExplainGate(*gate);
  return {};
}

QString ExplainTableLine(const Form1& form, int line) {
  // Refuses the -1 that TableLineAt() gives off the text, which would become a huge index in the
  // cast below, and any line after the four end states.
  if (!form.RunOnDisplay() || line < 0 || line > 3) return {};
  const bool cz = form.circuitKind == 0;
  const auto t = static_cast<std::size_t>(line);
  const int sum = cz ? EndStateSum(CzEndBranchSigns(form.czWorldCodes), t)
                     : EndStateSum(CxEndBranchSigns(form.cxWorldCodes), t);
  const int branches = cz ? 16 : 64;
  const int divisor = cz ? 8 : 16;
  // For CZ, 12 plus and 4 minus signs sum to 8, and 8 / 8 gives amplitude 1 and probability 1. For
  // CX a sum of -16 gives -1, whose square is again 1.
  const double amplitude = static_cast<double>(sum) / divisor;
  return QCoreApplication::translate(
             "Explanations",
             "End state %1: sum %2, amplitude %3, probability %4\n"
             "The line holds the signs of the %5 end branches that end in %1, one per world, in "
             "groups of four worlds. Their sum ÷ %6 is the amplitude of %1 after one search "
             "iteration; its square is the probability of measuring %1.")
      .arg(Basis(line), Signed(sum), Decimal(amplitude), Decimal(amplitude * amplitude))
      .arg(branches)
      .arg(divisor);
}

Explanations::Explanations(Form1& form) : QObject(&form), form_(form) {
  // Text5 is watched through its viewport, because a scroll area's viewport is the widget under
  // the pointer and gets the tooltip event. The positions are then in the coordinates that
  // TableLineAt() expects.
  for (QObject* watched :
       {static_cast<QObject*>(form.Picture1), static_cast<QObject*>(form.Picture2),
        static_cast<QObject*>(form.Picture4), static_cast<QObject*>(form.Text5->viewport())}) {
    watched->installEventFilter(this);
  }
}

int Explanations::TableLineAt(QPoint viewportPosition) const {
  // cursorForPosition() gives the nearest text position even for a point below the last line, so
  // the height is compared with the cursor's own line before the answer counts.
  const QTextCursor cursor = form_.Text5->cursorForPosition(viewportPosition);
  const QRect line = form_.Text5->cursorRect(cursor);
  if (viewportPosition.y() < line.top() || viewportPosition.y() > line.bottom()) return -1;
  return cursor.blockNumber();
}

// Other events pass on untouched. A tooltip event is always consumed, so the widget's own tooltip
// handling does not run after this one.
bool Explanations::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return false;
  auto* help = static_cast<QHelpEvent*>(event);
  auto* widget = static_cast<QWidget*>(watched);
  QString text;
  if (watched == form_.Picture2) {
    text = ExplainStripAt(form_, help->pos());
  } else if (watched == form_.Text5->viewport()) {
    text = ExplainTableLine(form_, TableLineAt(help->pos()));
  } else {
    text = QCoreApplication::translate("Explanations", "%1: %2")
               .arg(widget->accessibleName(), widget->accessibleDescription());
  }
  if (text.isEmpty()) {
    // Takes down the tip of an arrow or gate that the pointer has left for an empty place.
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), AsTip(text), widget);
  }
  return true;
}

}  // namespace velmora
