// F5 from the first key to the closed file for a 100-term polynomial on the
// scripted host, in both layouts; the file's size is reported as a counter.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/polynomial.h"
#include "host/script_host.h"
#include "pc/dos_file.h"
#include "shell/commands.h"
#include "shell/file_commands.h"
#include "shell/registers.h"
#include "tui/screen.h"

namespace {

void FillC(int terms) {
  PolyFree(C);
  PolyInit(C);
  for (int k = 0; k < terms; ++k) {
    PolyAddTerm(C, MakeComplex(1.25L * (k + 1), -0.5L * k), static_cast<int16_t>(k - terms / 2));
  }
}

void SaveHundredTerms(benchmark::State& state, PcKey answer) {
  char pattern[] = "/tmp/olvar-files-bench-XXXXXX";
  const std::string directory = mkdtemp(pattern);
  DosSetStartDirectory(directory);
  SetDefaultDataPath();
  FillC(100);
  std::vector<PcKey> keys = {answer};
  keys.insert(keys.end(), 4, kEnterKey);
  for (auto _ : state) {
    LastSavePath.clear();  // every save creates the file anew
    ScriptReset();
    ScriptPushKeys(keys);
    InitScreen();
    try {
      SavePolynomialCommand();
    } catch (const ScriptEnded&) {
      state.SkipWithError("the save asked for more keys");
      break;
    }
  }
  state.counters["file_bytes"] =
      static_cast<double>(std::filesystem::file_size(directory + "/Olvar.Dat"));
  PolyFree(C);
  std::filesystem::remove_all(directory);
}

void BM_SaveFixedLayout(benchmark::State& state) {
  SaveHundredTerms(state, kEnterKey);
}
BENCHMARK(BM_SaveFixedLayout)->Unit(benchmark::kMicrosecond);

void BM_SaveExponentLayout(benchmark::State& state) {
  SaveHundredTerms(state, {'n', 0});
}
BENCHMARK(BM_SaveExponentLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
