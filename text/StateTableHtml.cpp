// SPDX-License-Identifier: Apache-2.0
#include "text/StateTableHtml.h"

#include "sim/StateTable.h"

namespace velmora {

namespace {

std::string Cell(const char* tag, const std::string& text) {
  return std::string("<") + tag + ">" + text + "</" + tag + ">";
}

template <std::size_t Groups>
std::string Html(const Translator& words, const EndSigns<Groups>& signs) {
  std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table border=\"1\">\n<tr>";
  html += Cell("th", words(VELMORA_PHRASE("Handout", "End state")));
  for (std::size_t g = 0; g < Groups; ++g) {
    const std::size_t first = 4 * g + 1;
    html += "<th colspan=\"4\">" +
            Say(words, VELMORA_PHRASE("Handout", "Worlds %1\u2013%2"),
                {std::to_string(first), std::to_string(first + 3)}) +
            "</th>";
  }
  html += Cell("th", words(VELMORA_PHRASE("Handout", "Sum"))) + "</tr>\n";
  for (std::size_t t = 0; t < 4; ++t) {
    // The state as a ket, which no spreadsheet reads as a number (00 and 01 would be 0 and 1);
    // then a cell for each sign, so that a row can be summed.
    html += "<tr>" + Cell("th", "|" + Basis(static_cast<int>(t)) + "\u27e9");
    for (const auto& group : signs[t]) {
      for (Integer sign : group) html += Cell("td", std::to_string(sign));
    }
    html += Cell("td", std::to_string(EndStateSum(signs, t))) + "</tr>\n";
  }
  return html + "</table></body></html>\n";
}

}  // namespace

std::string StateTableHtml(const Translator& words, const CzWorldCodes& czWorldCodes) {
  return Html(words, CzEndBranchSigns(czWorldCodes));
}

std::string StateTableHtml(const Translator& words, const CxWorldCodes& cxWorldCodes) {
  return Html(words, CxEndBranchSigns(cxWorldCodes));
}

}  // namespace velmora
