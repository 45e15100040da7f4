// SPDX-License-Identifier: Apache-2.0
#include "app/copying/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <string>

#include "app/Form1.h"
#include "export/PictureExport.h"
#include "export/TableHtml.h"

namespace velmora {

namespace {

QByteArray Bytes(const std::string& bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

double CopyScale(double devicePixelRatio) {
  return std::max(2.0, 2 * devicePixelRatio);
}

void CopyPictureToClipboard(ExportRequest::Picture picture, const PictureBox& box, bool trim) {
  auto* data = new QMimeData;
  if (const auto png =
          PicturePng(picture, box.Display(), CopyScale(box.PictureScale()), QString(), trim)) {
    data->setData(QStringLiteral("image/png"), Bytes(*png));
  }
  data->setData(QStringLiteral("image/svg+xml"),
                Bytes(PictureSvg(picture, box.Display(), QString(), trim)));
  QGuiApplication::clipboard()->setMimeData(data);
}

void CopyTableToClipboard(const Form1& form) {
  // LF line ends, as the programs it is pasted into on Linux expect: the clipboard hands the
  // text on as it is, and would paste CR LF with a ^M at each line end.
  QString text = QString::fromStdString(form.Text5->Text());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  auto* data = new QMimeData;
  data->setText(text);
  const Language language = form.TextLanguage();
  data->setHtml(form.circuitKind == 0 ? StateTableHtml(form.czWorldCodes, language)
                                      : StateTableHtml(form.cxWorldCodes, language));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace velmora
