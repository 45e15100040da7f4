// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <optional>

#include "app/Form1.h"

namespace velmora {

class Announcer;
class CopyAndSave;
class HandoutPrinting;
class ReadingAids;

namespace detail {
// Qt keeps the first accessible interface it makes for a control, so this program's are
// installed before the first control is built.
struct AccessibleInterfacesFirst {
  AccessibleInterfacesFirst();
};
}  // namespace detail

// The window as the program shows it: Form1 with what screen readers get, copy, save and print,
// and the reading aids (explanations, help, language). The only place that knows all of them.
class Window : private detail::AccessibleInterfacesFirst, public Form1 {
 public:
  // In the language asked for, or the desktop's.
  explicit Window(std::optional<Language> asked = std::nullopt);
  ~Window() override;

  ReadingAids& Reading() const { return *reading_; }
  CopyAndSave& Copying() const { return *copying_; }
  HandoutPrinting& Printing() const { return *printing_; }
  Announcer& Announcements() const { return *announcer_; }

 private:
  std::unique_ptr<CopyAndSave> copying_;
  std::unique_ptr<HandoutPrinting> printing_;
  std::unique_ptr<ReadingAids> reading_;
  Announcer* announcer_;  // a child of the window
};

}  // namespace velmora
