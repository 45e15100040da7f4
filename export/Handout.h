// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <optional>
#include <string>
#include <vector>

#include "export/ExportRequest.h"
#include "export/HandoutText.h"

class QPagedPaintDevice;

namespace velmora {

// One run on paper: page one holds the circuit, the marked state, the sign table with each end
// state's sum, amplitude and probability, and a legend; every view's strip follows, labelled.
inline constexpr int kStripsPerPage = 2;

struct HandoutRequest {
  ExportRequest::Circuit circuit = ExportRequest::Circuit::Cz;
  Integer marked = 0;
  Language language = Language::English;
  std::vector<Integer> views;  // the views whose strips follow page one, ascending; empty: all
  int stripsPerPage = kStripsPerPage;  // 2 or 4
  // A worksheet: page one with its answers left as blank boxes, then each strip on a page of
  // its own with one world's end arrows left out, then the whole handout as the answer key.
  bool worksheet = false;
};

// Page one and the strip pages: 3 for CZ, 9 for CX.
int HandoutPageCount(ExportRequest::Circuit circuit);
int HandoutPageCount(const HandoutRequest& request);

// Paints the whole handout on a PDF writer or a printer, from the page it is on. Text stays
// text, pictures stay vectors. False when the device cannot be painted on.
bool PaintHandout(QPagedPaintDevice& device, const HandoutRequest& request);

// The handout as the bytes of a PDF file on paper of that size, without margins of its own.
// Nothing when it cannot be made; when no installed font has some of the characters it draws,
// those characters, each once, go to missing (when given).
std::optional<std::string> HandoutPdf(const HandoutRequest& request, QPageSize::PageSizeId paper,
                                      QString* missing = nullptr);

// Where the inside of the strip in a slot (0 the upper) of a strip page lies on a page of that
// layout, in points from the page's top-left corner.
QRectF HandoutStripRect(const QPageLayout& layout, int slot, int stripsPerPage = kStripsPerPage);

}  // namespace velmora
