// SPDX-License-Identifier: Apache-2.0
#include "tools/ExportUsage.h"

#include <algorithm>

#include "Version.h"
#include "text/TerminalText.h"

namespace velmora {

namespace {

// Holds the export program's command-line help as constant tables and lays it out as wrapped text
// in English or Japanese. UsageText writes each form after the program's name, then has
// AppendTerms set the commands and the options in two columns. ExportUsage builds the text in both
// languages once and hands out views of it, while the span functions expose the same tables for
// other writers. Nothing here parses arguments, so an edit to a table changes only what is told
// about the command line.
constexpr UsageForm kForms[] = {
    {"table --circuit cz|cx --marked N", {}},
    {"worlds --circuit cz|cx --marked N", {}},
    {"picture strip|marked|view --circuit cz|cx --marked N --view V|all",
     "--format svg|png [--scale S] [--label [--language ja|en]] [--trim]\n"
     "--output FILE|-"},
    {"handout --circuit cz|cx --marked N --output FILE|-",
     "[--paper a4|letter] [--language ja|en]\n"
     "[--views LIST] [--strips-per-page 2|4] [--worksheet]"},
    {"stages --circuit cz|cx --marked N [--output FILE|-] [--format csv|text]", {}},
    {"-h|--help", {}},
    {"--version", {}},
};

// Entries print in this order. The longest term, 7 characters, puts the meanings at column 11 and
// leaves them 68. English meanings must stay ASCII, because the wrapping counts bytes as columns.
constexpr UsageTerm kCommands[] = {
    {"table", "the sign table as the window shows it after a run",
     "実行のあとにウィンドウが示すとおりの符号の表"},
    {"worlds", "the world table as CSV: world,stage,first,second,sign",
     "世界の表を CSV で: world,stage,first,second,sign"},
    {"picture",
     "a picture as the window draws it: the world strip (strip), the marked-state arrows "
     "(marked) or the view arrows (view)",
     "ウィンドウが描くとおりの図: 世界の図 (strip)、印を付けた状態の矢印 "
     "(marked)、表示中の組の矢印 "
     "(view)"},
    {"handout",
     "the whole run as a PDF handout: page one the circuit, the marked state, the sign table "
     "with each end state's sum, amplitude and probability, the amplitudes stage by stage, and "
     "how to read the arrows; then every view's strip, labelled, two to a page",
     "実行全体を PDF の配布資料に: 1 "
     "ページ目に回路、印を付けた状態、各終状態の和・振幅・確率を添えた符号の表、"
     "矢印の読み方。続いて各表示の世界の図を、ラベル付きで 1 ページに 2 つずつ"},
    {"stages",
     "the amplitudes stage by stage, from the paths: for every stage before the final Hadamard "
     "pair and the end, each basis state's paths, their signs' sum, its amplitude and its "
     "probability",
     "経路から求めた段階ごとの振幅: 最後の 2 つのアダマールゲートより前の各段階と終わりについて、"
     "計算基底の状態ごとの経路の数、符号の和、振幅、確率"},
};

// The longest term, "--format svg|png|csv|text" with 25 characters, puts every meaning at column
// 29, so a longer one would narrow them all. Adjacent literals join with nothing between them, so
// an English piece needs its own space at the seam. As an example of --marked, 5 is twice basis
// state 2 plus 1, the minus sign being on the second qubit.
constexpr UsageTerm kOptions[] = {
    {"--circuit cz|cx",
     "the circuit: cz builds the diffusion around a controlled-Z gate (16 worlds), cx around a "
     "controlled-NOT gate (64 worlds)",
     "回路: cz は拡散を制御 Z ゲートを中心に組み (16 世界)、cx は制御 NOT ゲートを中心に組む (64 "
     "世界)"},
    {"--marked N",
     "the marked state, 0 to 7: twice the marked basis state (0 to 3) plus the qubit that "
     "carries the minus sign (0 the first, 1 the second)",
     "印を付けた状態、0 から 7: 印を付けた計算基底の状態 (0 から 3) の 2 "
     "倍に、マイナスの符号を持つ量子ビット "
     "(0 は 1 番目、1 は 2 番目) を足した数"},
    {"--view V|all",
     "the group of four worlds on view, 0 to 3 for cz, 0 to 15 for cx; the marked picture does "
     "not need it. all writes every view of the strip or view picture, each to the file that "
     "--output names with {view} replaced by the view's number, such as 'strip-{view}.svg'",
     "表示する 4 つの世界の組、cz では 0 から 3、cx では 0 から 15。marked の図には要らない。all "
     "なら "
     "strip または view の図のすべての表示を、--output の名前の {view} "
     "を表示の番号に置き換えた"
     "ファイル ('strip-{view}.svg' など) にそれぞれ書く"},
    {"--format svg|png|csv|text",
     "the picture's format: svg, one element per drawing operation in twips, or png, pixels "
     "drawn by the window's renderer; for stages, csv (default) or text, a table to read with "
     "exact amplitudes",
     "図の形式: svg (描画操作 1 つにつき要素 1 つ、単位はトゥイップ) または png "
     "(ウィンドウの描画系が描くピクセル)。stages では csv (既定) または text "
     "(振幅を厳密な値で示す、読むための表)"},
    {"--scale S", "the size of a png picture, 0.25 to 8 (default 1)",
     "png の図の大きさ、0.25 から 8 (既定は 1)"},
    {"--label",
     "a caption line under the picture naming the circuit, the marked state and the worlds on "
     "view, in the language --language names (default: the desktop's, as for the handout)",
     "回路、印を付けた状態、表示中の世界を示す説明の行を図の下に付ける。言語は --language "
     "の言語 (既定は配布資料と同じくデスクトップの言語)"},
    {"--trim",
     "the picture's drawn part only: the box's empty right and bottom left out, as for a slide",
     "図の描かれた部分だけ: スライド用に、枠の右と下の空いた部分を除く"},
    {"--output FILE|-",
     "the file to write the picture, handout or stages to, or - for standard output (the "
     "default of stages); a file is replaced whole or not at all",
     "図、配布資料または stages の出力を書き出すファイル、標準出力なら - (stages の既定)。"
     "ファイルは丸ごと置き換わるか、まったく変わらないかのどちらか"},
    {"--paper a4|letter",
     "the handout's paper (default: the locale's, from LC_ALL, LC_PAPER or LANG: letter in the "
     "United States, Canada and the other countries that use it, else a4)",
     "配布資料の用紙 (既定はロケールから。LC_ALL、LC_PAPER または LANG "
     "により、アメリカ合衆国、カナダなど "
     "letter を使う国では letter、それ以外では a4)"},
    {"--language ja|en",
     "the handout's language, Japanese or English (default: the desktop's, Japanese or else "
     "English); with --label, the caption line's, in the same way",
     "配布資料の言語、日本語または英語 (既定はデスクトップの言語: "
     "日本語、それ以外なら英語)。--label "
     "では説明の行の言語も同じく決める"},
    {"--views LIST",
     "the views whose strips the handout holds, counted as --view counts them: views and ranges "
     "joined by commas, such as 0-3,8 (default: every view)",
     "配布資料に世界の図を載せる表示。--view と同じ数え方で、表示の番号と範囲をコンマでつなぐ "
     "(0-3,8 "
     "など。既定はすべての表示)"},
    {"--strips-per-page 2|4", "how many strips a page of the handout holds (default 2)",
     "配布資料の 1 ページに載せる世界の図の数 (既定は 2)"},
    {"--worksheet",
     "a worksheet: the handout with the sign table's signs, the sums and the stage table's "
     "amplitudes left as boxes to fill in, each strip on a page of its own with one world's end "
     "arrows left out, then the whole handout as the answer key",
     "ワークシート: 符号の表の符号、和、段階ごとの振幅を書き込む枠にし、各世界の図を 1 "
     "ページに 1 つずつ、1 つの世界の終端の矢印を省いて載せ、続けて配布資料全体を解答として付ける"},
    {"-h, --help", "show this help and exit", "このヘルプを表示して終了する"},
    {"--version", "show the version and exit", "バージョンを表示して終了する"},
};

// The trailing space is part of the value: it parts the name from a form or the version, and it
// counts in the indent of continued forms.
constexpr std::string_view kProgram = "velmora-export ";
// The limit for a whole line, with the term column included.
constexpr std::size_t kWidth = 79;

// Terms in a column, their meanings beside them, wrapped at kWidth.
void AppendTerms(std::string& text, std::string_view heading, std::span<const UsageTerm> terms,
                 Language language) {
  std::size_t column = 0;
  for (const UsageTerm& term : terms) column = std::max(column, term.term.size());
  // Two columns for the indent before a term and at least two between the longest term and its
  // meaning. The subtraction kWidth - column below is unsigned, so a term must not exceed 75
  // characters.
  column += 4;
  text += heading;
  text += language == Language::Japanese ? "：\n" : ":\n";
  for (const UsageTerm& term : terms) {
    if (language == Language::Japanese) {
      // Japanese has no spaces to break at: broken between its characters, by columns.
      std::string line = "  " + std::string(term.term);
      for (const std::string& part : WrapForTerminal(term.japanese, kWidth - column)) {
        // Only the ASCII term or padding is ever in line here, so its byte count equals its
        // columns. The Japanese part is added on output and never measured by size().
        line.resize(std::max(line.size(), column), ' ');
        text += line + part + "\n";
        // Emptied so that the term stands on the first line only; later parts get padding alone.
        line.clear();
      }
      continue;
    }
    std::string line = "  " + std::string(term.term);
    std::string_view rest = term.meaning;
    while (!rest.empty()) {
      // Cannot cut the term, since column exceeds the indented term by at least two.
      line.resize(column, ' ');
      std::size_t take = rest.size();
      // Breaks at the last space that keeps the line within kWidth. With column 29, a space at
      // index 50 still qualifies: the 50 characters before it end at 79 and the space itself is
      // dropped. The 48 characters of --scale's meaning fit without a break. If no space is found,
      // rfind gives npos and min puts all the rest on one line.
      if (column + take > kWidth) take = std::min(rest.size(), rest.rfind(' ', kWidth - column));
      line += rest.substr(0, take);
      text += line + "\n";
      line.clear();
      // Skips the space broken at. On the last piece take + 1 passes the end, and remove_prefix
      // must not be given more than the size, hence the min.
      rest.remove_prefix(std::min(rest.size(), take + 1));
    }
  }
}

std::string UsageText(Language language) {
  const bool japanese = language == Language::Japanese;
  std::string text = japanese ? "使い方：\n" : "Usage:\n";
  for (const UsageForm& form : kForms) {
    text += "  " + std::string(kProgram) + std::string(form.line) + "\n";
    // Continued on as many lines as it breaks into.
    for (std::string_view rest = form.continued; !rest.empty();) {
      // Without a further line feed find gives npos, which min turns into the end of the text.
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      // 2 + 15 spaces, so that a continuation starts under the form's first word after the
      // program's name.
      text += std::string(2 + kProgram.size(), ' ') + std::string(rest.substr(0, end)) + "\n";
      rest.remove_prefix(std::min(rest.size(), end + 1));
    }
  }
  text += "\n";
  // Each call measures its own table, so commands and options have different columns, 11 and 29.
  AppendTerms(text, japanese ? "コマンド" : "Commands", kCommands, language);
  text += "\n";
  AppendTerms(text, japanese ? "オプション" : "Options", kOptions, language);
  return text;
}

}  // namespace

// The spans refer to constant arrays of static storage, so callers may keep them for the whole
// run.
std::span<const UsageForm> ExportUsageForms() {
  return kForms;
}
std::span<const UsageTerm> ExportCommands() {
  return kCommands;
}
std::span<const UsageTerm> ExportOptions() {
  return kOptions;
}

std::string_view ExportUsage(Language language) {
  // Both texts are built on the first call, whichever language it asks for, and then kept. The
  // returned view therefore stays valid after the call, which a view of a local string would not.
  static const std::string english = UsageText(Language::English);
  static const std::string japanese = UsageText(Language::Japanese);
  // Any language other than Japanese gets the English text.
  return language == Language::Japanese ? japanese : english;
}

std::string ExportVersion() {
  return std::string(kProgram) + kVersion + "\n";
}

}  // namespace velmora
