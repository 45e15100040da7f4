// SPDX-License-Identifier: Apache-2.0
#include "app/copying/Saving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "app/Form1.h"
#include "app/copying/DialogState.h"
#include "app/copying/SaveFailure.h"
#include "export/ExportNames.h"
#include "export/PictureExport.h"
#include "export/PictureLabel.h"
#include "export/TextExport.h"

namespace velmora {

namespace {

// Saves a run's pictures, table and worlds as files. Each dialog method suggests a path, lets the
// user choose and passes the choice to SavePicture, SaveTable or SaveWorlds, which make the bytes.
// Save then writes them, shows any failure and remembers the folder for the next suggestion.
// OnDisplay decides what may be saved, by its flags as of the last Update: pictures need run, the
// two text files need table.
struct FileFormat {
  const char* suffix;
  const char* filter;
};
// The filter stays untranslated here; Filter looks it up at each call, so it follows the language
// then in use.
const FileFormat kSvg = {"svg", QT_TRANSLATE_NOOP("CopyAndSave", "SVG image (*.svg)")};
const FileFormat kPng = {"png", QT_TRANSLATE_NOOP("CopyAndSave", "PNG image (*.png)")};

// Looks texts up under the context that the QT_TRANSLATE_NOOP marks name; the two must agree, or
// the text comes back untranslated.
QString Tr(const char* text) {
  return QCoreApplication::translate("CopyAndSave", text);
}

QString Filter(const FileFormat& format) {
  return Tr(format.filter);
}

// Every format but Png counts as SVG.
const FileFormat& FormatOf(ExportRequest::Format format) {
  return format == ExportRequest::Format::Png ? kPng : kSvg;
}

// File names use velmora-export's own words for the circuit and the picture.
QLatin1String Latin1(std::string_view word) {
  return QLatin1String(word.data(), static_cast<qsizetype>(word.size()));
}

}  // namespace

void OnDisplay::Update(const Form1& form) {
  const bool shown = form.RunOnDisplay();
  // The text is taken only on the step from no run to a run, so this must come before run is set.
  // Later calls compare with that first text: if a run appears with A, table is true; once Text5
  // holds B it is false, and it is true again if A returns.
  if (shown && !run) tableOfRun = form.Text5->Text();
  run = shown;
  // The hidden self-test writes its own result over the table.
  table = shown && form.Text5->Text() == tableOfRun;
}

Saving::Saving(Form1& form, const OnDisplay& shown) : form_(form), shown_(shown) {}

const PictureBox& Saving::BoxOf(Picture picture) const {
  switch (picture) {
    case Picture::Marked:
      return *form_.Picture1;
    case Picture::View:
      return *form_.Picture4;
    case Picture::Strip:
      break;
  }
  // The strip's box, and the answer for a value outside the enum, so that every path returns a
  // box.
  return *form_.Picture2;
}

void Saving::SaveTableAs() {
  SaveTextAs(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save table as")), SuggestedTablePath(),
             Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Text file (*.txt)")), &Saving::SaveTable);
}

void Saving::SaveWorldsAs() {
  SaveTextAs(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save worlds as CSV")), SuggestedWorldsPath(),
             Tr(QT_TRANSLATE_NOOP("CopyAndSave", "CSV file (*.csv)")), &Saving::SaveWorlds);
}

ExportRequest::Circuit Saving::Circuit() const {
  return form_.circuitKind == 0 ? ExportRequest::Circuit::Cz : ExportRequest::Circuit::Cx;
}

Integer Saving::View() const {
  // Each circuit keeps its own view index, so the circuit decides which one is read.
  return form_.circuitKind == 0 ? form_.czViewIndex : form_.cxViewIndex;
}

// The shared start of every suggested name; with state 2 marked it ends in -marked2.
QString Saving::NameStem() const {
  return QStringLiteral("velmora-%1-marked%2")
      .arg(Latin1(ArgumentName(Circuit())))
      .arg(form_.markedState);
}

QString Saving::LabelOf(Picture picture) const {
  // The marked-state arrows show no view.
  const Language language = form_.TextLanguage();
  if (picture == Picture::Marked) return RunLabel(Circuit(), form_.markedState, language);
  return ViewLabel(Circuit(), form_.markedState, View(), language);
}

bool Saving::SavePicture(Picture picture, Format format, const QString& path, bool labelled) {
  if (!shown_.run) return false;
  const PictureBox& box = BoxOf(picture);
  const QString label = labelled ? LabelOf(picture) : QString();
  if (format == Format::Svg) return Save(PictureSvg(picture, box.Display(), label), path);
  // Only the PNG takes the box's scale, and only the PNG can fail to be made, which is told here
  // because Save is never reached.
  const auto png = PicturePng(picture, box.Display(), box.PictureScale(), label);
  if (!png) {
    QMessageBox::warning(
        &form_, Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Not saved")),
        Tr(QT_TRANSLATE_NOOP("CopyAndSave", "%1 was not saved: the PNG image could not be made."))
            .arg(QDir::toNativeSeparators(path)));
    return false;
  }
  return Save(*png, path);
}

bool Saving::SaveTable(const QString& path) {
  // Bytes as they are, CR LF line ends included.
  return shown_.table && Save(form_.Text5->Text(), path);
}

bool Saving::SaveWorlds(const QString& path) {
  // The CSV is built from the form's world codes, not from the table's text, yet it is offered
  // only while the run's table is still shown.
  if (!shown_.table) return false;
  return Save(
      form_.circuitKind == 0 ? WorldsCsv(form_.czWorldCodes) : WorldsCsv(form_.cxWorldCodes), path);
}

namespace {

// Why path cannot take a save from the window, if it cannot. Opening a pipe would wait for
// a reader and freeze the window; a name holding U+FFFD stands for bytes that were not UTF-8,
// and would be saved under another name.
QString RefusedTarget(const QString& path) {
  // A path where nothing exists yet passes, as does an existing regular file. QFileInfo follows
  // links, so a link to a regular file passes too. An empty result means the path is accepted.
  const QFileInfo target(path);
  if (target.exists() && !target.isFile()) {
    return Tr(QT_TRANSLATE_NOOP("CopyAndSave",
                                "it is not a regular file (a folder, a device or a pipe)"));
  }
  if (path.contains(QChar::ReplacementCharacter)) {
    return Tr(QT_TRANSLATE_NOOP("CopyAndSave",
                                "its name holds characters that are not UTF-8, and a file of "
                                "another name is not written"));
  }
  return {};
}

}  // namespace

bool Saving::Save(const std::string& bytes, const QString& path) {
  QString problem = RefusedTarget(path);
  // The refusal is tested first, so a refused path is never opened and its reason is the one
  // shown.
  if (problem.isEmpty() &&
      WriteForSave(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                   form_.TextLanguage(), &problem)) {
    lastFolder_ = QFileInfo(path).absolutePath();
    return true;
  }
  QMessageBox::warning(&form_, Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Not saved")),
                       Tr(QT_TRANSLATE_NOOP("CopyAndSave", "%1 was not saved: %2"))
                           .arg(QDir::toNativeSeparators(path), problem));
  return false;
}

QString Saving::Suggested(QStandardPaths::StandardLocation location, const QString& name) const {
  QString folder = lastFolder_;
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(location);
  // Also catches a remembered folder that has since been removed; the home folder is the last
  // resort.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return QDir(folder).filePath(name);
}

QString Saving::SuggestedPicturePath(Picture picture, Format format) const {
  // View 1 saved as SVG gives a name with -view1- in it and .svg at its end. The last call fills
  // %3 and %4 together.
  return Suggested(QStandardPaths::PicturesLocation,
                   QStringLiteral("%1-view%2-%3.%4")
                       .arg(NameStem())
                       .arg(View())
                       .arg(Latin1(ArgumentName(picture)), QLatin1String(FormatOf(format).suffix)));
}

QString Saving::SuggestedTablePath() const {
  return Suggested(QStandardPaths::DocumentsLocation, NameStem() + QStringLiteral("-table.txt"));
}

QString Saving::SuggestedWorldsPath() const {
  return Suggested(QStandardPaths::DocumentsLocation, NameStem() + QStringLiteral("-worlds.csv"));
}

void Saving::SavePictureAs(Picture picture) {
  if (!shown_.run) return;
  // Has to come before the dialog is made, so that its history goes to this run's folder.
  KeepDialogStateToThisRun();
  // Each format plain or with its caption line, chosen by the file type.
  const struct Choice {
    Format format;
    bool labelled;
    QString filter;
  } choices[] = {
      {Format::Svg, false, Filter(kSvg)},
      {Format::Png, false, Filter(kPng)},
      {Format::Svg, true, Tr(QT_TRANSLATE_NOOP("CopyAndSave", "SVG image with label (*.svg)"))},
      {Format::Png, true, Tr(QT_TRANSLATE_NOOP("CopyAndSave", "PNG image with label (*.png)"))},
  };
  // Finds a choice by its translated filter text, so the four texts must differ in every language:
  // with two alike, the first would win. An unknown text gives the plain SVG.
  auto chosen = [&choices](const QString& filter) {
    for (const Choice& choice : choices) {
      if (choice.filter == filter) return choice;
    }
    return choices[0];
  };
  QFileDialog dialog(&form_, Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save picture as")),
                     SuggestedPicturePath(picture, Format::Svg));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList filters;
  for (const Choice& choice : choices) filters << choice.filter;
  dialog.setNameFilters(filters);
  // Matches the first filter, which is the one selected when the dialog opens.
  dialog.setDefaultSuffix(QLatin1String(kSvg.suffix));
  // Choosing the other format gives the name in the dialog that format's suffix: the name the
  // user typed stays, and so does a name chosen before the dialog got round to the change.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, &chosen](const QString& filter) {
                     const QLatin1String suffix(FormatOf(chosen(filter).format).suffix);
                     dialog.setDefaultSuffix(suffix);
                     // value(0) gives an empty string when nothing is selected, where indexing
                     // would be invalid.
                     const QFileInfo named(dialog.selectedFiles().value(0));
                     // Without a file name there is nothing to rename, and a folder's name must
                     // not be given a suffix.
                     if (named.fileName().isEmpty() || named.isDir()) return;
                     // Only the last suffix is replaced: a.b.svg becomes a.b.png.
                     dialog.selectFile(named.completeBaseName() + QLatin1Char('.') + suffix);
                   });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  // Lower case, so that a typed .PNG counts as png.
  const QString suffix = QFileInfo(path).suffix().toLower();
  const Choice choice = chosen(dialog.selectedNameFilter());
  // A typed suffix names the format; the file type still says whether to label.
  Format format = choice.format;
  // Typing x.png while the labelled SVG type is selected saves a labelled PNG. Any other suffix
  // leaves the format of the file type.
  if (suffix == QLatin1String(kPng.suffix)) format = Format::Png;
  if (suffix == QLatin1String(kSvg.suffix)) format = Format::Svg;
  SavePicture(picture, format, path, choice.labelled);
}

// The shared dialog of the table and the worlds; save is the member that makes the bytes and shows
// its own failure, so its result is not used here.
void Saving::SaveTextAs(const QString& title, const QString& suggested, const QString& filter,
                        bool (Saving::*save)(const QString&)) {
  if (!shown_.table) return;
  KeepDialogStateToThisRun();
  QFileDialog dialog(&form_, title, suggested);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(filter);
  // Taken from the suggested name, so a name ending in -table.txt makes txt the default and the
  // worlds get csv.
  dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  (this->*save)(dialog.selectedFiles().constFirst());
}

}  // namespace velmora
