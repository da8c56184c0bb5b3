// Printing a graph as a picture: the time PrintGraphicsScreen takes for one
// PLOTnnnn.PNG (encoding, writing beside the name, fsync, rename) and its
// size in bytes, for each plot kind; the encoding alone for comparison, and
// for the frequency response of the Butterworth low-pass.
// Drive C: is a fresh directory below $TMPDIR (else /tmp).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/polynomial.h"
#include "engine/stop_check.h"
#include "host/script/script_host.h"
#include "pc/dos/dos_file.h"
#include "pc/graphics.h"
#include "pc/graphics_printer.h"
#include "pc/png_writer.h"
#include "plot/frequency_graph.h"
#include "plot/frequency_plot.h"
#include "plot/sampling.h"

namespace {

struct PlotRequest {
  int kind;
  Complex from, to;
};

// The three kinds for x^3 + 2j x - 1: magnitude and phase along a slanted
// interval, the Z-plane along the real axis.
PlotRequest RequestFor(int kind) {
  if (kind == ZPlanePlot) {
    return {kind, {-2, 0}, {2, 0}};
  }
  return {kind, {-1, -1}, {1, 1.5L}};
}

// Draws the plot on the scripted host; the framebuffer keeps it afterwards.
bool DrawPlotOf(int kind) {
  OutputSettings output;
  Polynomial p;
  PolyInit(p);
  PolyAddTerm(p, {-1, 0}, 0);
  PolyAddTerm(p, {0, 2}, 1);
  PolyAddTerm(p, {1, 0}, 3);
  ScriptReset();
  ScriptPushKey({' ', 0});
  PlotRequest request = RequestFor(kind);
  bool drawn = true;
  try {
    PlotPolynomial(output, p, request.from, request.to, request.kind, true);
  } catch (const ScriptEnded&) {
    drawn = false;
  }
  PolyFree(p);
  return drawn && ScriptKeysLeft() == 0;
}

std::string ScratchDrive() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/olvar-picture-XXXXXX";
  return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

void BM_PrintPicture(benchmark::State& state) {
  const std::string drive = ScratchDrive();
  if (drive.empty() || !DrawPlotOf(static_cast<int>(state.range(0)))) {
    state.SkipWithError("no drive or no plot");
    return;
  }
  DosSetStartDirectory(drive);
  const std::string picture = drive + "/" + PictureFileName(1);
  double bytes = 0;
  for (auto _ : state) {
    if (!PrintGraphicsScreen()) {
      state.SkipWithError("the picture was not written");
      break;
    }
    state.PauseTiming();
    bytes = static_cast<double>(std::filesystem::file_size(picture));
    std::filesystem::remove(picture);  // the next print takes number 1 again
    state.ResumeTiming();
  }
  state.counters["file_bytes"] = bytes;
  std::filesystem::remove_all(drive);
}
BENCHMARK(BM_PrintPicture)
    ->ArgName("kind")
    ->Arg(MagnitudePlot)
    ->Arg(PhasePlot)
    ->Arg(ZPlanePlot)
    ->Unit(benchmark::kMillisecond);

void BM_EncodePicture(benchmark::State& state) {
  if (!DrawPlotOf(static_cast<int>(state.range(0)))) {
    state.SkipWithError("no plot");
    return;
  }
  std::string bytes;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EncodeGraphicsPng(bytes));
  }
  state.counters["png_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_EncodePicture)
    ->ArgName("kind")
    ->Arg(MagnitudePlot)
    ->Arg(PhasePlot)
    ->Arg(ZPlanePlot)
    ->Unit(benchmark::kMillisecond);

// The Butterworth low-pass 1 / B(s) over its automatic range, drawn on the
// framebuffer without waiting for a key.
void DrawButterworthResponse() {
  StopCheck never;
  Polynomial one, b;
  PolyInit(one);
  PolyInit(b);
  PolyAddTerm(one, {1, 0}, 0);
  for (auto [c, k] : {std::pair{1.0L, 0}, {2.6131259L, 1}, {3.4142136L, 2}, {2.6131259L, 3}}) {
    PolyAddTerm(b, {c, 0}, static_cast<int16_t>(k));
  }
  PolyAddTerm(b, {1, 0}, 4);
  ScriptReset();
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  FrequencyRequest request;
  request.h = {&one, &b};
  DrawFrequencyScreen(PlanFrequencyPicture(request, never));
}

void BM_EncodeFrequencyPicture(benchmark::State& state) {
  DrawButterworthResponse();
  std::string bytes;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EncodeGraphicsPng(bytes));
  }
  state.counters["png_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_EncodeFrequencyPicture)->Unit(benchmark::kMillisecond);

}  // namespace
