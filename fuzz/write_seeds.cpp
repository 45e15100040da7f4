// SPDX-License-Identifier: Apache-2.0
// Writes the starting corpus of the fuzz targets into a folder: the CZ tables and the
// self-test sample for the realignment, the world tables of real runs for the table writers
// and the strip (with every circuit kind and view).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/StateTable.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

template <typename T>
std::string Bytes(const T& value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof(value));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velmora;
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_seeds FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  Write(folder / "realign_fuzz" / "self_test", "1 -1  1 1 -1  -1 18\r\n");
  for (Integer marked = 0; marked < 8; ++marked) {
    const CzWorldCodes cz = CzWorldsFor(marked);
    const CxWorldCodes cx = CxWorldsFor(marked);
    const std::string name = "marked_" + std::to_string(marked);
    Write(folder / "realign_fuzz" / name, WriteCzStateTable(cz));
    Write(folder / "state_table_fuzz" / name, Bytes(cz) + Bytes(cx));
    for (Byte kind = 0; kind < 2; ++kind) {
      const Integer view = static_cast<Integer>(marked % (kind == 0 ? 4 : 16));
      const std::string head = Bytes(kind) + Bytes(view) + Bytes(static_cast<Integer>(2 * marked));
      Write(folder / "world_strip_fuzz" / (name + "_kind_" + std::to_string(kind)),
            head + Bytes(cz) + Bytes(cx));
    }
  }
  return 0;
}
