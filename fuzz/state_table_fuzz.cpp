// SPDX-License-Identifier: Apache-2.0
// The two table writers on arbitrary world tables (every code 0..255), and the realignment
// of the CZ table that follows in a run.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "RealignChecks.h"
#include "WorldTables.h"
#include "sim/Circuits.h"
#include "sim/StateTable.h"

namespace velmora::fuzz {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Every line holds the signs of the end branches t of all worlds, grouped by four, and their
// sum: signs two blanks apart, groups and the sum `separator` apart.
template <typename WorldCodes>
void CheckTable(const std::string& text, const WorldCodes& worlds, std::size_t firstEndStage,
                const std::string& separator) {
  const std::vector<std::string> lines = Lines(text);
  Require(lines.size() == 4, "four lines joined by CR LF, none after the last");
  for (std::size_t t = 0; t < 4; ++t) {
    std::string expected;
    int total = 0;
    for (std::size_t w = 0; w < worlds.size(); ++w) {
      const auto& codes = worlds[w][firstEndStage + t];
      const int sign = SignOfCode(codes[0]) * SignOfCode(codes[1]);
      total += sign;
      if (w > 0) expected += w % 4 == 0 ? separator : "  ";
      expected += std::to_string(sign);
    }
    expected += separator + std::to_string(total);
    Require(lines[t] == expected, "each line is its end branches' signs and their sum");
  }
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  CzWorldCodes cz{};
  CxWorldCodes cx{};
  fuzz::FillWorldTable(data, size, cz);
  fuzz::FillWorldTable(data, size, cx);

  const std::string czText = WriteCzStateTable(cz);
  fuzz::CheckTable(czText, cz, kCzCircuit.firstEndStage, "     ");
  fuzz::RealignAndCheck(czText);
  fuzz::CheckTable(WriteCxStateTable(cx), cx, kCxCircuit.firstEndStage, "   ");
  return 0;
}
