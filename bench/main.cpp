// SPDX-License-Identifier: Apache-2.0
// velmora-bench: the benchmarks of Velmora, on Qt's offscreen platform.
//   velmora-bench [--scale=N] [benchmark options]   N is the device pixel ratio (QT_SCALE_FACTOR)
//   velmora-bench --first-run=CZ|CX   one first run in a new process (used by the benchmarks)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>
#include <string_view>
#include <vector>

#include "bench/ExecuteBench.h"

int main(int argc, char** argv) {
  std::vector<char*> rest = {argv[0]};
  std::string_view firstRun;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--scale=")) {
      qputenv("QT_SCALE_FACTOR", QByteArray(argv[i] + 8));
    } else if (arg.starts_with("--first-run=")) {
      firstRun = arg.substr(12);
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  if (!firstRun.empty()) return velmora::bench::FirstRun(firstRun);

  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  int benchArgc = static_cast<int>(rest.size());
  rest.push_back(nullptr);
  benchmark::Initialize(&benchArgc, rest.data());
  if (benchmark::ReportUnrecognizedArguments(benchArgc, rest.data())) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
