// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QDialog>
#include <QImage>
#include <QSize>
#include <vector>

#include "draw/DisplayList.h"

class QTextBrowser;

namespace velmora {

// A picture drawn by the program's own drawing code: operations replayed through the QPainter
// surface into an image of `size` logical pixels, `scale` image pixels to a logical pixel.
QImage RenderPicture(const std::vector<DrawOp>& ops, QSize size, QColor background, double scale);

// How to read the window: worlds, arrows, the stages of both panels, the table and the steps,
// with small pictures drawn as the window draws them. Closed with Escape.
class HelpDialog : public QDialog {
  Q_OBJECT

 public:
  explicit HelpDialog(QWidget* parent);

  QTextBrowser* Page() const { return page_; }

 signals:
  void AboutRequested();

 private:
  QTextBrowser* page_;
};

// The About box: version, licence and what the program teaches. Closed with Escape.
void ShowAbout(QWidget* parent);

}  // namespace velmora
