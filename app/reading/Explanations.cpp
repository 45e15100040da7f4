// SPDX-License-Identifier: Apache-2.0
#include "app/reading/Explanations.h"

#include <QHelpEvent>
#include <QStringList>
#include <QTextBlock>
#include <QToolTip>
#include <variant>

#include "app/BasisText.h"
#include "app/Form1.h"
#include "draw/HitTest.h"
#include "sim/StateTable.h"

namespace velmora {

namespace {

const QString kMinus = QStringLiteral("\u2212");
// Characters in a line of a tooltip: a tooltip of a few short lines is read at a glance.
constexpr qsizetype kTipLineLength = 72;

// A whole number with a true minus sign.
QString Signed(int value) {
  return value < 0 ? kMinus + QString::number(-value) : QString::number(value);
}

// A quotient in its shortest decimal form: 1, -0.5, 0.25.
QString Decimal(double value) {
  const QString text = QString::number(value < 0 ? -value : value, 'g', 6);
  return value < 0 ? kMinus + text : text;
}

QString Qubit(int qubit) {
  return qubit == 0 ? QStringLiteral("first qubit") : QStringLiteral("second qubit");
}

QString StageName(const ArrowHit& hit, Byte circuitKind) {
  switch (hit.stageKind) {
    case StripStage::Input:
      return QStringLiteral("at the input (after the oracle)");
    case StripStage::FirstHadamard:
      return QStringLiteral("after the first Hadamard");
    case StripStage::FirstNot:
      return QStringLiteral("after X");
    case StripStage::SecondQubitHadamard:
      return QStringLiteral("after H on the second qubit");
    case StripStage::ControlledGate:
      return circuitKind == 0 ? QStringLiteral("after CZ") : QStringLiteral("after CX");
    case StripStage::SecondQubitHadamardAgain:
      return QStringLiteral("after the second H on the second qubit");
    case StripStage::SecondNot:
      return QStringLiteral("after the second X");
    case StripStage::EndBranch:
      return QStringLiteral("after the last Hadamard, end state %1").arg(Basis(hit.endState));
  }
  return {};
}

QString ExplainArrow(const ArrowHit& hit, Byte circuitKind) {
  const bool one = hit.code == 3 || hit.code == 4;
  const bool minus = hit.code == 2 || hit.code == 4;
  const QString line =
      QStringLiteral("World %1, input %2, %3: %4 %5, %6")
          .arg(hit.world)
          .arg(Basis(hit.inputState), StageName(hit, circuitKind), Qubit(hit.qubit))
          .arg(one ? 1 : 0)
          .arg(minus ? QStringLiteral("minus") : QStringLiteral("plus"));
  const QString reading =
      QStringLiteral("%1 arrow: value %2. %3")
          .arg(one ? QStringLiteral("A down") : QStringLiteral("An up"))
          .arg(one ? 1 : 0)
          .arg(minus ? QStringLiteral("Bold and blue: this qubit carries the world's minus sign.")
                     : QStringLiteral("Plain and black: a plus sign."));
  return line + QLatin1Char('\n') + reading;
}

QString ExplainGate(const GateHit& gate) {
  if (gate.controlled && gate.letter == GateLetter::Z) {
    return QStringLiteral(
        "CZ, controlled-Z: the dot on the first qubit, Z on the second. When both qubits "
        "are 1, "
        "the second qubit's sign flips (+1 \u2194 \u22121); otherwise both codes stay.");
  }
  if (gate.controlled) {
    return QStringLiteral(
        "CX, controlled-NOT: the dot on the first qubit controls the X on the second. When the "
        "first qubit is 1, the second qubit's value flips and keeps its sign; otherwise both "
        "codes stay.");
  }
  if (gate.letter == GateLetter::X) {
    return QStringLiteral(
               "X (NOT) on the %1: swaps the value and keeps the sign (+0 \u2194 +1, \u22120 "
               "\u2194 \u22121).")
        .arg(Qubit(gate.qubit));
  }
  return QStringLiteral(
             "H (Hadamard) on the %1: splits the world in two branches, one with value 0 and one "
             "with value 1, followed as separate worlds. The value-1 branch turns negative when "
             "the qubit was 1: +0 \u2192 +0 | +1, \u22120 \u2192 \u22120 | \u22121, +1 \u2192 +0 | "
             "\u22121, "
             "\u22121 \u2192 \u22120 | +1.")
      .arg(Qubit(gate.qubit));
}

}  // namespace

QString AsTip(const QString& plain) {
  QStringList lines;
  for (const QString& paragraph : plain.split(QLatin1Char('\n'))) {
    QString line;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (!line.isEmpty() && line.size() + 1 + word.size() > kTipLineLength) {
        lines << line;
        line.clear();
      }
      line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}

QString ExplainStripAt(const Form1& form, QPoint position) {
  if (!form.RunOnDisplay()) return {};
  const QPoint inside = position - form.Picture2->contentsRect().topLeft();
  // The middle of the pixel, in twips at the window's zoom.
  const double zoom = form.Picture2->Zoom();
  const double x = (inside.x() + 0.5) * kTwipsPerPixel / zoom;
  const double y = (inside.y() + 0.5) * kTwipsPerPixel / zoom;
  const StripHit hit = HitTestWorldStrip(x, y, form.circuitKind, form.czViewIndex, form.cxViewIndex,
                                         form.czWorldCodes, form.cxWorldCodes);
  if (const auto* arrow = std::get_if<ArrowHit>(&hit))
    return ExplainArrow(*arrow, form.circuitKind);
  if (const auto* gate = std::get_if<GateHit>(&hit)) return ExplainGate(*gate);
  return {};
}

QString ExplainTableLine(const Form1& form, int line) {
  if (!form.RunOnDisplay() || line < 0 || line > 3) return {};
  const bool cz = form.circuitKind == 0;
  const auto t = static_cast<std::size_t>(line);
  const int sum = cz ? EndStateSum(CzEndBranchSigns(form.czWorldCodes), t)
                     : EndStateSum(CxEndBranchSigns(form.cxWorldCodes), t);
  const int branches = cz ? 16 : 64;
  const int divisor = cz ? 8 : 16;
  const double amplitude = static_cast<double>(sum) / divisor;
  return QStringLiteral(
             "End state %1: sum %2, amplitude %3, probability %4\n"
             "The line holds the signs of the %5 end branches that end in %1, one per "
             "world, in groups of four worlds. Their sum \u00f7 %6 is the amplitude of "
             "%1 after one search iteration; its square is the probability of "
             "measuring %1.")
      .arg(Basis(line), Signed(sum), Decimal(amplitude), Decimal(amplitude * amplitude))
      .arg(branches)
      .arg(divisor);
}

Explanations::Explanations(Form1& form) : QObject(&form), form_(form) {
  for (QObject* watched :
       {static_cast<QObject*>(form.Picture1), static_cast<QObject*>(form.Picture2),
        static_cast<QObject*>(form.Picture4), static_cast<QObject*>(form.Text5->viewport())}) {
    watched->installEventFilter(this);
  }
}

int Explanations::TableLineAt(QPoint viewportPosition) const {
  const QTextCursor cursor = form_.Text5->cursorForPosition(viewportPosition);
  const QRect line = form_.Text5->cursorRect(cursor);
  if (viewportPosition.y() < line.top() || viewportPosition.y() > line.bottom()) return -1;
  return cursor.blockNumber();
}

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
    text = widget->accessibleName() + QStringLiteral(": ") + widget->accessibleDescription();
  }
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), AsTip(text), widget);
  }
  return true;
}

}  // namespace velmora
