// SPDX-License-Identifier: Apache-2.0
// Start-up to the first painted frame and the memory resident after it: Form1 beside a bare
// window of the same size with one button. Warm: again and again in this process. Cold: in a
// new process each time (this program run with --cold-start), timed by that process itself.
#include "bench/StartupBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/FontCheck.h"
#include "app/Form1.h"
#include "bench/BareWindow.h"
#include "bench/FirstFrame.h"
#include "bench/Statistics.h"

namespace velmora::bench {

namespace {

using Clock = std::chrono::steady_clock;

// What the program's main does up to its first frame: the style, then Form1.
void ShowForm1(std::unique_ptr<QWidget>& window) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  auto form = std::make_unique<Form1>();
  Form1& f = *form;
  window = std::move(form);
  ShowUntilPainted(f, {f.Picture1, f.Picture2, f.Picture4, f.Text5->viewport(), f.Command15});
}

void ShowBare(std::unique_ptr<QWidget>& window, const QString& caption) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  auto bare = std::make_unique<BareWindow>(caption);
  BareWindow& b = *bare;
  window = std::move(bare);
  ShowUntilPainted(b, {&b, b.button});
}

void ShowBareCaptions(std::unique_ptr<QWidget>& window) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  auto bare = std::make_unique<BareWindowCaptions>();
  BareWindowCaptions& b = *bare;
  window = std::move(bare);
  ShowUntilPainted(b, {&b, b.buttons[0], b.buttons[1], b.buttons[2], b.buttons[3]});
}

void ShowBareLatin(std::unique_ptr<QWidget>& window) {
  ShowBare(window, QStringLiteral("OK"));
}

void ShowBareJapanese(std::unique_ptr<QWidget>& window) {
  ShowBare(window, QString::fromUtf8("実行"));
}

// And what main does right after the first frame: the check for the captions' font.
void CheckCaptionFont() {
  benchmark::DoNotOptimize(FontFamilyCovering(AllCaptions()));
}

using Show = void (*)(std::unique_ptr<QWidget>&);

struct WindowKind {
  std::string_view name;
  Show show;
  void (*afterFirstFrame)();
};

constexpr WindowKind kWindows[] = {
    {"form1", ShowForm1, CheckCaptionFont},
    {"bare", ShowBareLatin, nullptr},
    {"bare-ja", ShowBareJapanese, nullptr},
    {"bare-captions", ShowBareCaptions, nullptr},
};

const WindowKind* KindOf(std::string_view window) {
  for (const WindowKind& kind : kWindows) {
    if (kind.name == window) return &kind;
  }
  return nullptr;
}

double Nanoseconds(Clock::duration d) {
  return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

void BM_WarmStart(benchmark::State& state, std::string_view window) {
  const Show show = KindOf(window)->show;
  for (auto _ : state) {
    std::unique_ptr<QWidget> shown;
    show(shown);
    state.PauseTiming();
    shown.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_WarmStart, Form1, std::string_view("form1"))
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_WarmStart, BareWindow, std::string_view("bare"))
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_WarmStart, BareWindowJapanese, std::string_view("bare-ja"))
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);

// Each iteration starts this program anew; the time is what the new process measured from
// entering main to its first frame; rss_first_frame_kib is what it had resident then, and
// rss_kib what it had once the start was over (after what main does after the first frame).
void BM_ColdStart(benchmark::State& state, std::string_view window) {
  const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() +
                              " --cold-start=" + std::string(window);
  double residentKib = 0;
  double firstFrameKib = 0;
  double windowNs = 0;
  for (auto _ : state) {
    FILE* child = popen(command.c_str(), "r");
    double sinceMain = 0, sinceWindow = 0, firstKib = 0, kib = 0;
    const bool read = child != nullptr && std::fscanf(child, "%lf %lf %lf %lf", &sinceMain,
                                                      &sinceWindow, &firstKib, &kib) == 4;
    const int status = child != nullptr ? pclose(child) : -1;
    if (!read || status != 0) {
      state.SkipWithError("the cold start-up process failed");
      break;
    }
    state.SetIterationTime(sinceMain * 1e-9);
    residentKib += kib;
    firstFrameKib += firstKib;
    windowNs += sinceWindow;
  }
  const auto runs = static_cast<double>(state.iterations());
  if (runs > 0) {
    state.counters["rss_kib"] = residentKib / runs;
    state.counters["rss_first_frame_kib"] = firstFrameKib / runs;
    state.counters["window_ms"] = windowNs / runs * 1e-6;
  }
}
BENCHMARK_CAPTURE(BM_ColdStart, Form1, std::string_view("form1"))
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_ColdStart, BareWindow, std::string_view("bare"))
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_ColdStart, BareWindowJapanese, std::string_view("bare-ja"))
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_ColdStart, BareWindowCaptions, std::string_view("bare-captions"))
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);

}  // namespace

int ColdStart(std::string_view window, Clock::time_point processStart) {
  const WindowKind* kind = KindOf(window);
  if (kind == nullptr) {
    std::fprintf(stderr,
                 "velmora-bench: --cold-start takes form1, bare, bare-ja or bare-captions\n");
    return 2;
  }
  const Clock::time_point windowStart = Clock::now();
  std::unique_ptr<QWidget> shown;
  kind->show(shown);
  const Clock::time_point painted = Clock::now();
  const long firstFrameKib = ResidentKib();
  if (kind->afterFirstFrame != nullptr) kind->afterFirstFrame();
  QCoreApplication::processEvents();
  std::printf("%.0f %.0f %ld %ld\n", Nanoseconds(painted - processStart),
              Nanoseconds(painted - windowStart), firstFrameKib, ResidentKib());
  return 0;
}

}  // namespace velmora::bench
