// A 640 x 480 plot shown on a pseudo-terminal by the terminal host: the time
// from the second point's last Enter (PlotPolynomial is called) until the
// picture's last byte has been written, in braille symbols and in sixels,
// with the picture's size in bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/polynomial.h"
#include "host/tty_graphics.h"
#include "host/tty_host.h"
#include "host/tty_screen.h"
#include "plot/sampling.h"

namespace {

int Master = -1;
std::atomic<long> BytesRead{0};

// The terminal side: 80 x 25 cells of 10 x 20 pixels, drained by a thread.
bool OpenTerminal() {
  if (Master >= 0) {
    return true;
  }
  Master = posix_openpt(O_RDWR | O_NOCTTY);
  if (Master < 0 || grantpt(Master) != 0 || unlockpt(Master) != 0) {
    return false;
  }
  int slave = open(ptsname(Master), O_RDWR | O_NOCTTY);
  winsize size{25, 80, 800, 500};
  ioctl(slave, TIOCSWINSZ, &size);
  std::thread([] {
    char buffer[65536];
    for (ssize_t n; (n = read(Master, buffer, sizeof buffer)) > 0;) {
      BytesRead += n;
    }
  }).detach();
  setenv("TERM", "xterm-256color", 1);
  unsetenv("TMUX");  // the pseudo-terminal is the program's own, behind no multiplexer
  unsetenv("STY");
  FILE* file = fdopen(slave, "r+");
  if (file == nullptr || !TtyStart(file, file)) {
    return false;
  }
  TtyGraphicsAttach(slave);
  return true;
}

Polynomial Cubic() {
  Polynomial p;
  PolyInit(p);
  PolyAddTerm(p, {1, 0}, 0);
  PolyAddTerm(p, {-2, 0}, 1);
  PolyAddTerm(p, {1, 0.5L}, 3);
  return p;
}

void PlotOnTerminal(benchmark::State& state, const char* termProgram, TtyPictureKind kind) {
  if (!OpenTerminal()) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  if (termProgram != nullptr) {
    setenv("TERM_PROGRAM", termProgram, 1);
  } else {
    unsetenv("TERM_PROGRAM");
  }
  Polynomial p = Cubic();
  long before = BytesRead;
  for (auto _ : state) {
    (void)write(Master, " ", 1);  // the key that ends the view
    auto start = std::chrono::steady_clock::now();
    PlotPolynomial(p, {-2, -1}, {2, 1.5L}, MagnitudePlot, false);
    state.SetIterationTime(std::chrono::duration<double>(TtyLastPictureTime() - start).count());
    TtyPresent();  // back to the text page, as the next wait would do
  }
  PolyFree(p);
  if (TtyLastPictureKind() != kind) {
    state.SkipWithError("the terminal was not taken for the expected kind");
  }
  state.counters["picture_bytes"] = static_cast<double>(TtyLastPictureBytes());
  state.counters["pty_bytes_per_plot"] =
      benchmark::Counter(static_cast<double>(BytesRead - before) / state.iterations());
}

void BM_PlotSymbols(benchmark::State& state) {
  PlotOnTerminal(state, nullptr, TtyPictureKind::Symbols);
}
void BM_PlotSixels(benchmark::State& state) {
  PlotOnTerminal(state, "WezTerm", TtyPictureKind::Sixels);
}

// The 501 evaluations alone, for comparison.
void BM_Sample501(benchmark::State& state) {
  Polynomial p = Cubic();
  for (auto _ : state) {
    FreePlot(PlotSamples(p, {-2, -1}, {2, 1.5L}, MagnitudePlot));
  }
  PolyFree(p);
}

BENCHMARK(BM_Sample501)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlotSymbols)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotSixels)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
