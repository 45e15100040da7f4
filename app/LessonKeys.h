// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QObject>

namespace velmora {

class Form1;

// Keys for a lesson given without the mouse, or with a presenter's remote, while a run is on
// display: Page Down, Right, and Space on the strip step to the next view as Command15 does;
// Page Up and Left step back; Home shows the first view. In Ready they do nothing, and none of
// them runs the circuit. The table keeps Left, Right and Home for its text. A held key steps
// once, and a held Return or Enter presses a button once.
class LessonKeys : public QObject {
  Q_OBJECT

 public:
  explicit LessonKeys(Form1& form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Form1& form_;
};

}  // namespace velmora
