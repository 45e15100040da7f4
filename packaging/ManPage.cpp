// SPDX-License-Identifier: Apache-2.0
// Writes a manual page from its source in packaging/man: the prose is the source's, the synopsis
// and the options come from the tables that --help is written from, so the two cannot drift.
//   velmora-manpage velmora|velmora-export SOURCE.1.in OUT.1 DATE [ja WINDOW.qm]
// With ja the page is the Japanese one: its prose is its own source's, the options' texts the
// tables' Japanese column, the keys' the window's translation. The source's lines @SYNOPSIS@,
// @OPTIONS@, @COMMANDS@, @KEYS@ and @MARKED_STATES@ are replaced; @VERSION@ and @DATE@ anywhere.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <QTranslator>

#include "Version.h"
#include "app/CommandLine.h"
#include "text/HelpPage.h"
#include "text/Utf8.h"
#include "tools/ExportUsage.h"

namespace {

using velmora::CodePointAt;

struct Term {
  std::string term;
  std::string meaning;
};

// Text as roff shows it: a backslash and a minus escaped, no request at the start of a line.
std::string Escaped(std::string_view text) {
  std::string roff;
  for (const char c : text) {
    if (c == '\\') {
      roff += "\\e";
    } else if (c == '-') {
      roff += "\\-";
    } else {
      roff += c;
    }
  }
  if (!roff.empty() && (roff[0] == '.' || roff[0] == '\'')) roff.insert(0, "\\&");
  return roff;
}

bool IsPlaceholder(std::string_view word) {
  if (word.empty()) return false;
  for (const char c : word) {
    if (!std::isupper(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// A command-line form in the manual's type: what is typed as it is in bold, what the user
// replaces (N, FILE, OPTION) in italics, brackets, bars and commas in roman.
std::string Typeset(std::string_view form) {
  std::string roff, word;
  const auto flush = [&] {
    if (word.empty()) return;
    roff += (IsPlaceholder(word) ? "\\fI" : "\\fB") + Escaped(word) + "\\fR";
    word.clear();
  };
  for (std::size_t i = 0; i < form.size(); ++i) {
    const char c = form[i];
    if (form.substr(i, 3) == "...") {
      flush();
      roff += "\\&...";
      i += 2;
    } else if (c == '[' || c == ']' || c == '|' || c == ',' || c == ' ') {
      flush();
      roff += c;
    } else {
      word += c;
    }
  }
  flush();
  return roff;
}

bool japanese = false;

// A meaning as a sentence: capital first letter, full stop at the end; in Japanese, 。 at the
// end.
std::string Sentence(std::string_view meaning) {
  std::string text(meaning);
  if (japanese) {
    if (!text.ends_with("。")) text += "。";
    return Escaped(text);
  }
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (!text.empty() && text.back() != '.') text += '.';
  return Escaped(text);
}

// The meaning in the page's language; a term without its Japanese text stops the build.
std::string Meaning(std::string_view term, std::string_view english, std::string_view inJapanese) {
  if (!japanese) return std::string(english);
  if (inJapanese.empty()) {
    std::fprintf(stderr, "velmora-manpage: %.*s has no Japanese text in its table\n",
                 static_cast<int>(term.size()), term.data());
    std::exit(1);
  }
  return std::string(inJapanese);
}

bool Wide(char32_t point) {
  return (point >= 0x3000 && point <= 0x30FF) || (point >= 0x4E00 && point <= 0x9FFF) ||
         (point >= 0xFF00 && point <= 0xFFEF);
}

// Punctuation that must not begin a line.
bool ClosesLine(char32_t point) {
  for (const char32_t closing : U"、。，．）」』〜ー・：！？") {
    if (point == closing) return true;
  }
  return point == U')' || point == U',' || point == U'.' || point == U':';
}

// Groff breaks lines only at spaces, and Japanese has none: a break point (\:) after each wide
// character lets a Japanese line fill, except after an opening bracket and before punctuation
// that closes a phrase.
std::string Breakable(std::string_view line) {
  std::string roff;
  for (std::size_t at = 0; at < line.size();) {
    std::size_t length = 0;
    const char32_t point = CodePointAt(line, at, length);
    roff += line.substr(at, length);
    at += length;
    const bool opens = point == U'「' || point == U'『' || point == U'（';
    if (Wide(point) && !opens && at < line.size()) {
      std::size_t next = 0;
      if (!ClosesLine(CodePointAt(line, at, next))) roff += "\\:";
    }
  }
  return roff;
}

std::string TermList(const std::vector<Term>& terms) {
  std::string roff;
  for (const Term& term : terms) {
    roff += ".TP\n" + Typeset(term.term) + "\n" + Sentence(term.meaning) + "\n";
  }
  return roff;
}

std::string SynopsisLine(std::string_view program, std::string_view form) {
  return ".B " + Escaped(program) + "\n" + Typeset(form) + "\n";
}

// The eight marked states as a table: twice the basis state plus the qubit of the minus sign.
// tbl warns when a table would cross nroff's page: .ne keeps its ten lines together wherever the
// text before it ends.
std::string MarkedStates() {
  std::string roff = std::string(".ne 12\n.TS\ntab(;);\nc c c c l\nn n n n l.\n\\fImarked\\fR;") +
                     (japanese ? "計算基底の状態;1 番目;2 番目;マイナスの符号"
                               : "basis state;first;second;minus sign on") +
                     "\n_\n";
  const char* const qubits[] = {japanese ? "1 番目の量子ビット" : "the first qubit",
                                japanese ? "2 番目の量子ビット" : "the second qubit"};
  for (int marked = 0; marked < 8; ++marked) {
    const int basis = marked / 2;
    roff += std::to_string(marked) + ";" + std::to_string(basis) + ";" + std::to_string(basis / 2) +
            ";" + std::to_string(basis % 2) + ";" + qubits[marked % 2] + "\n";
  }
  return roff + ".TE\n";
}

// The window's key list, the one its help shows, with what each key does in the page's language.
std::string Keys(const QTranslator* translation) {
  std::vector<Term> keys;
  for (const velmora::KeyUse& use : velmora::KeyList()) {
    const std::string japanese =
        translation != nullptr ? translation->translate("Keys", use.what).toStdString() : "";
    keys.push_back({use.keys, Meaning(use.keys, use.what, japanese)});
  }
  return TermList(keys);
}

struct Page {
  std::string synopsis, options, commands;
};

Page VelmoraPage() {
  Page page;
  std::vector<Term> options;
  for (const velmora::CommandLineOption& option : velmora::CommandLineOptions()) {
    std::string spelled;
    for (const QString& name : option.names) {
      spelled += (spelled.empty() ? "" : ", ") + std::string(name.size() == 1 ? "-" : "--") +
                 name.toStdString();
    }
    if (!option.valueName.isEmpty()) spelled += " " + option.valueName.toStdString();
    options.push_back({spelled, Meaning(spelled, option.description.toStdString(),
                                        option.japanese.toStdString())});
  }
  page.synopsis = SynopsisLine("velmora", "[OPTION]...");
  page.options = TermList(options);
  return page;
}

Page ExportPage() {
  Page page;
  for (const velmora::UsageForm& form : velmora::ExportUsageForms()) {
    if (!page.synopsis.empty()) page.synopsis += ".br\n";
    std::string line(form.line);
    if (!form.continued.empty()) line += " " + std::string(form.continued);
    std::replace(line.begin(), line.end(), '\n', ' ');
    page.synopsis += SynopsisLine("velmora-export", line);
  }
  std::vector<Term> commands, options;
  for (const velmora::UsageTerm& term : velmora::ExportCommands()) {
    commands.push_back({std::string(term.term), Meaning(term.term, term.meaning, term.japanese)});
  }
  for (const velmora::UsageTerm& term : velmora::ExportOptions()) {
    options.push_back({std::string(term.term), Meaning(term.term, term.meaning, term.japanese)});
  }
  page.commands = TermList(commands);
  page.options = TermList(options);
  return page;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && !(argc == 7 && std::string_view(argv[5]) == "ja")) {
    std::fprintf(stderr,
                 "usage: velmora-manpage velmora|velmora-export SOURCE OUT DATE [ja WINDOW.qm]\n");
    return 2;
  }
  japanese = argc == 7;
  QTranslator translation;
  if (japanese && !translation.load(QString::fromLocal8Bit(argv[6]))) {
    std::fprintf(stderr, "velmora-manpage: cannot read the translation %s\n", argv[6]);
    return 1;
  }
  const std::string program = argv[1];
  if (program != "velmora" && program != "velmora-export") {
    std::fprintf(stderr, "velmora-manpage: no manual page for %s\n", argv[1]);
    return 2;
  }
  std::ifstream source(argv[2]);
  if (!source) {
    std::fprintf(stderr, "velmora-manpage: cannot read %s\n", argv[2]);
    return 1;
  }
  const Page page = program == "velmora" ? VelmoraPage() : ExportPage();
  const std::pair<std::string_view, std::string> kBlocks[] = {
      {"@SYNOPSIS@", page.synopsis},
      {"@OPTIONS@", page.options},
      {"@COMMANDS@", page.commands},
      {"@KEYS@", Keys(japanese ? &translation : nullptr)},
      {"@MARKED_STATES@", MarkedStates()}};
  std::string text;
  for (std::string line; std::getline(source, line);) {
    bool replaced = false;
    for (const auto& [marker, block] : kBlocks) {
      if (line == marker) {
        text += block;
        replaced = true;
      }
    }
    if (!replaced) text += line + "\n";
  }
  if (japanese) {
    // Every text line, requests and tables aside.
    std::istringstream lines(text);
    std::string breakable;
    bool table = false;
    bool wideEnd = false;  // the line before is text ending in a wide character
    for (std::string line; std::getline(lines, line);) {
      if (line == ".TS") table = true;
      if (line == ".TE") table = false;
      const bool text = !table && !line.empty() && !line.starts_with(".") && !line.starts_with("'");
      std::size_t length = 0;
      // Two lines of Japanese join without the space that groff puts between lines.
      if (text && wideEnd && Wide(CodePointAt(line, 0, length))) {
        breakable.insert(breakable.size() - 1, "\\c");
      }
      breakable += (text ? Breakable(line) : line) + "\n";
      wideEnd = false;
      if (text) {
        std::size_t at = line.size();
        while (at > 0 && (static_cast<unsigned char>(line[at - 1]) & 0xC0) == 0x80) --at;
        wideEnd = at > 0 && Wide(CodePointAt(line, at - 1, length));
      }
    }
    text = breakable;
  }
  ReplaceAll(text, "@VERSION@", velmora::kVersion);
  ReplaceAll(text, "@DATE@", argv[4]);
  errno = 0;
  std::ofstream out(argv[3]);
  out << text;
  out.close();
  if (!out) {
    // The stream keeps no reason; the system's is in errno when it gave one.
    std::fprintf(stderr, "velmora-manpage: cannot write %s: %s\n", argv[3],
                 errno != 0 ? std::strerror(errno) : "write failed");
    return 1;
  }
  return 0;
}
