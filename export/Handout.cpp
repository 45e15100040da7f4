// SPDX-License-Identifier: Apache-2.0
#include "export/Handout.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QHashSeed>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw/BranchGlyphs.h"
#include "draw/DisplayList.h"
#include "draw/WorldStrip.h"
#include "export/FontCoverage.h"
#include "export/PdfDate.h"
#include "export/PictureExport.h"
#include "export/StageTable.h"
#include "render/QPainterSurface.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/StageLedger.h"
#include "sim/StateTable.h"

namespace velmora {

namespace {

using Circuit = ExportRequest::Circuit;

constexpr double kMargin = 36;        // points, on every side of the page
constexpr double kPixel = 0.75;       // points per logical pixel: the screen's 96 dots per inch
constexpr double kPictureRatio = 2;   // the renderer's pixel grid on paper, as on a 2x screen
constexpr double kLabelHeight = 16;   // points above each strip
constexpr double kFooterHeight = 14;  // points at the foot of each page
constexpr double kSlotGap = 12;       // points between the two strips of a page
constexpr int kGroupsPerBand = 8;     // groups of worlds side by side in the sign table
// Pages are laid out at this resolution and scaled to the device's, so that a printer's
// resolution changes no line break: the PDF writer's, ten dots to a logical pixel.
constexpr int kLayoutDpi = 960;
const QColor kRule(160, 160, 160);  // table rules and picture frames
const QColor kFaint(90, 90, 90);    // footers and notes

// A sans-serif face for Latin text and a TrueType one for the Japanese: Qt's PDF engine embeds
// TrueType outlines with their characters, so that the text can be selected and searched.
QFont HandoutFont(double points, bool bold = false) {
  QFont font;
  font.setFamilies(
      {QStringLiteral("DejaVu Sans"), QStringLiteral("VL PGothic"), QStringLiteral("VL Gothic")});
  // In the layout's pixels: a point size would be worked out again for the device.
  font.setPixelSize(static_cast<int>(std::lround(points * kLayoutDpi / 72)));
  font.setBold(bold);
  // No ligatures: "fi" stays two letters that a search finds.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// The page area that the handout uses, in points from the page's top-left corner.
QRectF ContentArea(const QPageLayout& layout) {
  const QRectF full = layout.fullRect(QPageLayout::Point);
  const QRectF paint = layout.paintRect(QPageLayout::Point);
  return paint.intersected(full.adjusted(kMargin, kMargin, -kMargin, -kMargin));
}

double Snap(double points, double grid) {
  return std::round(points / grid) * grid;
}

// Draws on one page in points from the page's top-left corner, whatever the device's origin
// and resolution.
class PageWriter {
 public:
  // Every text drawn is added to drawn, when given.
  PageWriter(QPainter& painter, const QPageLayout& layout, QString* drawn)
      : painter_(painter),
        drawn_(drawn),
        unit_(kLayoutDpi / 72.0),
        deviceScale_(painter.device()->logicalDpiY() / double{kLayoutDpi}),
        origin_(layout.paintRect(QPageLayout::Point).topLeft()),
        content_(ContentArea(layout)) {
    painter_.setWorldTransform(QTransform::fromScale(deviceScale_, deviceScale_));
  }

  const QRectF& Content() const { return content_; }

  QRectF ToDevice(const QRectF& points) const {
    return {(points.left() - origin_.x()) * unit_, (points.top() - origin_.y()) * unit_,
            points.width() * unit_, points.height() * unit_};
  }

  // Text in a box of width points at (x, y), wrapped; returns its height in points.
  double Text(double x, double y, double width, const QString& text, const QFont& font,
              int flags = Qt::AlignLeft, QColor colour = Qt::black) {
    painter_.setFont(font);
    painter_.setPen(colour);
    const QRectF box = ToDevice(QRectF(x, y, width, 10000));
    const QRectF used = painter_.boundingRect(box, flags | Qt::TextWordWrap, text);
    painter_.drawText(box, flags | Qt::TextWordWrap, text);
    if (drawn_ != nullptr) *drawn_ += text;
    return used.height() / unit_;
  }

  double TextWidth(const QString& text, const QFont& font) const {
    return QFontMetricsF(font).horizontalAdvance(text) / unit_;
  }

  // An empty box to write an answer in.
  void Box(const QRectF& points) {
    painter_.setPen(QPen(kRule, 0.6 * unit_));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(ToDevice(points));
  }

  void Rule(double x1, double y1, double x2, double y2) {
    painter_.setPen(QPen(kRule, 0.5 * unit_));
    painter_.drawLine(QPointF((x1 - origin_.x()) * unit_, (y1 - origin_.y()) * unit_),
                      QPointF((x2 - origin_.x()) * unit_, (y2 - origin_.y()) * unit_));
  }

  // A picture box's list replayed through the window's renderer, as vectors: its inside, of
  // size logical pixels, at the top-left corner given, pixel points apart, framed like the box.
  void Picture(const std::vector<DrawOp>& ops, QColor background, QSize size, QPointF corner,
               double pixel) {
    const QRectF inside(corner, QSizeF(size.width() * pixel, size.height() * pixel));
    painter_.save();
    painter_.setPen(QPen(kRule, pixel * unit_));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(ToDevice(inside.adjusted(-pixel / 2, -pixel / 2, pixel / 2, pixel / 2)));
    // The renderer sets a transform of its own; the viewport is in the device's pixels.
    const QRectF device = ToDevice(inside);
    painter_.setViewport(
        QRectF(device.topLeft() * deviceScale_, device.size() * deviceScale_).toRect());
    painter_.setWindow(QRect(QPoint(0, 0), DeviceSize(size, kPictureRatio)));
    {
      QPainterSurface surface(painter_, background, size, kPictureRatio);
      if (ops.empty() || ops.front().kind != DrawOp::Kind::Clear) surface.Cls();
      Replay(ops, surface);
    }
    painter_.restore();
  }

  void Footer(const QString& text) {
    Text(content_.left(), content_.bottom() - kFooterHeight + 4, content_.width(), text,
         HandoutFont(7.5), Qt::AlignRight, kFaint);
  }

 private:
  QPainter& painter_;
  QString* drawn_;
  double unit_;         // layout pixels per point
  double deviceScale_;  // device pixels per layout pixel
  QPointF origin_;
  QRectF content_;
};

QString Tr(const HandoutRequest& request, const char* source) {
  return HandoutTr(request.language, source);
}

// Where the strips go: the same for the painter and for HandoutStripRect. Two or one to a page
// one above the other; four in two rows of two.
struct StripPlacement {
  double pixel;  // points per logical pixel
  std::vector<QRectF> strips;
};

StripPlacement PlaceStrips(const QRectF& content, int perPage) {
  const QSize size = PictureInside(ExportRequest::Picture::Strip);
  const int columns = perPage == 4 ? 2 : 1;
  const int rows = perPage / columns;
  const double slotHeight = (content.height() - kFooterHeight - (rows - 1) * kSlotGap) / rows;
  const double slotWidth = (content.width() - (columns - 1) * kSlotGap) / columns;
  const double fitHeight = (slotHeight - kLabelHeight - 2 * kPixel) / size.height();
  const double fitWidth = (slotWidth - 2 * kPixel) / size.width();
  StripPlacement placement{};
  placement.pixel = std::min({kPixel, fitHeight, fitWidth});
  const QSizeF inside(size.width() * placement.pixel, size.height() * placement.pixel);
  // On whole logical pixels, so that the page shows the window's pixels at 96 dots per inch.
  const double grid = placement.pixel;
  for (int slot = 0; slot < perPage; ++slot) {
    const double centre =
        content.left() + (slot % columns) * (slotWidth + kSlotGap) + slotWidth / 2;
    const double left = centre - inside.width() / 2;
    const double top =
        content.top() + (slot / columns) * (slotHeight + kSlotGap) + kLabelHeight + kPixel;
    placement.strips.emplace_back(QPointF(Snap(left, grid), Snap(top, grid)), inside);
  }
  return placement;
}

// The end-branch signs of the run, [end state][group][world in group], and a branch's weight.
struct RunSigns {
  std::vector<std::vector<std::vector<Integer>>> signs;
  int weight;  // the amplitude of an end state is its sum over weight
  std::array<int, 4> sums{};
};

template <std::size_t Groups>
RunSigns Collect(const EndSigns<Groups>& end, int weight) {
  RunSigns run{{}, weight};
  for (std::size_t t = 0; t < end.size(); ++t) {
    auto& groups = run.signs.emplace_back();
    for (const auto& group : end[t]) groups.emplace_back(group.begin(), group.end());
    run.sums[t] = EndStateSum(end, t);
  }
  return run;
}

RunSigns SignsOf(const HandoutRequest& request) {
  if (request.circuit == Circuit::Cz)
    return Collect(CzEndBranchSigns(CzWorldsFor(request.marked)), kCzCircuit.branchWeight);
  return Collect(CxEndBranchSigns(CxWorldsFor(request.marked)), kCxCircuit.branchWeight);
}

// A table's rows, the first a header; columns right-aligned but the first. Body cells from
// column blankFrom on are empty boxes, when it is given.
double Table(PageWriter& page, double y, const std::vector<std::vector<QString>>& rows,
             const std::vector<double>& widths, const QFont& font, const QFont& headerFont,
             std::size_t blankFrom = SIZE_MAX) {
  const double rowHeight = font.pixelSize() * 72.0 / kLayoutDpi * 1.7;
  const double left = page.Content().left();
  double total = 0;
  for (double w : widths) total += w;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    double x = left;
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const int align = c == 0 ? Qt::AlignLeft : Qt::AlignRight;
      if (r > 0 && c >= blankFrom) {
        page.Box(QRectF(x + 6, y + 2, widths[c] - 9, rowHeight - 4));
      } else {
        page.Text(x + 3, y + 3, widths[c] - 6, rows[r][c], r == 0 ? headerFont : font, align);
      }
      x += widths[c];
    }
    y += rowHeight;
    if (r == 0 || r + 1 == rows.size()) page.Rule(left, y, left + total, y);
  }
  return y;
}

double Heading(PageWriter& page, double y, const QString& text) {
  return y + 10 +
         page.Text(page.Content().left(), y + 10, page.Content().width(), text,
                   HandoutFont(11.5, true)) +
         3;
}

double Paragraph(PageWriter& page, double y, const QString& text, double indent = 0) {
  return y +
         page.Text(page.Content().left() + indent, y, page.Content().width() - indent, text,
                   HandoutFont(9.5)) +
         3;
}

// A row for each end state and a column for each sign, four to a group of worlds, in as few
// bands as the page's width allows.
double SignTable(PageWriter& page, double y, const HandoutRequest& request, const RunSigns& run,
                 bool blank) {
  const QFont font = HandoutFont(8.5);
  const QFont header = HandoutFont(7);
  const QString corner = Tr(request, QT_TRANSLATE_NOOP("Handout", "End state"));
  const double stateWidth = page.TextWidth(corner, header) + 8;
  const double signWidth = page.TextWidth(QStringLiteral("-1"), font) + 3;
  const double groupWidth = 4 * signWidth + 7;
  const double rowHeight = 13;
  const int groups = static_cast<int>(run.signs[0].size());
  const int fit = std::max(1, static_cast<int>((page.Content().width() - stateWidth) / groupWidth));
  const int bands = (groups + fit - 1) / fit;
  const int perBand = (groups + bands - 1) / bands;
  const double left = page.Content().left();
  for (int first = 0; first < groups; first += perBand) {
    const int last = std::min(groups, first + perBand);
    const double right = left + stateWidth + (last - first) * groupWidth;
    page.Text(left, y + 3, stateWidth, corner, header);
    for (int g = first; g < last; ++g) {
      const double x = left + stateWidth + (g - first) * groupWidth;
      page.Text(
          x, y + 3, groupWidth - 2,
          Tr(request, QT_TRANSLATE_NOOP("Handout", "Worlds %1–%2")).arg(4 * g + 1).arg(4 * g + 4),
          header, Qt::AlignRight);
    }
    y += rowHeight;
    page.Rule(left, y, right, y);
    for (int t = 0; t < 4; ++t) {
      page.Text(left, y + 2, stateWidth, BasisBits(t), font);
      for (int g = first; g < last; ++g) {
        for (int k = 0; k < 4; ++k) {
          const double x = left + stateWidth + (g - first) * groupWidth + 7 + k * signWidth;
          if (blank) {
            page.Box(QRectF(x + 0.5, y + 1.5, signWidth - 2, rowHeight - 3));
          } else {
            page.Text(x, y + 2, signWidth - 2, QString::number(run.signs[t][g][k]), font,
                      Qt::AlignRight);
          }
        }
      }
      y += rowHeight;
    }
    page.Rule(left, y, right, y);
    y += 8;
  }
  return y;
}

// Where a table ended: its bottom and its right edge, in points.
struct TableEnd {
  double bottom;
  double right;
};

TableEnd SumTable(PageWriter& page, double y, const HandoutRequest& request, const RunSigns& run,
                  bool blank) {
  const QFont font = HandoutFont(9.5);
  const QFont header = HandoutFont(9, true);
  std::vector<std::vector<QString>> rows = {
      {Tr(request, QT_TRANSLATE_NOOP("Handout", "End state")),
       Tr(request, QT_TRANSLATE_NOOP("Handout", "Sum")),
       Tr(request, QT_TRANSLATE_NOOP("Handout", "Amplitude")),
       Tr(request, QT_TRANSLATE_NOOP("Handout", "Probability"))}};
  for (int t = 0; t < 4; ++t) {
    const int sum = run.sums[static_cast<std::size_t>(t)];
    const double amplitude = static_cast<double>(sum) / run.weight;
    rows.push_back({BasisBits(t), QString::number(sum), ExactDecimal(amplitude),
                    ExactDecimal(amplitude * amplitude)});
  }
  std::vector<double> widths;
  for (const QString& title : rows[0])
    widths.push_back(std::max(70.0, page.TextWidth(title, header) + 16));
  double right = page.Content().left();
  for (double w : widths) right += w;
  return {Table(page, y, rows, widths, font, header, blank ? 1 : SIZE_MAX), right};
}

// The amplitudes stage by stage, in a column from x to the content's right edge: a row for each
// stage with the gate before it, a column for each basis state; a row where the marked state's
// amplitude grows is marked. In a worksheet the amplitudes are boxes and nothing is marked.
double StageTable(PageWriter& page, double x, double y, const HandoutRequest& request, bool blank) {
  const StageLedger ledger = LedgerOf(request.circuit, request.marked);
  const QString mark = QStringLiteral("\u25b2");
  const double available = page.Content().right() - x;
  const QString stageTitle = Tr(request, QT_TRANSLATE_NOOP("Handout", "Stage"));
  const QString gateTitle = Tr(request, QT_TRANSLATE_NOOP("Handout", "Gate before"));
  std::vector<QString> names, gates;
  for (const LedgerStage& stage : ledger) {
    names.push_back(stage.end ? Tr(request, QT_TRANSLATE_NOOP("Handout", "end"))
                              : QString::number(stage.stage));
    gates.push_back(GateBefore(request.circuit, stage, request.language));
  }
  // The largest font, down to 6.5 points, with which the columns fit.
  double points = 8.5;
  double markWidth = 0, stageWidth = 0, gateWidth = 0, stateWidth = 0;
  for (;; points -= 0.5) {
    const QFont font = HandoutFont(points);
    const QFont header = HandoutFont(points - 0.5, true);
    markWidth = page.TextWidth(mark, font) + 4;
    stageWidth = page.TextWidth(stageTitle, header) + 6;
    gateWidth = page.TextWidth(gateTitle, header) + 6;
    stateWidth = page.TextWidth(QStringLiteral("\u22121/\u221a2"), font) + 10;
    for (std::size_t i = 0; i < ledger.size(); ++i) {
      stageWidth = std::max(stageWidth, page.TextWidth(names[i], font) + 6);
      gateWidth = std::max(gateWidth, page.TextWidth(gates[i], font) + 6);
    }
    if (markWidth + stageWidth + gateWidth + 4 * stateWidth <= available || points <= 6.5) break;
  }
  const QFont font = HandoutFont(points);
  const QFont header = HandoutFont(points - 0.5, true);
  const double rowHeight = points * 1.45;
  const double right = x + markWidth + stageWidth + gateWidth + 4 * stateWidth;
  y += page.Text(x, y, available,
                 Tr(request, QT_TRANSLATE_NOOP("Handout", "Amplitudes stage by stage")),
                 HandoutFont(points + 0.5, true)) +
       2;
  const double columns[] = {x + markWidth, x + markWidth + stageWidth,
                            x + markWidth + stageWidth + gateWidth};
  page.Text(columns[0], y + 1, stageWidth, stageTitle, header);
  page.Text(columns[1], y + 1, gateWidth, gateTitle, header);
  for (int b = 0; b < 4; ++b) {
    page.Text(columns[2] + b * stateWidth, y + 1, stateWidth - 3,
              QStringLiteral("|%1\u27e9").arg(BasisBits(b)), header, Qt::AlignRight);
  }
  y += rowHeight;
  page.Rule(x, y, right, y);
  for (std::size_t i = 0; i < ledger.size(); ++i) {
    if (!blank && MarkedRises(ledger, i, request.marked))
      page.Text(x, y + 1, markWidth, mark, font);
    page.Text(columns[0], y + 1, stageWidth, names[i], font);
    page.Text(columns[1], y + 1, gateWidth, gates[i], font);
    for (int b = 0; b < 4; ++b) {
      const double left = columns[2] + b * stateWidth;
      if (blank) {
        page.Box(QRectF(left + 4, y + 1, stateWidth - 6, rowHeight - 2));
      } else {
        page.Text(left, y + 1, stateWidth - 3,
                  QString::fromStdString(
                      ExactText(ledger[i].states[static_cast<std::size_t>(b)].amplitude)),
                  font, Qt::AlignRight);
      }
    }
    y += rowHeight;
  }
  page.Rule(x, y, right, y);
  const QString note =
      blank ? Tr(request, QT_TRANSLATE_NOOP("Handout",
                                            "Every path weighs 1/\u221a(the number of paths at "
                                            "its stage)."))
            : Tr(request, QT_TRANSLATE_NOOP("Handout",
                                            "After each gate, every path so far weighs "
                                            "1/\u221a(the number of paths): an amplitude is the "
                                            "sum of its paths' signs times that weight. %1 marks "
                                            "a stage where the amplitude of %2 grows."))
                  .arg(mark, QStringLiteral("|%1\u27e9").arg(BasisBits(request.marked / 2)));
  return y + 2 +
         page.Text(x, y + 2, available, note, HandoutFont(points - 1), Qt::AlignLeft, kFaint);
}

// The legend's arrows, drawn by the strip's own arrow routines in a small picture each.
void LegendArrow(PageWriter& page, QPointF corner, int code) {
  WorldStripState strip;
  PlaceStripPanel(strip, 0, 0, 0);
  strip.metrics = ComputePanelMetrics(strip.panelTop, strip.panelScale);
  strip.panelLeft = 75;
  const QSize size(12, 22);
  DisplayList list;
  list.Cls();
  // The upper row's arrows start at arrowTop; lifted into the small picture.
  strip.metrics.arrowTop = 60;
  DrawQubitGlyphs(list, strip, static_cast<Byte>(code), 0, 0);
  page.Picture(list.Ops(), Qt::white, size, corner, kPixel);
}

double Legend(PageWriter& page, double y, const HandoutRequest& request) {
  y = Paragraph(page, y,
                Tr(request, QT_TRANSLATE_NOOP("Handout",
                                              "Each panel of a strip is one world: the upper wire "
                                              "is the first qubit, the lower wire the second. At "
                                              "every stage an arrow shows a qubit's value.")));
  struct Entry {
    int code;
    const char* text;
  };
  const Entry entries[] = {
      {1, QT_TRANSLATE_NOOP("Handout", "Up arrow: the qubit's value is 0.")},
      {3, QT_TRANSLATE_NOOP("Handout", "Down arrow: the qubit's value is 1.")},
      {2, QT_TRANSLATE_NOOP("Handout",
                            "Bold blue arrow: the qubit carries the minus sign of its branch.")},
  };
  for (const Entry& entry : entries) {
    LegendArrow(page, QPointF(page.Content().left() + 4, y + 2), entry.code);
    Paragraph(page, y + 5, Tr(request, entry.text), 28);
    y += 22 * kPixel + 8;
  }
  return y;
}

// Page one of the handout, or of its worksheet with the answers left blank; a worksheet's key
// starts on keyPage.
void PageOne(PageWriter& page, const HandoutRequest& request, bool blank, int keyPage) {
  const QRectF& c = page.Content();
  const bool cz = request.circuit == Circuit::Cz;
  double y = c.top();
  y +=
      page.Text(c.left(), y, c.width(), RunLabel(request.circuit, request.marked, request.language),
                HandoutFont(15, true)) +
      4;
  y = Paragraph(page, y,
                Tr(request, QT_TRANSLATE_NOOP("Handout",
                                              "One iteration of Grover's search on two qubits, "
                                              "without amplitudes: every branch of every Hadamard "
                                              "gate is followed as a separate world.")));
  if (blank) {
    y = Paragraph(page, y,
                  Tr(request, QT_TRANSLATE_NOOP("Handout",
                                                "Worksheet: fill in every box and draw the end "
                                                "arrows left out. Answers from page %1."))
                      .arg(keyPage));
  }

  y = Heading(page, y, Tr(request, QT_TRANSLATE_NOOP("Handout", "Circuit")));
  y = Paragraph(
      page, y,
      cz ? Tr(request, QT_TRANSLATE_NOOP("Handout",
                                         "H on both qubits; the oracle: a minus sign on the "
                                         "marked state; then the diffusion: H on both, X on both, "
                                         "controlled-Z, X on both, H on both."))
         : Tr(request, QT_TRANSLATE_NOOP("Handout",
                                         "H on both qubits; the oracle: a minus sign on the "
                                         "marked state; then the diffusion: H on both, X on both, "
                                         "H on the second, controlled-NOT, H on the second, X on "
                                         "both, H on both.")));
  y = Paragraph(page, y,
                Tr(request, QT_TRANSLATE_NOOP("Handout",
                                              "%1 worlds, shown four at a time in %2 "
                                              "views."))
                    .arg(CircuitOf(request.circuit).worlds)
                    .arg(CircuitOf(request.circuit).views));

  y = Heading(page, y, Tr(request, QT_TRANSLATE_NOOP("Handout", "Marked state")));
  ExportRequest marked;
  marked.picture = ExportRequest::Picture::Marked;
  marked.marked = request.marked;
  const QSize markedSize = PictureInside(ExportRequest::Picture::Marked);
  page.Picture(DrawPicture(marked).Ops(), PictureBackground(ExportRequest::Picture::Marked),
               markedSize, QPointF(c.left() + kPixel, y + kPixel), kPixel);
  const double pictureBottom = y + (markedSize.height() + 2) * kPixel;
  Paragraph(page, y,
            Tr(request, QT_TRANSLATE_NOOP("Handout",
                                          "The oracle makes the basis state %1 negative. The "
                                          "arrows show its bits, the first qubit's above; the "
                                          "blue, doubled arrow is the qubit that carries the "
                                          "minus sign."))
                .arg(BasisBits(request.marked / 2)),
            (markedSize.width() + 2) * kPixel + 10);
  y = pictureBottom + 4;

  const RunSigns run = SignsOf(request);
  y = Heading(page, y, Tr(request, QT_TRANSLATE_NOOP("Handout", "Sign table")));
  y = Paragraph(page, y,
                Tr(request, QT_TRANSLATE_NOOP("Handout",
                                              "The sign of every world's end branch, as the "
                                              "window's table gives them: a row for each end "
                                              "state, a column for each group of four worlds.")));
  y = SignTable(page, y, request, run, blank);

  y = Heading(page, y,
              Tr(request, QT_TRANSLATE_NOOP("Handout",
                                            "Sums, amplitudes and "
                                            "probabilities")));
  y = Paragraph(page, y,
                Tr(request, QT_TRANSLATE_NOOP("Handout",
                                              "The amplitude of an end state is the sum of its "
                                              "signs times the weight of one end branch, 1/%1; "
                                              "its probability is the amplitude squared."))
                    .arg(run.weight));
  const double sumsTop = y;
  const TableEnd sums = SumTable(page, y, request, run, blank);
  // Beside the sums: how the amplitudes come about, gate by gate.
  y = std::max(sums.bottom, StageTable(page, sums.right + 14, sumsTop, request, blank)) + 4;

  y = Heading(page, y, Tr(request, QT_TRANSLATE_NOOP("Handout", "How to read the strips")));
  Legend(page, y, request);
}

// The view a strip shows, as the window names it, and its worlds: "View 2 of 16 · input state
// 00 · worlds 5–8 of 64".
QString StripLabel(const HandoutRequest& request, int view) {
  const int views = ViewCount(request.circuit);
  // A CZ view holds the worlds of one input state; a CX view a quarter of one.
  const int input = view / (views / 4);
  return Tr(request, QT_TRANSLATE_NOOP("Handout", "View %1 of %2 · input state %3 · %4"))
      .arg(view + 1)
      .arg(views)
      .arg(BasisBits(input),
           WorldsLabel(request.circuit, static_cast<Integer>(view), request.language));
}

// The strip of a view, as the window draws it; without the end arrows of world leftOut (0..3
// in the view) when it is given.
std::vector<DrawOp> StripOps(const HandoutRequest& request, int view, int leftOut = -1) {
  DisplayList list;
  WorldStripState strip;
  const auto v = static_cast<Integer>(view);
  if (request.circuit == Circuit::Cz) {
    CzWorldCodes worlds = CzWorldsFor(request.marked);
    if (leftOut >= 0) {
      auto& world = worlds[static_cast<std::size_t>(4 * view + leftOut)];
      for (int t = 0; t < kEndBranches; ++t)
        world[kCzCircuit.firstEndStage + t] = {0, 0};  // 0: nothing to draw
    }
    DrawWorldStrip(list, strip, 0, v, 0, worlds, CxWorldCodes{});
  } else {
    CxWorldCodes worlds = CxWorldsFor(request.marked);
    if (leftOut >= 0) {
      auto& world = worlds[static_cast<std::size_t>(4 * view + leftOut)];
      for (int u = 0; u < kEndBranches; ++u) world[kCxCircuit.firstEndStage + u] = {0, 0};
    }
    DrawWorldStrip(list, strip, 1, 0, v, CzWorldCodes{}, worlds);
  }
  return list.Ops();
}

// The strips of views, in the page's slots; in a worksheet one world of each without its end
// arrows, for the reader to draw.
void StripPage(PageWriter& page, const HandoutRequest& request, const std::vector<Integer>& views,
               bool blank) {
  const StripPlacement placement = PlaceStrips(page.Content(), blank ? 1 : request.stripsPerPage);
  for (std::size_t slot = 0; slot < views.size() && slot < placement.strips.size(); ++slot) {
    const int view = views[slot];
    const QRectF& inside = placement.strips[slot];
    page.Text(inside.left() - kPixel, inside.top() - kPixel - kLabelHeight + 2, inside.width(),
              StripLabel(request, view), HandoutFont(9.5));
    // Each view leaves out another world, so that the reader draws each kind of panel.
    const int leftOut = blank ? view % 4 : -1;
    page.Picture(StripOps(request, view, leftOut), PictureBackground(ExportRequest::Picture::Strip),
                 PictureInside(ExportRequest::Picture::Strip), inside.topLeft(), placement.pixel);
    if (blank) {
      page.Text(inside.left(), inside.bottom() + 8, inside.width(),
                Tr(request, QT_TRANSLATE_NOOP("Handout",
                                              "Draw the end arrows of world %1: its four "
                                              "branches after the final Hadamard pair, left out "
                                              "above."))
                    .arg(4 * view + leftOut + 1),
                HandoutFont(9.5));
    }
  }
}

std::vector<Integer> ViewsOf(const HandoutRequest& request) {
  if (!request.views.empty()) return request.views;
  std::vector<Integer> views;
  for (int view = 0; view < ViewCount(request.circuit); ++view)
    views.push_back(static_cast<Integer>(view));
  return views;
}

// One page of a handout: page one or strips, either of the worksheet (blank) or of the full
// handout.
struct PagePlan {
  bool one = false;
  bool blank = false;
  std::vector<Integer> views;
};

std::vector<PagePlan> PlanPages(const HandoutRequest& request) {
  const std::vector<Integer> views = ViewsOf(request);
  std::vector<PagePlan> pages;
  if (request.worksheet) {
    pages.push_back({true, true, {}});
    for (Integer view : views) pages.push_back({false, true, {view}});
  }
  pages.push_back({true, false, {}});
  const auto perPage = static_cast<std::size_t>(request.stripsPerPage);
  for (std::size_t first = 0; first < views.size(); first += perPage) {
    const auto last =
        views.begin() + static_cast<std::ptrdiff_t>(std::min(views.size(), first + perPage));
    pages.push_back({false, false, {views.begin() + static_cast<std::ptrdiff_t>(first), last}});
  }
  return pages;
}

}  // namespace

