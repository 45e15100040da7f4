// SPDX-License-Identifier: Apache-2.0
// Random clicks on the five buttons, disabled ones included, against the reference model of
// the commands. After every click the window must agree with the model; a disagreement
// prints the seed and the shortest click sequence found that still shows it.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "QtApp.h"
#include "app/shell/Window.h"
#include "model/ButtonModel.h"
#include "model/TableShape.h"

namespace velmora {
namespace {

using testing::Button;
using testing::ButtonModel;
using testing::Text5Content;
using Clicks = std::vector<Button>;

QPushButton* ButtonOf(Form1& form, Button button) {
  switch (button) {
    case Button::Command1:
      return form.Command1;
    case Button::Command2:
      return form.Command2;
    case Button::Command9:
      return form.Command9;
    case Button::Command15:
      return form.Command15;
    case Button::Command16:
      return form.Command16;
  }
  return nullptr;
}

// What the window showed the first time for a run: the table text is the same for every
// run of one circuit and marked state (CZ: of one marked basis state), and the strip the
// same for every visit of one view.
struct FirstSeen {
  std::map<std::pair<int, int>, std::string> tables;
  std::map<std::tuple<int, int, int>, std::vector<DrawOp>> strips;
};

std::string Text(const QLineEdit* box) {
  return box->text().toStdString();
}

template <typename T>
std::string Differs(const char* what, const T& actual, const T& expected) {
  std::ostringstream out;
  out << what << " is " << ::testing::PrintToString(actual) << ", the model says "
      << ::testing::PrintToString(expected);
  return out.str();
}

std::string TableError(Form1& form, const ButtonModel& model, FirstSeen& seen) {
  const std::string& text = form.Text5->Text();
  const auto key = std::make_pair(
      int{model.circuitKind}, model.circuitKind == 0 ? model.markedState / 2 : model.markedState);
  const auto [first, isNew] = seen.tables.try_emplace(key, text);
  if (isNew) {
    const std::string shape = model.circuitKind == 0
                                  ? testing::CzTableShapeError(text, model.markedState)
                                  : testing::CxTableShapeError(text, model.markedState);
    return shape.empty() ? "" : "Text5 table " + shape;
  }
  return text == first->second ? "" : Differs("Text5", text, first->second);
}

std::string StripError(Form1& form, const ButtonModel& model, FirstSeen& seen) {
  const DisplayList& strip = form.Picture2->Display();
  if (!model.shown) return strip.IsBlank() ? "" : "Picture2 is not blank in Ready";
  if (strip.IsBlank()) return "Picture2 is blank in Shown";
  const auto key =
      std::make_tuple(int{model.circuitKind}, int{model.markedState}, int{model.View()});
  const auto [first, isNew] = seen.strips.try_emplace(key, strip.Ops());
  return isNew || strip.Ops() == first->second ? "" : "Picture2 differs from its first drawing";
}

// Everything the model knows, compared with the window; "" when they agree.
std::string Disagreement(Form1& form, const ButtonModel& model, FirstSeen& seen) {
  for (Button b : {Button::Command1, Button::Command2, Button::Command15, Button::Command16}) {
    if (ButtonOf(form, b)->isEnabled() != model.Enabled(b)) {
      return std::string(testing::NameOf(b)) + (model.Enabled(b) ? " disabled" : " enabled");
    }
  }
  if (form.markedState != model.markedState) {
    return Differs("markedState", form.markedState, model.markedState);
  }
  if (form.circuitKind != model.circuitKind) {
    return Differs("circuitKind", int{form.circuitKind}, int{model.circuitKind});
  }
  if (form.czViewIndex != model.czViewIndex) {
    return Differs("czViewIndex", form.czViewIndex, model.czViewIndex);
  }
  if (form.cxViewIndex != model.cxViewIndex) {
    return Differs("cxViewIndex", form.cxViewIndex, model.cxViewIndex);
  }
  const std::string kind = model.circuitKind == 0 ? "CZ" : "CX";
  if (Text(form.Text6) != kind) return Differs("Text6", Text(form.Text6), kind);
  if (Text(form.Text1) != model.text1) return Differs("Text1", Text(form.Text1), model.text1);
  if (Text(form.Text2) != model.text2) return Differs("Text2", Text(form.Text2), model.text2);
  switch (model.text5) {
    case Text5Content::Empty:
      if (!form.Text5->Text().empty()) return Differs("Text5", form.Text5->Text(), std::string());
      break;
    case Text5Content::SelfTest:
      if (form.Text5->Text() != testing::kSelfTestText) {
        return Differs("Text5", form.Text5->Text(), std::string(testing::kSelfTestText));
      }
      break;
    case Text5Content::Table:
      if (std::string error = TableError(form, model, seen); !error.empty()) return error;
      break;
  }
  if (form.Picture1->Display().Ops() != testing::MarkedStatePicture(model.markedState)) {
    return "Picture1 is not the indicator of markedState " + std::to_string(model.markedState);
  }
  const auto view = model.shown ? testing::ViewPicture(model) : testing::ClearedPicture();
  if (form.Picture4->Display().Ops() != view) {
    return model.shown ? "Picture4 is not the arrows of view " + std::to_string(model.View())
                       : "Picture4 is not blank in Ready";
  }
  return StripError(form, model, seen);
}

struct Failure {
  std::size_t clicks = 0;  // clicks made when the disagreement showed (0: at start)
  std::string what;
};

// Plays clicks on a new window and its model; the first disagreement, if any.
std::optional<Failure> Play(const Clicks& clicks, FirstSeen& seen) {
  Window form;
  ButtonModel model;
  if (std::string what = Disagreement(form, model, seen); !what.empty()) return Failure{0, what};
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    ButtonOf(form, clicks[i])->click();
    model.Click(clicks[i]);
    if (std::string what = Disagreement(form, model, seen); !what.empty()) {
      return Failure{i + 1, what};
    }
  }
  return std::nullopt;
}

bool Fails(const Clicks& clicks) {
  FirstSeen seen;
  return Play(clicks, seen).has_value();
}

// Shortens a failing sequence: first the shortest failing tail found by doubling, then
// removing ever smaller chunks while it still fails. Stops early after a time budget.
Clicks Shrink(Clicks clicks) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (std::size_t tail = 1; tail < clicks.size(); tail *= 2) {
    const Clicks shorter(clicks.end() - static_cast<std::ptrdiff_t>(tail), clicks.end());
    if (Fails(shorter)) {
      clicks = shorter;
      break;
    }
  }
  for (std::size_t chunk = clicks.size() / 2; chunk >= 1; chunk /= 2) {
    for (std::size_t start = 0; start < clicks.size();) {
      if (std::chrono::steady_clock::now() > deadline) return clicks;
      Clicks without = clicks;
      const auto first = without.begin() + static_cast<std::ptrdiff_t>(start);
      without.erase(first,
                    first + static_cast<std::ptrdiff_t>(std::min(chunk, clicks.size() - start)));
      if (Fails(without)) {
        clicks = without;
      } else {
        start += chunk;
      }
    }
  }
  return clicks;
}

