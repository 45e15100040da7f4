// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <array>

#include "app/copying/Saving.h"
#include "export/ExportRequest.h"

namespace velmora {

class Form1;
class PictureBox;

// The menus of copy and save: a context menu on each picture box and on Text5, the window's
// shortcuts for them, the Menu key, and which of those controls the keyboard reaches. Nothing is
// placed on the window's face, and nothing is kept between runs. The clipboard's side is
// Clipboard.h, the files' Saving.h.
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
  bool TableOnDisplay() const { return shown_.table; }

  // The copy items: what is on display, onto the clipboard; a picture whole or only its drawn
  // part (the strip's menu has both).
  void CopyPicture(Picture picture, bool trim = false);
  void CopyTable();

  // The save items' files and dialogs.
  Saving& Files() { return saving_; }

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
  // The marked-state picture's eight marked states, in Command16's order; the one on display is
  // checked.
  const std::array<QAction*, 8>& MarkedStateActions() const { return markedStates_; }
  // What that many presses of Command16 do, to reach the marked state.
  void ChooseMarkedState(Integer markedState);
  QAction* CopyTableAction() const { return copyTable_; }
  QAction* CopyDrawnStripAction() const { return copyDrawnStrip_; }
  QAction* SaveTableAction() const { return saveTable_; }
  QAction* SaveWorldsAction() const { return saveWorlds_; }

 signals:
  // After a copy item put what is on display onto the clipboard.
  void TableCopied();
  void PictureCopied(PictureBox* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPictureMenu(Picture picture, PictureBox* box);
  void BuildTableMenu();
  void BuildMarkedStateItems();
  void MakeMenus() const;
  // The menus' titles in the language in use, once they are made.
  void TitleMenus() const;
  void AddMoreActions() const;
  QMenu* MenuFor(QObject* control) const;

  Form1& form_;
  OnDisplay shown_;
  Saving saving_;
  mutable std::array<PictureItems, 3> pictures_{};  // their menus made on first use
  mutable QMenu* tableMenu_ = nullptr;
  QList<QAction*> moreActions_;        // for the table's menu and the strip's
  QAction* copyDrawnStrip_ = nullptr;  // the strip without the box's empty right third
  std::array<QAction*, 8> markedStates_{};
  QAction* copyTable_ = nullptr;
  QAction* saveTable_ = nullptr;
  QAction* saveWorlds_ = nullptr;
};

}  // namespace velmora