int HandoutPageCount(ExportRequest::Circuit circuit) {
  HandoutRequest request;
  request.circuit = circuit;
  return HandoutPageCount(request);
}

int HandoutPageCount(const HandoutRequest& request) {
  return static_cast<int>(PlanPages(request).size());
}

QRectF HandoutStripRect(const QPageLayout& layout, int slot, int stripsPerPage) {
  const StripPlacement placement = PlaceStrips(ContentArea(layout), stripsPerPage);
  return placement.strips[static_cast<std::size_t>(
      std::clamp(slot, 0, static_cast<int>(placement.strips.size()) - 1))];
}

namespace {

bool PaintPages(QPagedPaintDevice& device, const HandoutRequest& request, QString* drawn) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const std::vector<PagePlan> plan = PlanPages(request);
  const int pages = static_cast<int>(plan.size());
  // The answer key, the full handout, follows the worksheet's pages.
  const int keyPage = request.worksheet ? 2 + static_cast<int>(ViewsOf(request).size()) : 1;
  for (int number = 1; number <= pages; ++number) {
    if (number > 1 && !device.newPage()) return false;
    PageWriter page(painter, device.pageLayout(), drawn);
    const PagePlan& planned = plan[static_cast<std::size_t>(number - 1)];
    if (planned.one) {
      PageOne(page, request, planned.blank, keyPage);
    } else {
      StripPage(page, request, planned.views, planned.blank);
    }
    page.Footer(RunLabel(request.circuit, request.marked, request.language) +
                QStringLiteral(" — ") +
                Tr(request, QT_TRANSLATE_NOOP("Handout", "page %1 of %2")).arg(number).arg(pages));
  }
  return painter.end();
}

}  // namespace

