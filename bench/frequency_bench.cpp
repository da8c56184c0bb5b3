// One frequency response of C at 500 samples on the s-plane, for C of
// degree 11 and 100 (real coefficients from a fixed seed): planned over the
// automatic range (the root finder, at a limit of the degree, then the
// samples and the half-power points), over a range given (the samples and
// the half-power points, and the roots for the marks), the samples and the
// half-power points alone, and the drawing on the graphics screen.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/frequency_response.h"
#include "engine/polynomial.h"
#include "engine/stop_check.h"
#include "host/script/script_host.h"
#include "pc/graphics.h"
#include "plot/frequency_graph.h"
#include "plot/frequency_plot.h"

namespace {

Polynomial RandomPolynomial(int degree) {
  std::mt19937 random(1234);
  std::uniform_real_distribution<double> coefficient(-1, 1);
  Polynomial p;
  PolyInit(p);
  for (int k = 0; k <= degree; ++k) {
    PolyAddTerm(p, {coefficient(random), 0}, static_cast<int16_t>(k));
  }
  return p;
}

FrequencyRequest RequestFor(const Polynomial& c, bool automatic) {
  return {.h = {&c, nullptr},
          .name = "C",
          .path = FrequencyPath::SPlane,
          .automatic = automatic,
          .low = 0.01L,
          .high = 100,
          .maxDegree = PolyMaxAbsOrder(c)};
}

void BM_PlanResponse(benchmark::State& state, bool automatic) {
  StopCheck never;
  Polynomial c = RandomPolynomial(static_cast<int>(state.range(0)));
  FrequencyRequest request = RequestFor(c, automatic);
  size_t crossings = 0;
  for (auto _ : state) {
    FrequencyPicture picture = PlanFrequencyPicture(request, never);
    crossings = picture.halfPower.frequencies.size();
    benchmark::DoNotOptimize(picture.samples.data());
  }
  state.counters["half_power_points"] = static_cast<double>(crossings);
}
BENCHMARK_CAPTURE(BM_PlanResponse, automatic_range, true)
    ->ArgName("degree")
    ->Arg(11)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlanResponse, given_range, false)
    ->ArgName("degree")
    ->Arg(11)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

void BM_SampleResponse(benchmark::State& state) {
  StopCheck never;
  Polynomial c = RandomPolynomial(static_cast<int>(state.range(0)));
  TransferFunction h{&c, nullptr};
  for (auto _ : state) {
    std::vector<ResponseValue> samples =
        SampleResponse(h, FrequencyPath::SPlane, 0.01L, 100, never);
    benchmark::DoNotOptimize(HalfPowerPoints(h, FrequencyPath::SPlane, samples));
  }
}
BENCHMARK(BM_SampleResponse)->ArgName("degree")->Arg(11)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_DrawResponse(benchmark::State& state) {
  StopCheck never;
  Polynomial c = RandomPolynomial(static_cast<int>(state.range(0)));
  FrequencyPicture picture = PlanFrequencyPicture(RequestFor(c, false), never);
  ScriptReset();
  int driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
  for (auto _ : state) {
    DrawFrequencyScreen(picture);
  }
  CloseGraph();
}
BENCHMARK(BM_DrawResponse)->ArgName("degree")->Arg(11)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
