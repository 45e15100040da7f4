// SPDX-License-Identifier: Apache-2.0
// Writes the starting corpus of the fuzz targets into a folder: the CZ tables and the
// self-test sample for the realignment, the world tables of real runs for the table writers
// and the strip (with every circuit kind and view), every marked state and view for the
// circuits and the small pictures, one of each drawing operation for the SVG writer, and the
// command lines of the exporter's usage.
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim/Circuits.h"
#include "sim/CxCircuit.h"
#include "sim/CzCircuit.h"
#include "sim/StateTable.h"

namespace {

// A seed that cannot be written ends the program with the system's reason: a fuzz run from a
// partial corpus would say nothing of the missing seeds.
void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    std::fprintf(stderr, "write_seeds: cannot make %s: %s\n", file.parent_path().c_str(),
                 error.message().c_str());
    std::exit(1);
  }
  errno = 0;
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  out.close();
  if (!out) {
    std::fprintf(stderr, "write_seeds: cannot write %s: %s\n", file.c_str(),
                 errno != 0 ? std::strerror(errno) : "write failed");
    std::exit(1);
  }
}

template <typename T>
std::string Bytes(const T& value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof(value));
}

// Points of the strip for its hit test, in twips plus 100, for each circuit kind: the four end
// branches of the first world, a gate box, the control dot, an input arrow and a blank.
const std::array<std::uint16_t, 2> kStripPoints[2][8] = {{{5400, 300},
                                                          {5720, 300},
                                                          {6060, 300},
                                                          {6400, 300},
                                                          {800, 480},
                                                          {2880, 540},
                                                          {600, 433},
                                                          {100, 100}},
                                                         {{7400, 300},
                                                          {7720, 300},
                                                          {8060, 300},
                                                          {8400, 300},
                                                          {800, 480},
                                                          {3880, 540},
                                                          {600, 433},
                                                          {100, 100}}};

// One of each operation, as svg_fuzz reads them: an operation byte, then its values.
std::string SvgDrawing() {
  const auto op = [](std::uint8_t kind, std::vector<double> values, std::string colour) {
    std::string bytes(1, static_cast<char>(kind));
    for (double value : values) bytes += Bytes(value);
    return bytes + colour;
  };
  const std::string blue("\0\0\xc8", 3);
  const std::string black("\0\0\0", 3);
  return Bytes(std::uint16_t{9135}) + Bytes(std::uint16_t{6975}) + "\xff\xff\xff" + op(0, {}, "") +
         op(1, {100, 200.5, 300, 1e-3}, blue) + op(2, {50, 60, 10, 20}, black) +
         op(3, {0, 0, 735, 1215}, blue) + op(5, {}, std::string(4, '\0')) +
         op(4, {500, 500, 33}, black) + op(5, {}, Bytes(std::int32_t{1})) +
         op(4, {1.5, 2.25, 0}, blue);
}

// Command lines of the usage, and some that it refuses; arguments end at zero bytes.
const std::vector<std::vector<std::string>> kCommandLines = {
    {"table", "--circuit", "cz", "--marked", "0"},
    {"worlds", "--marked", "7", "--circuit", "cx"},
    {"picture", "strip", "--circuit", "cx", "--marked", "3", "--view", "15", "--format", "png",
     "--scale", "2.5", "--output", "strip.png"},
    {"picture", "view", "--circuit", "cz", "--marked", "1", "--view", "3", "--format", "svg",
     "--output", "-"},
    {"picture", "marked", "--output", "m.svg", "--format", "svg", "--view", "0", "--marked", "6",
     "--circuit", "cz", "--scale", "0.25"},
    {"--help"},
    {"table", "--version"},
    {"table", "--circuit", "\x1b]2;title\a", "--marked", "0"},
    {"picture", "strip", "--circuit", "cz", "--marked", "0", "--view", "4"},
    {"worlds", "--circuit", "cz", "--marked", "1", "--marked", "2"},
};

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
      const Integer view = static_cast<Integer>(marked % CircuitOf(kind).views);
      const std::string head = Bytes(kind) + Bytes(view) + Bytes(static_cast<Integer>(2 * marked));
      Write(folder / "world_strip_fuzz" / (name + "_kind_" + std::to_string(kind)),
            head + Bytes(cz) + Bytes(cx) + Bytes(kStripPoints[kind][marked]));
    }
  }
  for (Integer i = 0; i < 16; ++i) {
    const std::string name = "view_" + std::to_string(i);
    const auto marked = static_cast<Integer>(i % 8);
    Write(folder / "pictures_fuzz" / name, Bytes(marked) + Bytes(i));
    // A marked state, then a world's input codes and branches for one step of each circuit.
    const std::string codes = {static_cast<char>(1 + i % 4), static_cast<char>(1 + i / 4),
                               static_cast<char>(i % 4)};
    Write(folder / "circuit_fuzz" / name,
          Bytes(marked) + codes + Bytes(static_cast<Integer>(i / 4)) +
              std::string{static_cast<char>(i % 2), static_cast<char>(i / 8)});
  }
  Write(folder / "svg_fuzz" / "each_operation", SvgDrawing());
  for (std::size_t i = 0; i < kCommandLines.size(); ++i) {
    std::string bytes;
    for (const std::string& argument : kCommandLines[i]) {
      if (!bytes.empty()) bytes += '\0';
      bytes += argument;
    }
    Write(folder / "export_arguments_fuzz" / ("command_line_" + std::to_string(i)), bytes);
  }
  return 0;
}