// Clicks from a seed: the view button in runs of up to twenty (to reach the last CX
// views), the marked-state button in runs of up to nine (to wrap around), others singly.
Clicks RandomClicks(unsigned seed, std::size_t count) {
  std::mt19937 random(seed);
  std::discrete_distribution<int> pick({2, 3, 1, 4, 2});  // in the order of Button
  Clicks clicks;
  while (clicks.size() < count) {
    const auto button = static_cast<Button>(pick(random));
    const int longest = button == Button::Command15 ? 20 : button == Button::Command16 ? 9 : 1;
    for (int n = std::uniform_int_distribution<int>(1, longest)(random);
         n > 0 && clicks.size() < count; --n) {
      clicks.push_back(button);
    }
  }
  return clicks;
}

std::string Describe(const Clicks& clicks) {
  std::string text;
  for (Button b : clicks) text += std::string(text.empty() ? "" : " ") + testing::NameOf(b);
  return text.empty() ? "(no clicks)" : text;
}

TEST(ModelTest, HundredThousandRandomClicksAgreeWithTheModel) {
  testing::EnsureApp();
  constexpr unsigned kSeeds[] = {1, 17, 2024, 60221};
  constexpr std::size_t kClicksPerSeed = 25'000;
  std::set<std::tuple<int, int, int>> viewsSeen;
  for (unsigned seed : kSeeds) {
    const Clicks clicks = RandomClicks(seed, kClicksPerSeed);
    FirstSeen seen;
    const std::optional<Failure> failure = Play(clicks, seen);
    if (failure) {
      const Clicks prefix(clicks.begin(),
                          clicks.begin() + static_cast<std::ptrdiff_t>(failure->clicks));
      const Clicks shortest = Shrink(prefix);
      FirstSeen again;
      const std::optional<Failure> shown = Play(shortest, again);
      ADD_FAILURE() << "seed " << seed << ", after click " << failure->clicks << ": "
                    << failure->what << "\nshortened to " << shortest.size()
                    << " clicks: " << Describe(shortest)
                    << "\nwhich shows: " << (shown ? shown->what : "?");
      return;
    }
    for (const auto& entry : seen.strips) viewsSeen.insert(entry.first);
  }
  // The walk must have reached every view of every marked state of both circuits.
  EXPECT_EQ(viewsSeen.size(), 8u * 4u + 8u * 16u);
}

}  // namespace
}  // namespace velmora
