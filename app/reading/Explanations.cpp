// SPDX-License-Identifier: Apache-2.0
#include "app/reading/Explanations.h"

#include <QHelpEvent>
#include <QTextBlock>
#include <QToolTip>

#include "app/Form1.h"
#include "export/QtTranslation.h"
#include "form/Explanations.h"
#include "text/Explanations.h"
#include "text/Tip.h"

namespace velmora {

// Answers tooltip requests on four watched widgets. The event filter chooses the text by widget: a
// point of Picture2 or a line of Text5 is explained from the form's state, while the other two
// give their accessible name and description. Positions become twips or a line number before the
// text layer is asked, and the text is wrapped by AsTip just before it shows.
QString AsTip(const QString& plain) {
  return FromText(AsTip(plain.toStdString()));
}

QString ExplainStripAt(const Form1& form, QPoint position) {
  if (!form.RunOnDisplay()) return {};
  const QPoint inside = position - form.Picture2->contentsRect().topLeft();
  // The middle of the pixel, in twips at the window's zoom.
  const double zoom = form.Picture2->Zoom();
  // At zoom 2, pixel 9 gives 9.5 / 2 = 4.75 unzoomed pixels, times kTwipsPerPixel.
  const double x = (inside.x() + 0.5) * kTwipsPerPixel / zoom;
  const double y = (inside.y() + 0.5) * kTwipsPerPixel / zoom;
  return FromText(ExplainStripAt(InstalledTranslation(), form.state, x, y));
}

QString ExplainTableLine(const Form1& form, int line) {
  return FromText(ExplainTableLine(InstalledTranslation(), form.state, line));
}

Explanations::Explanations(Form1& form) : QObject(&form), form_(form) {
  for (QObject* watched :
       {static_cast<QObject*>(form.Picture1), static_cast<QObject*>(form.Picture2),
        static_cast<QObject*>(form.Picture4), static_cast<QObject*>(form.Text5->viewport())}) {
    // Text5 is watched through its viewport, which is the widget under the mouse in a scroll area.
    watched->installEventFilter(this);
  }
}

int Explanations::TableLineAt(QPoint viewportPosition) const {
  const QTextCursor cursor = form_.Text5->cursorForPosition(viewportPosition);
  const QRect line = form_.Text5->cursorRect(cursor);
  // cursorForPosition gives the nearest text even for a point below the last line, so the height
  // is checked here.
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
    text = FromText(PictureTip(InstalledTranslation(), widget->accessibleName().toStdString(),
                               widget->accessibleDescription().toStdString()));
  }
  if (text.isEmpty()) {
    // Removes a tip left from an earlier point.
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), AsTip(text), widget);
  }
  return true;
}

}  // namespace velmora
