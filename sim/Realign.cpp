#include "sim/Realign.h"

namespace velmora {

RealignResult RealignStateTable(std::string_view text) {
  return {static_cast<int>(text.size()), 0, std::string(text)};
}
TokenizerSelfTest RunTokenizerSelfTest() { return {}; }

}  // namespace velmora
