// SPDX-License-Identifier: Apache-2.0
// The window's tooltip texts, for the page's browser test: builds the window offscreen, runs
// the circuit and marked state given and steps to the view, then writes the strip's tooltip at
// each point read from the input (x y in Picture2's pixels), the table's tooltip for each
// "line N", the table's accessible description with the caret on line N for "described N", or
// the tooltip of Picture1 or Picture4 for their names, one JSON string a line.
// With the view "-" nothing is run: "click NAME" presses a button and writes what the window
// announces for it (empty when it says nothing), "copied" the announcement of a table copied,
// and NAME alone a control's accessible name and description, for the page's walk by ear.
#include <QApplication>
#include <iostream>
#include <string>

#include <QPushButton>
#include <QTextCursor>

#include "app/access/Accessibility.h"
#include "app/access/Announcer.h"
#include "app/reading/Explanations.h"
#include "app/shell/Window.h"
#include "export/QtTranslation.h"
#include "text/Explanations.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc != 4) {
    std::cerr << "usage: velmora_desktop_tip cz|cx MARKED VIEW < POINTS\n";
    return 2;
  }
  QApplication app(argc, argv);
  velmora::Window form;
  if (std::string(argv[1]) == "cx") form.Command1->click();
  for (int i = std::stoi(argv[2]); i > 0; --i) form.Command16->click();
  const bool walk = std::string(argv[3]) == "-";
  if (!walk) {
    form.Command2->click();
    for (int i = std::stoi(argv[3]); i > 0; --i) form.Command15->click();
  }
  for (std::string first; std::cin >> first;) {
    QString tip;
    if (walk && first == "click") {
      std::string name;
      std::cin >> name;
      const QString before = form.Announcements().Last();
      form.findChild<QPushButton*>(QString::fromStdString(name))->click();
      const QString said = form.Announcements().Last();
      tip = said == before ? QString() : said;
    } else if (walk && first == "copied") {
      tip = velmora::TableCopiedText();
    } else if (walk) {
      const auto* control = form.findChild<QWidget*>(QString::fromStdString(first));
      tip = control->accessibleName() + '\n' + control->accessibleDescription();
    } else if (first == "Picture1" || first == "Picture4") {
      const QWidget* box = first == "Picture1" ? form.Picture1 : form.Picture4;
      tip = velmora::AsTip(QString::fromStdString(
          velmora::PictureTip(velmora::InstalledTranslation(), box->accessibleName().toStdString(),
                              box->accessibleDescription().toStdString())));
    } else if (first == "line") {
      int line = 0;
      std::cin >> line;
      tip = velmora::AsTip(velmora::ExplainTableLine(form, line));
    } else if (first == "described") {
      // The table's accessible description with the caret on the line, as a reader hears it.
      int line = 0;
      std::cin >> line;
      QTextCursor caret = form.Text5->textCursor();
      caret.movePosition(QTextCursor::Start);
      caret.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, line);
      form.Text5->setTextCursor(caret);
      tip = form.Text5->accessibleDescription();
    } else {
      int y = 0;
      std::cin >> y;
      tip = velmora::AsTip(velmora::ExplainStripAt(form, QPoint(std::stoi(first), y)));
    }
    std::string quoted = "\"";
    for (char c : tip.toStdString()) {
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    std::cout << quoted << "\"\n";
  }
  return 0;
}
