// SPDX-License-Identifier: Apache-2.0
// Writes a manual page from its source in packaging/man: the prose is the source's, the synopsis
// and the options come from the tables that --help is written from, so the two cannot drift.
//   velmora-manpage velmora|velmora-export SOURCE.1.in OUT.1 DATE
// The source's lines @SYNOPSIS@, @OPTIONS@, @COMMANDS@ and @MARKED_STATES@ are replaced; @VERSION@
// and @DATE@ anywhere.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Version.h"
#include "app/CommandLine.h"
#include "tools/ExportUsage.h"

namespace {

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

// A meaning as a sentence: capital first letter, full stop at the end.
std::string Sentence(std::string_view meaning) {
  std::string text(meaning);
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (!text.empty() && text.back() != '.') text += '.';
  return Escaped(text);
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
std::string MarkedStates() {
  std::string roff =
      ".TS\ntab(;);\nc c c c l\nn n n n l.\n\\fImarked\\fR;basis state;first;second;minus sign on\n"
      "_\n";
  for (int marked = 0; marked < 8; ++marked) {
    const int basis = marked / 2;
    roff += std::to_string(marked) + ";" + std::to_string(basis) + ";" + std::to_string(basis / 2) +
            ";" + std::to_string(basis % 2) + ";" +
            (marked % 2 == 0 ? "the first qubit" : "the second qubit") + "\n";
  }
  return roff + ".TE\n";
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
    options.push_back({spelled, option.description.toStdString()});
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
    page.synopsis += SynopsisLine("velmora-export", line);
  }
  std::vector<Term> commands, options;
  for (const velmora::UsageTerm& term : velmora::ExportCommands()) {
    commands.push_back({std::string(term.term), std::string(term.meaning)});
  }
  for (const velmora::UsageTerm& term : velmora::ExportOptions()) {
    options.push_back({std::string(term.term), std::string(term.meaning)});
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
  if (argc != 5) {
    std::fprintf(stderr, "usage: velmora-manpage velmora|velmora-export SOURCE OUT DATE\n");
    return 2;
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
  const std::pair<std::string_view, std::string> kBlocks[] = {{"@SYNOPSIS@", page.synopsis},
                                                              {"@OPTIONS@", page.options},
                                                              {"@COMMANDS@", page.commands},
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