bool PaintHandout(QPagedPaintDevice& device, const HandoutRequest& request) {
  return PaintPages(device, request, nullptr);
}

std::optional<std::string> HandoutPdf(const HandoutRequest& request, QPageSize::PageSizeId paper,
                                      QString* missing) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return std::nullopt;
  // The writer keeps its fonts in a hash and writes them in the hash's order: with a seed of
  // its own for each run, one handout would have several layouts. Only hashes made after this
  // take the fixed seed, and the window reads nothing that could be made to collide.
  QHashSeed::setDeterministicGlobalSeed();
  {
    QPdfWriter writer(&buffer);
    // The strips' pixel grid falls on whole dots.
    writer.setResolution(kLayoutDpi);
    writer.setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(RunLabel(request.circuit, request.marked, request.language));
    writer.setCreator(QStringLiteral("velmora-export"));
    QString drawn;
    if (!PaintPages(writer, request, &drawn)) return std::nullopt;
    // A character without a font is an empty box on paper.
    if (const QString without = CharactersWithoutFont(drawn, HandoutFont(9.5));
        !without.isEmpty()) {
      if (missing != nullptr) *missing = without;
      return std::nullopt;
    }
  }
  buffer.close();
  return WithCreationDate(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                          OutputDate());
}

}  // namespace velmora
