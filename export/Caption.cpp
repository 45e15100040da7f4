// SPDX-License-Identifier: Apache-2.0
#include "export/Caption.h"

#include "export/FontCoverage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int kBandPixels = 20;
constexpr int kFontPixels = 12;
constexpr int kMarginPixels = 4;
constexpr int kBaselinePixels = 14;  // below the band's top: the line in the band's middle
constexpr int kMeasurePixels = 120;  // unhinted advances measured large scale evenly down

// The desktop's sans-serif family, as the SVG names it, whatever the program's own font; unhinted,
// so that the line is as wide at every scale.
QFont CaptionFont(int pixelSize) {
  QFont font(QStringLiteral("sans-serif"));
  font.setPixelSize(pixelSize);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

CaptionLayout LayOutCaption(QSize picture, const QString& label) {
  const double advance = QFontMetricsF(CaptionFont(kMeasurePixels)).horizontalAdvance(label) *
                         kFontPixels / kMeasurePixels;
  const int line = static_cast<int>(std::ceil(advance)) + 2 * kMarginPixels;
  return {{std::max(picture.width(), line), picture.height() + kBandPixels}, picture.height()};
}

void DrawCaption(QImage& image, const CaptionLayout& layout, const QString& label, double scale) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setFont(CaptionFont(std::max(1, static_cast<int>(std::lround(kFontPixels * scale)))));
  painter.setPen(Qt::black);
  painter.drawText(QPointF(kMarginPixels * scale, (layout.pictureHeight + kBaselinePixels) * scale),
                   label);
}

QString CaptionCharactersWithoutFont(const QString& label) {
  return CharactersWithoutFont(label, CaptionFont(kFontPixels));
}

void WriteCaption(SvgWriter& svg, const CaptionLayout& layout, const QString& label) {
  svg.Text(kMarginPixels * kTwipsPerPixel,
           (layout.pictureHeight + kBaselinePixels) * kTwipsPerPixel, kFontPixels * kTwipsPerPixel,
           label.toStdString());
}

}  // namespace velmora
