// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

namespace velmora {

class Form1;

// A tooltip text broken into lines of a readable width (the text layer's rule).
QString AsTip(const QString& plain);

// What the strip shows at a point of Picture2 (logical pixels, widget coordinates): the world,
// stage, qubit and code of an arrow, or what a gate does to a code. Empty where nothing is
// drawn, and before a run.
QString ExplainStripAt(const Form1& form, QPoint position);

// Line 0..3 of the table on display: its end state, sign sum, amplitude and probability.
// Empty when no run is on display.
QString ExplainTableLine(const Form1& form, int line);

// Shows those explanations as tooltips of Picture2 and Text5, and the accessible descriptions of
// Picture1 and Picture4 as theirs.
class Explanations : public QObject {
  Q_OBJECT

 public:
  explicit Explanations(Form1& form);

  // The Text5 line under a point of its viewport, or -1.
  int TableLineAt(QPoint viewportPosition) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Form1& form_;
};

}  // namespace velmora
