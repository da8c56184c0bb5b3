// A 1,000-term polynomial on the scripted host: SavePolynomial to a new
// file and ReadPolynomial back (both with their screen listings), and the
// listing alone. The file's size is reported as a counter.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/polynomial.h"
#include "engine/stop_check.h"
#include "host/script/script_host.h"
#include "pc/dos/dos_file.h"
#include "present/display.h"
#include "present/files.h"
#include "tui/screen.h"

namespace {

constexpr int kTerms = 1000;

// The orders run from -500 to 499, so half of the terms have negative powers. The real parts go
// from 1.25 / 7 to 1250 / 7, so no coefficient is zero.
Polynomial ThousandTerms() {
  Polynomial p;
  PolyInit(p);
  for (int k = 0; k < kTerms; ++k) {
    PolyAddTerm(p, MakeComplex(1.25L * (k + 1) / 7, -0.5L * k),
                static_cast<int16_t>(k - kTerms / 2));
  }
  return p;
}

std::string ScratchDirectory() {
  // mkdtemp replaces the X characters in place, so the pattern has to be a writable array.
  char pattern[] = "/tmp/olvar-present-bench-XXXXXX";
  std::string directory = mkdtemp(pattern);
  DosSetStartDirectory(directory);
  ScriptReset();
  InitScreen();
  return directory;
}

void BM_SaveAndReadBack1000Terms(benchmark::State& state) {
  OutputSettings output;
  const std::string directory = ScratchDirectory();
  const uint8_t width = static_cast<uint8_t>(state.range(0));
  // Argument 18 passes width 18 with DecimalPlaces; argument 0 passes zero for both.
  const uint8_t decimals = width == 0 ? 0 : DecimalPlaces;
  Polynomial p = ThousandTerms();
  Polynomial back;
  PolyInit(back);
  StopCheck never;
  for (auto _ : state) {
    DosFile file;
    DosRewrite(file, "C:\\Olvar.Dat");
    SavePolynomial(output, p, width, decimals, file);
    DosClose(file);
    DosReset(file, "C:\\Olvar.Dat");
    // The result is dropped: only DosIoResult after the second close decides whether the run is
    // reported as failed.
    static_cast<void>(ReadPolynomial(output, back, file, never));
    DosClose(file);
    if (DosIoResult() != 0) {
      state.SkipWithError("file error");
      break;
    }
  }
  // Measures the file left by the last iteration, through its host path, so this must come before
  // remove_all.
  state.counters["file_bytes"] =
      static_cast<double>(std::filesystem::file_size(directory + "/Olvar.Dat"));
  PolyFree(p);
  PolyFree(back);
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_SaveAndReadBack1000Terms)->Arg(18)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_Display1000Terms(benchmark::State& state) {
  OutputSettings output;
  const std::string directory = ScratchDirectory();
  Polynomial p = ThousandTerms();
  output.PrintingOn = state.range(0) != 0;
  for (auto _ : state) {
    // Each listing starts from the same cursor position, wherever the previous one ended.
    MoveCursor(1, 1);
    DisplayPolynomial(output, p, false);
  }
  PolyFree(p);
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_Display1000Terms)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
