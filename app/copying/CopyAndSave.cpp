// SPDX-License-Identifier: Apache-2.0
#include "app/copying/CopyAndSave.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <algorithm>

#include "app/Form1.h"
#include "app/copying/DialogState.h"
#include "export/AtomicFile.h"
#include "export/ExportNames.h"
#include "export/PictureExport.h"
#include "export/PictureLabel.h"
#include "export/TableHtml.h"
#include "export/TextExport.h"

namespace velmora {

namespace {

struct FileFormat {
  const char* suffix;
  const char* filter;
};
const FileFormat kSvg = {"svg", QT_TRANSLATE_NOOP("CopyAndSave", "SVG image (*.svg)")};
const FileFormat kPng = {"png", QT_TRANSLATE_NOOP("CopyAndSave", "PNG image (*.png)")};

QString Filter(const FileFormat& format) {
  return QCoreApplication::translate("CopyAndSave", format.filter);
}

// Each picture's menu: its title and the status tips of its two items.
struct PictureWords {
  const char* title;
  const char* copyTip;
  const char* saveTip;
};
constexpr PictureWords kPictureWords[] = {
    {QT_TRANSLATE_NOOP("CopyAndSave", "World strip"),
     QT_TRANSLATE_NOOP("CopyAndSave", "Copy the world strip picture as PNG and SVG"),
     QT_TRANSLATE_NOOP("CopyAndSave", "Save the world strip picture as SVG or PNG")},
    {QT_TRANSLATE_NOOP("CopyAndSave", "Marked state"),
     QT_TRANSLATE_NOOP("CopyAndSave", "Copy the marked state picture as PNG and SVG"),
     QT_TRANSLATE_NOOP("CopyAndSave", "Save the marked state picture as SVG or PNG")},
    {QT_TRANSLATE_NOOP("CopyAndSave", "Circuit view"),
     QT_TRANSLATE_NOOP("CopyAndSave", "Copy the circuit view picture as PNG and SVG"),
     QT_TRANSLATE_NOOP("CopyAndSave", "Save the circuit view picture as SVG or PNG")},
};

QString Tr(const char* text) {
  return QCoreApplication::translate("CopyAndSave", text);
}

const FileFormat& FormatOf(ExportRequest::Format format) {
  return format == ExportRequest::Format::Png ? kPng : kSvg;
}

// File names use velmora-export's own words for the circuit and the picture.
QLatin1String Latin1(std::string_view word) {
  return QLatin1String(word.data(), static_cast<qsizetype>(word.size()));
}

QByteArray Bytes(const std::string& bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

double CopyScale(double devicePixelRatio) {
  return std::max(2.0, 2 * devicePixelRatio);
}

namespace {

bool OpensMenu(const QKeyEvent& key) {
  const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
         (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

}  // namespace

CopyAndSave::CopyAndSave(Form1& form) : QObject(&form), form_(form) {
  BuildPictureMenu(Picture::Strip, form.Picture2);
  BuildPictureMenu(Picture::Marked, form.Picture1);
  BuildPictureMenu(Picture::View, form.Picture4);
  BuildTableMenu();
  Retranslate();

  // Window-wide shortcuts: they work wherever the focus is, as the menus show them.
  const PictureItems& strip = pictures_[static_cast<std::size_t>(Picture::Strip)];
  strip.copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  strip.save->setShortcut(QKeySequence::Save);
  copyTable_->setShortcut(QKeySequence::Copy);
  for (QAction* action : {strip.copy, strip.save, copyTable_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    form.addAction(action);
  }
  // The Menu key and Shift+F10 open the focused control's menu; keys the focused control leaves
  // come up to the window.
  form.installEventFilter(this);
  Refresh();
}

void CopyAndSave::BuildPictureMenu(Picture picture, PictureBox* box) {
  auto* copy = new QAction(this);
  auto* save = new QAction(this);
  connect(copy, &QAction::triggered, this, [this, picture] { CopyPicture(picture); });
  connect(save, &QAction::triggered, this, [this, picture] { SavePictureAs(picture); });
  box->installEventFilter(this);
  pictures_[static_cast<std::size_t>(picture)] = {box, nullptr, copy, save};
}

void CopyAndSave::BuildTableMenu() {
  copyTable_ = new QAction(this);
  saveTable_ = new QAction(this);
  saveWorlds_ = new QAction(this);
  connect(copyTable_, &QAction::triggered, this, &CopyAndSave::CopyTable);
  connect(saveTable_, &QAction::triggered, this, [this] {
    SaveTextAs(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save table as")), SuggestedTablePath(),
               Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Text file (*.txt)")), &CopyAndSave::SaveTable);
  });
  connect(saveWorlds_, &QAction::triggered, this, [this] {
    SaveTextAs(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save worlds as CSV")), SuggestedWorldsPath(),
               Tr(QT_TRANSLATE_NOOP("CopyAndSave", "CSV file (*.csv)")), &CopyAndSave::SaveWorlds);
  });
  // The table's menu in place of the text box's own, on the box and on the viewport that a
  // click lands on.
  form_.Text5->installEventFilter(this);
  form_.Text5->viewport()->installEventFilter(this);
}

// The menus are made when first asked for: the first frame shows none of them. Each belongs to
// its control, so that the window keeps exactly its controls as children.
void CopyAndSave::MakeMenus() const {
  if (tableMenu_ != nullptr) return;
  for (PictureItems& items : pictures_) {
    items.menu = new QMenu(items.box);
    items.menu->addActions({items.copy, items.save});
  }
  tableMenu_ = new QMenu(form_.Text5);
  tableMenu_->addActions({copyTable_, saveTable_, saveWorlds_});
  TitleMenus();
  AddMoreActions();
}

void CopyAndSave::AddToTableAndStripMenus(const QList<QAction*>& actions) {
  moreActions_ += actions;
  AddMoreActions();
}

void CopyAndSave::AddMoreActions() const {
  if (tableMenu_ == nullptr || moreActions_.isEmpty()) return;
  for (QMenu* menu : {tableMenu_, pictures_[static_cast<std::size_t>(Picture::Strip)].menu}) {
    for (QAction* action : moreActions_) menu->removeAction(action);
    if (!menu->actions().constLast()->isSeparator()) menu->addSeparator();
    menu->addActions(moreActions_);
  }
}

void CopyAndSave::TitleMenus() const {
  if (tableMenu_ == nullptr) return;
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    const QString title = Tr(kPictureWords[i].title);
    pictures_[i].menu->setTitle(title);
    pictures_[i].menu->setAccessibleName(title);
  }
  const QString table = Tr(QT_TRANSLATE_NOOP("CopyAndSave", "State table"));
  tableMenu_->setTitle(table);
  tableMenu_->setAccessibleName(table);
}

void CopyAndSave::Retranslate() {
  TitleMenus();
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    const PictureItems& items = pictures_[i];
    items.copy->setText(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Copy picture")));
    items.save->setText(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save picture as…")));
    items.copy->setStatusTip(Tr(kPictureWords[i].copyTip));
    items.save->setStatusTip(Tr(kPictureWords[i].saveTip));
  }
  copyTable_->setText(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Copy table")));
  saveTable_->setText(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save table as…")));
  saveWorlds_->setText(Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save worlds as CSV…")));
  copyTable_->setStatusTip(
      Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Copy the table of signs as text and as a table")));
  saveTable_->setStatusTip(
      Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save the table of signs as a text file")));
  saveWorlds_->setStatusTip(
      Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Save every world's codes and signs as CSV")));
}

void CopyAndSave::Refresh() {
  const bool shown = form_.RunOnDisplay();
  if (shown && !runOnDisplay_) tableOfRun_ = form_.Text5->Text();
  runOnDisplay_ = shown;
  // The hidden self-test writes its own result over the table.
  tableOnDisplay_ = shown && form_.Text5->Text() == tableOfRun_;
  // The table, too, is a stop only while there is a run to read; a click selects in it. Set
  // before the pictures, which pass the focus on along the tab order when they stop taking it.
  form_.Text5->setFocusPolicy(runOnDisplay_ ? Qt::StrongFocus : Qt::NoFocus);
  for (const PictureItems& items : pictures_) {
    items.copy->setEnabled(runOnDisplay_);
    items.save->setEnabled(runOnDisplay_);
    // With something to copy, the keyboard reaches each picture and its menu; a click does not
    // take the focus from the buttons, which alone change what is on display.
    items.box->SetFocusable(runOnDisplay_);
  }
  for (QAction* action : {copyTable_, saveTable_, saveWorlds_}) action->setEnabled(tableOnDisplay_);
}

ExportRequest::Circuit CopyAndSave::Circuit() const {
  return form_.circuitKind == 0 ? ExportRequest::Circuit::Cz : ExportRequest::Circuit::Cx;
}

Integer CopyAndSave::View() const {
  return form_.circuitKind == 0 ? form_.czViewIndex : form_.cxViewIndex;
}

QString CopyAndSave::NameStem() const {
  return QStringLiteral("velmora-%1-marked%2")
      .arg(Latin1(ArgumentName(Circuit())))
      .arg(form_.markedState);
}

void CopyAndSave::CopyPicture(Picture picture) {
  if (!runOnDisplay_) return;
  const PictureBox& box = *ItemsOf(picture).box;
  auto* data = new QMimeData;
  // Pixels for office programs, fine enough for a projected slide; the drawing itself for
  // vector editors.
  if (const auto png = PicturePng(picture, box.Display(), CopyScale(box.PictureScale()))) {
    data->setData(QStringLiteral("image/png"), Bytes(*png));
  }
  data->setData(QStringLiteral("image/svg+xml"), Bytes(PictureSvg(picture, box.Display())));
  QGuiApplication::clipboard()->setMimeData(data);
}

void CopyAndSave::CopyTable() {
  if (!tableOnDisplay_) return;
  // Plain line breaks: the platform's clipboard turns them into its own line ends.
  QString text = QString::fromStdString(form_.Text5->Text());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  auto* data = new QMimeData;
  data->setText(text);
  // Rows and columns for office programs.
  const HandoutLanguage language = form_.TextLanguage();
  data->setHtml(form_.circuitKind == 0 ? StateTableHtml(form_.czWorldCodes, language)
                                       : StateTableHtml(form_.cxWorldCodes, language));
  QGuiApplication::clipboard()->setMimeData(data);
}

QString CopyAndSave::LabelOf(Picture picture) const {
  // The marked-state arrows show no view.
  const HandoutLanguage language = form_.TextLanguage();
  if (picture == Picture::Marked) return RunLabel(Circuit(), form_.markedState, language);
  return ViewLabel(Circuit(), form_.markedState, View(), language);
}

bool CopyAndSave::SavePicture(Picture picture, Format format, const QString& path, bool labelled) {
  if (!runOnDisplay_) return false;
  const PictureBox& box = *ItemsOf(picture).box;
  const QString label = labelled ? LabelOf(picture) : QString();
  if (format == Format::Svg) return Save(PictureSvg(picture, box.Display(), label), path);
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

bool CopyAndSave::SaveTable(const QString& path) {
  // Bytes as they are, CR LF line ends included.
  return tableOnDisplay_ && Save(form_.Text5->Text(), path);
}

bool CopyAndSave::SaveWorlds(const QString& path) {
  if (!tableOnDisplay_) return false;
  return Save(
      form_.circuitKind == 0 ? WorldsCsv(form_.czWorldCodes) : WorldsCsv(form_.cxWorldCodes), path);
}

namespace {

// Why path cannot take a save from the window, if it cannot. Opening a pipe would wait for
// a reader and freeze the window; a name holding U+FFFD stands for bytes that were not UTF-8,
// and would be saved under another name.
QString RefusedTarget(const QString& path) {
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

bool CopyAndSave::Save(const std::string& bytes, const QString& path) {
  QString problem = RefusedTarget(path);
  if (problem.isEmpty() &&
      WriteFileAtomically(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                          &problem)) {
    lastFolder_ = QFileInfo(path).absolutePath();
    return true;
  }
  QMessageBox::warning(&form_, Tr(QT_TRANSLATE_NOOP("CopyAndSave", "Not saved")),
                       Tr(QT_TRANSLATE_NOOP("CopyAndSave", "%1 was not saved: %2"))
                           .arg(QDir::toNativeSeparators(path), problem));
  return false;
}

QString CopyAndSave::Suggested(QStandardPaths::StandardLocation location,
                               const QString& name) const {
  QString folder = lastFolder_;
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(location);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return QDir(folder).filePath(name);
}

QString CopyAndSave::SuggestedPicturePath(Picture picture, Format format) const {
  return Suggested(QStandardPaths::PicturesLocation,
                   QStringLiteral("%1-view%2-%3.%4")
                       .arg(NameStem())
                       .arg(View())
                       .arg(Latin1(ArgumentName(picture)), QLatin1String(FormatOf(format).suffix)));
}

QString CopyAndSave::SuggestedTablePath() const {
  return Suggested(QStandardPaths::DocumentsLocation, NameStem() + QStringLiteral("-table.txt"));
}

QString CopyAndSave::SuggestedWorldsPath() const {
  return Suggested(QStandardPaths::DocumentsLocation, NameStem() + QStringLiteral("-worlds.csv"));
}

void CopyAndSave::SavePictureAs(Picture picture) {
  if (!runOnDisplay_) return;
  KeepDialogStateToThisRun();
  // Each format plain or with its caption line, chosen by the file type.
  const struct Choice {
    Format format;
    bool labelled;
    QString filter;
  } choices[] = {
      {Format::Svg, false, Filter(kSvg)},
      {Format::Png, false, Filter(kPng)},
      {Format::Svg, true, tr("SVG image with label (*.svg)")},
      {Format::Png, true, tr("PNG image with label (*.png)")},
  };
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
  dialog.setDefaultSuffix(QLatin1String(kSvg.suffix));
  // Choosing the other format renames the suggested file to match it.
  connect(&dialog, &QFileDialog::filterSelected, &dialog,
          [&dialog, &chosen, this, picture](const QString& filter) {
            const Format format = chosen(filter).format;
            dialog.setDefaultSuffix(QLatin1String(FormatOf(format).suffix));
            dialog.selectFile(QFileInfo(SuggestedPicturePath(picture, format)).fileName());
          });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  const QString suffix = QFileInfo(path).suffix().toLower();
  const Choice choice = chosen(dialog.selectedNameFilter());
  // A typed suffix names the format; the file type still says whether to label.
  Format format = choice.format;
  if (suffix == QLatin1String(kPng.suffix)) format = Format::Png;
  if (suffix == QLatin1String(kSvg.suffix)) format = Format::Svg;
  SavePicture(picture, format, path, choice.labelled);
}

void CopyAndSave::SaveTextAs(const QString& title, const QString& suggested, const QString& filter,
                             bool (CopyAndSave::*save)(const QString&)) {
  if (!tableOnDisplay_) return;
  KeepDialogStateToThisRun();
  QFileDialog dialog(&form_, title, suggested);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  (this->*save)(dialog.selectedFiles().constFirst());
}

QMenu* CopyAndSave::MenuFor(QObject* control) const {
  MakeMenus();
  for (const PictureItems& items : pictures_) {
    if (control == items.box) return items.menu;
  }
  if (control == form_.Text5 || control == form_.Text5->viewport()) return tableMenu_;
  return nullptr;
}

void CopyAndSave::OpenMenuOf(QWidget* control) {
  const QPoint middle = control->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, control->mapToGlobal(middle));
  QApplication::sendEvent(control, &event);
}

// By the event's type first: the controls' last events come while the window is being destroyed,
// when its members must not be touched.
bool CopyAndSave::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ContextMenu: {
      QMenu* menu = MenuFor(watched);
      if (menu == nullptr) return false;
      Refresh();
      menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
      event->accept();  // the window's own menu stays closed
      return true;
    }
    case QEvent::ShortcutOverride:
      // Ctrl+C in the focused table copies a selection, as in any text box; the window's Ctrl+C
      // copies the whole table.
      if (watched == form_.Text5 && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
          form_.Text5->textCursor().hasSelection()) {
        event->accept();
        return true;
      }
      return false;
    case QEvent::KeyPress: {
      if (watched != &form_ || !OpensMenu(*static_cast<QKeyEvent*>(event))) return false;
      QWidget* focus = QApplication::focusWidget();
      if (focus == nullptr || focus->window() != &form_) return false;
      OpenMenuOf(focus);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace velmora
