// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <array>
#include <string>

#include "export/ExportRequest.h"

namespace velmora {

class Form1;
class PictureBox;

// The device pixel ratio of a copied PNG: twice the screen's, at least 2, so that a picture
// pasted into a projected slide stays sharp. Save keeps the screen's ratio.
double CopyScale(double devicePixelRatio);

// Copy and save of what the window shows, in velmora-export's bytes: a context menu on each
// picture box and on Text5, and the window's shortcuts for them. Nothing is placed on the
// window's face, and nothing is kept between runs.
class CopyAndSave : public QObject {
  Q_OBJECT

 public:
  using Picture = ExportRequest::Picture;
  using Format = ExportRequest::Format;

  // The picture boxes in the order of Picture: strip, marked state, view.
  static constexpr std::array kPictures = {Picture::Strip, Picture::Marked, Picture::View};

  // Made once the controls exist and before the first command runs.
  explicit CopyAndSave(Form1& form);

  // Enables the items for what is on display now; called after every command.
  void Refresh();
  // Gives the menus their texts in the language in use.
  void Retranslate();

  // A run's pictures are on display, and the table it wrote is still in Text5.
  bool TableOnDisplay() const { return tableOnDisplay_; }

  void CopyPicture(Picture picture);
  void CopyTable();

  // Save what is on display to path; a failure is shown in a message box naming the file and
  // the reason. True when saved.
  // labelled adds the caption line naming the run and the view under the picture.
  bool SavePicture(Picture picture, Format format, const QString& path, bool labelled = false);
  // That caption line, in the window's language.
  QString LabelOf(Picture picture) const;
  bool SaveTable(const QString& path);
  bool SaveWorlds(const QString& path);

  // Where each save dialog starts: the file name says what is saved, in the last folder saved to
  // during this run or else the user's Pictures or Documents folder.
  QString SuggestedPicturePath(Picture picture, Format format) const;
  QString SuggestedTablePath() const;
  QString SuggestedWorldsPath() const;

  // Opens the context menu of a control near its middle, as the Menu key does.
  void OpenMenuOf(QWidget* control);

  struct PictureItems {
    PictureBox* box;
    QMenu* menu;
    QAction* copy;
    QAction* save;
  };
  const PictureItems& ItemsOf(Picture picture) const {
    MakeMenus();
    return pictures_[static_cast<std::size_t>(picture)];
  }
  QMenu* TableMenu() const {
    MakeMenus();
    return tableMenu_;
  }
  // More items, after a separator, at the end of the table's menu and the strip's.
  void AddToTableAndStripMenus(const QList<QAction*>& actions);
  QAction* CopyTableAction() const { return copyTable_; }
  QAction* SaveTableAction() const { return saveTable_; }
  QAction* SaveWorldsAction() const { return saveWorlds_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPictureMenu(Picture picture, PictureBox* box);
  void BuildTableMenu();
  void MakeMenus() const;
  // The menus' titles in the language in use, once they are made.
  void TitleMenus() const;
  void AddMoreActions() const;
  QMenu* MenuFor(QObject* control) const;
  ExportRequest::Circuit Circuit() const;
  Integer View() const;
  QString NameStem() const;
  QString Suggested(QStandardPaths::StandardLocation location, const QString& name) const;
  bool Save(const std::string& bytes, const QString& path);
  void SavePictureAs(Picture picture);
  void SaveTextAs(const QString& title, const QString& suggested, const QString& filter,
                  bool (CopyAndSave::*save)(const QString&));

  Form1& form_;
  mutable std::array<PictureItems, 3> pictures_{};  // their menus made on first use
  mutable QMenu* tableMenu_ = nullptr;
  QList<QAction*> moreActions_;  // for the table's menu and the strip's
  QAction* copyTable_ = nullptr;
  QAction* saveTable_ = nullptr;
  QAction* saveWorlds_ = nullptr;
  bool runOnDisplay_ = false;
  bool tableOnDisplay_ = false;
  std::string tableOfRun_;
  QString lastFolder_;  // of this run only
};

}  // namespace velmora
