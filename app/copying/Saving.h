// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QStandardPaths>
#include <QString>
#include <string>

#include "export/ExportRequest.h"

namespace velmora {

class Form1;
class PictureBox;

// What of a run copy and save can take, brought up to date after every command.
struct OnDisplay {
  bool run = false;    // a run's pictures are on display
  bool table = false;  // and the table it wrote is still in Text5
  std::string tableOfRun;

  void Update(const Form1& form);
};

// Save of what the window shows, in velmora-export's bytes, and the save dialogs: the file name
// each suggests, the last folder saved to during this run, a failure in a message box.
class Saving {
 public:
  using Picture = ExportRequest::Picture;
  using Format = ExportRequest::Format;

  Saving(Form1& form, const OnDisplay& shown);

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

  // The dialogs, each saving what its user chooses.
  void SavePictureAs(Picture picture);
  void SaveTableAs();
  void SaveWorldsAs();

 private:
  const PictureBox& BoxOf(Picture picture) const;
  ExportRequest::Circuit Circuit() const;
  Integer View() const;
  QString NameStem() const;
  QString Suggested(QStandardPaths::StandardLocation location, const QString& name) const;
  bool Save(const std::string& bytes, const QString& path);
  void SaveTextAs(const QString& title, const QString& suggested, const QString& filter,
                  bool (Saving::*save)(const QString&));

  Form1& form_;
  const OnDisplay& shown_;
  QString lastFolder_;  // of this run only
};

}  // namespace velmora
