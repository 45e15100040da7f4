// SPDX-License-Identifier: Apache-2.0
#include "app/shell/Window.h"

#include <QLocale>

#include "app/access/Accessibility.h"
#include "app/access/Announcer.h"
#include "app/copying/CopyAndSave.h"
#include "app/copying/HandoutPrinting.h"
#include "app/reading/ReadingAids.h"
#include "form/Controls.h"

namespace velmora {

// Joins the form to its helpers by signals. A finished command refreshes the picture descriptions,
// copying and printing; a copy is announced; a language change redoes labels and texts. The
// constructor builds the helpers, connects them, then applies the first language.
detail::AccessibleInterfacesFirst::AccessibleInterfacesFirst() {
  InstallAccessibleInterfaces();
}

Window::Window(std::optional<Language> asked) {
  for (const ControlLayout& entry : kControls) {
    if (!entry.visible) KeepFromAssistiveTools(Widget(entry.control));
  }
  AnnounceAsDisplay(Text6);
  // The controls' names and tips come with the language, below.
  FollowTableCaret(*this);

  announcer_ = new Announcer(*this);
  announcer_->FollowTable();
  copying_ = std::make_unique<CopyAndSave>(*this);
  // Takes the copying by reference, so that is made first; members are destroyed in reverse order,
  // so printing also goes before it.
  printing_ = std::make_unique<HandoutPrinting>(*this, *copying_);
  const auto refresh = [this] {
    DescribePictures(*this);
    copying_->Refresh();
    printing_->Refresh();
  };
  // Connected ahead of the announcer: Qt calls slots in connection order, so the refresh comes
  // first.
  connect(this, &Form1::CommandDone, this, refresh);
  connect(this, &Form1::CommandDone, announcer_, &Announcer::CommandDone);
  connect(copying_.get(), &CopyAndSave::TableCopied, announcer_,
          [this] { announcer_->Announce(TableCopiedText()); });
  connect(copying_.get(), &CopyAndSave::PictureCopied, announcer_,
          [this](PictureBox* box) { announcer_->Announce(PictureCopiedText(*box)); });
  refresh();  // the start's command was shown before the copying was here

  reading_ = std::make_unique<ReadingAids>(*this);
  connect(reading_.get(), &ReadingAids::Said, announcer_, &Announcer::Announce);
  WindowLanguage& language = reading_->Translation();
  connect(&language, &WindowLanguage::CaptionsChanged, this, [this] { LabelControls(*this); });
  connect(&language, &WindowLanguage::Changed, this, [this] {
    DescribePictures(*this);
    announcer_->Rebase();
    copying_->Retranslate();
    printing_->Retranslate();
  });
  // Comes after the connections, since the controls get their names through CaptionsChanged.
  language.Apply(ChooseLanguage(asked, QLocale()));
}

// Defined here because unique_ptr needs the helpers' complete types, which the header only
// forward-declares.
Window::~Window() = default;

}  // namespace velmora
