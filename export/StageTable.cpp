// SPDX-License-Identifier: Apache-2.0
#include "export/StageTable.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include "sim/Circuits.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/QubitCode.h"

namespace velmora {

namespace {

using Circuit = ExportRequest::Circuit;

// A gate of the circuits' table in the handout's words.
const char* GateWords(const CircuitGate& gate) {
  // QT_TRANSLATE_NOOP only marks a literal for lupdate and yields it unchanged, so the words
  // returned here are still the source; GateBefore has HandoutTr translate them. A Hadamard on
  // anything but Both is worded as acting on the second qubit.
  switch (gate.kind) {
    case GateKind::Hadamard:
      return gate.qubits == GateQubits::Both ? QT_TRANSLATE_NOOP("Handout", "H on both")
                                             : QT_TRANSLATE_NOOP("Handout", "H on the second");
    case GateKind::Not:
      return QT_TRANSLATE_NOOP("Handout", "X on both");
    case GateKind::ControlledZ:
      return QT_TRANSLATE_NOOP("Handout", "controlled-Z");
    case GateKind::ControlledNot:
      return QT_TRANSLATE_NOOP("Handout", "controlled-NOT");
  }
  // Reached only by a kind that none of the cases names.
  return "";
}

// The length is passed along because a string_view need not end in a zero byte.
QString StateName(int state) {
  const std::string_view basis = BasisText(state);
  return QStringLiteral("|%1\u27e9").arg(QString::fromLatin1(basis.data(), std::ssize(basis)));
}

// The width is a minimum: Qt leaves longer text uncut, and it then pushes the columns after it to
// the right.
QString Padded(const QString& text, int width, bool right = false) {
  return right ? text.rightJustified(width) : text.leftJustified(width);
}

}  // namespace

StageLedger LedgerOf(Circuit circuit, Integer marked) {
  return circuit == Circuit::Cz ? CzStageLedger(CzWorldsFor(marked))
                                : CxStageLedger(CxWorldsFor(marked));
}

QString GateBefore(Circuit circuit, const LedgerStage& stage, Language language) {
  // Stage 0 is the diffusion's input; stage k (the end's is one past the last recorded) follows
  // the diffusion's gate k - 1.
  if (stage.stage == 0) return HandoutTr(language, QT_TRANSLATE_NOOP("Handout", "the oracle"));
  const auto& gates = CircuitOf(circuit).gates;
  // Stage 1 gives index 0, the first gate. A stage number past the last gate is held to that gate.
  // The gate list must not be empty, since size() - 1 would wrap around.
  const auto index = std::min(static_cast<std::size_t>(stage.stage - 1), gates.size() - 1);
  return HandoutTr(language, GateWords(gates[index]));
}

// The first stage has nothing before it to compare with, so it never counts as a rise; nor does an
// index past the ledger's end. marked / 2 drops the bit for the minus and leaves the basis state,
// so 6 and 7 both look at state 3; it must stay within 0 to 3.
bool MarkedRises(const StageLedger& ledger, std::size_t stage, Integer marked) {
  if (stage == 0 || stage >= ledger.size()) return false;
  const auto size = [&](std::size_t i) {
    // Compares magnitudes, so a mere change of sign, from 1/2 to -1/2, is no rise.
    return std::abs(Value(ledger[i].states[static_cast<std::size_t>(marked / 2)].amplitude));
  };
  // Amplitudes at neighbouring stages differ by at least 1/16 when they differ at all.
  return size(stage) > size(stage - 1) + 1e-9;
}

// Writes four rows per stage, in ledger order and then by basis state. The fields must follow the
// header's order, and they are written without quoting, so none may hold a comma.
std::string StagesCsv(Circuit circuit, Integer marked) {
  std::string csv = "stage,state,paths,sign_sum,amplitude,probability\n";
  for (const LedgerStage& stage : LedgerOf(circuit, marked)) {
    for (int b = 0; b < 4; ++b) {
      const LedgerEntry& entry = stage.states[static_cast<std::size_t>(b)];
      csv += StageName(stage) + ',' + std::string(BasisText(b)) + ',' +
             std::to_string(entry.paths) + ',' + std::to_string(entry.signSum) + ',' +
             DecimalText(entry.amplitude) + ',' + FractionText(entry.probability) + '\n';
    }
  }
  return csv;
}

// Lays out the lines as QString, where a root sign or an arrow counts as one character for the
// padding; only the joined text becomes UTF-8. Padding the UTF-8 bytes instead would shift the
// columns.
std::string StagesText(Circuit circuit, Integer marked) {
  constexpr auto kEnglish = Language::English;
  const StageLedger ledger = LedgerOf(circuit, marked);
  const QString minus = QStringLiteral("\u2212");
  // Puts U+2212 before the magnitude in place of the hyphen that QString::number would write.
  const auto signed_ = [&](int n) {
    return (n < 0 ? minus : QString()) + QString::number(std::abs(n));
  };
  QStringList lines;
  lines << RunLabel(circuit, marked, kEnglish) + QStringLiteral(": the amplitudes stage by stage")
        << QStringLiteral("A path is one sequence of branches so far. At a stage each path weighs")
        << QStringLiteral(
               "1/\u221a(the number of paths at that stage); a state's amplitude is the sum")
        << QStringLiteral(
               "of its paths' signs times that weight. \u25b2 marks a stage where %1 grows.")
               .arg(StateName(marked / 2))
        << QString();
  // The path count is right-aligned in kPaths - 2 places and followed by two spaces, so the first
  // state's column starts at 7 + 17 + 7 = 31. The header, the amplitudes and the sums all rely on
  // this.
  constexpr int kStage = 7, kGate = 17, kPaths = 7, kCell = 15;
  QString header = Padded(QStringLiteral("stage"), kStage) +
                   Padded(QStringLiteral("gate before"), kGate) +
                   Padded(QStringLiteral("paths"), kPaths - 2, true) + QStringLiteral("  ");
  for (int b = 0; b < 4; ++b) header += Padded(StateName(b), kCell);
  // The line starts with a word, so trimming removes only the padding at its end.
  lines << header.trimmed();
  for (std::size_t i = 0; i < ledger.size(); ++i) {
    const LedgerStage& stage = ledger[i];
    // The arrow shares the stage column: with its space it takes two of the seven places, so a
    // name of up to five characters keeps the columns aligned.
    QString amplitudes =
        Padded(QString::fromStdString(StageName(stage)) +
                   (MarkedRises(ledger, i, marked) ? QStringLiteral(" \u25b2") : QString()),
               kStage) +
        Padded(GateBefore(circuit, stage, kEnglish), kGate) +
        Padded(QString::number(stage.paths), kPaths - 2, true) + QStringLiteral("  ");
    QString sums;
    for (const LedgerEntry& entry : stage.states) {
      amplitudes += Padded(QString::fromStdString(ExactText(entry.amplitude)), kCell);
      // A single path with a negative sign reads "1 path, −1", which fits the 15 places of a cell.
      sums += Padded(QStringLiteral("%1 %2 %3")
                         .arg(entry.paths)
                         .arg(entry.paths == 1 ? QStringLiteral("path,") : QStringLiteral("paths,"))
                         .arg(signed_(entry.signSum)),
                     kCell);
    }
    // Under each amplitude: how many paths make it, and their signs' sum.
    lines << amplitudes.trimmed()
          << QString(kStage + kGate + kPaths, QLatin1Char(' ')) + sums.trimmed();
  }
  // join puts no newline after the last line, so it is added here.
  return lines.join(QLatin1Char('\n')).toStdString() + '\n';
}

}  // namespace velmora
