// A plot through the real program on a pseudo-terminal, for each way the
// terminal can show it (braille symbols, sixels, kitty graphics, chosen by
// the terminal's answer to the start-up query) and three window sizes (80 x 25,
// 80 x 24 and 200 x 60 cells of 8 x 16 pixels). C = x^2 - 1 is entered and plotted
// as a Z-plane plot from -2 to 2 with fixed labels. Measured: the time from
// the last Enter of the plot dialog until the picture's last byte arrived,
// the bytes written for it, and the cells it covers (symbols: the cells
// written, symbols and texts; pixels: the picture's columns x rows). The
// same for the extended mode's frequency response of the Butterworth
// low-pass (-x, F2, Frequency Response) at 80 x 25 and 80 x 24.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "plot_session.h"
#include "pty_terminal.h"
#include "terminal_output.h"

namespace {

enum class Kind { Symbols, Sixels, Kitty };

PtyAnswers AnswersFor(Kind kind) {
  PtyAnswers answers;
  answers.attributes = kind == Kind::Sixels ? "\x1b[?63;1;2;4;6;9;15;22c" : "\x1b[?62;22c";
  answers.kitty = kind == Kind::Kitty;
  return answers;
}

struct PlotRun {
  double seconds = 0;
  size_t bytes = 0;
  int cells = 0;
};

int CellsOf(Kind kind, const std::string& picture, PtySize size) {
  if (kind == Kind::Kitty) {
    KittyPicture kitty = DecodeKitty(picture);
    return kitty.columns * kitty.rows;
  }
  int width = 0, height = 0;
  if (kind == Kind::Sixels) {
    return SixelSize(picture, 0, width, height)
               ? ((width + size.cellWidth - 1) / size.cellWidth) *
                     ((height + size.cellHeight - 1) / size.cellHeight)
               : 0;
  }
  ScreenModel screen(size.columns, size.rows);
  screen.Feed(picture);
  return screen.CellsWritten();
}

PlotRun PlotOnce(Kind kind, PtySize size, bool frequencyResponse = false) {
  PtyTerminal terminal(size, AnswersFor(kind));
  terminal.Run(OLVAR_PROGRAM, "xterm-256color", {},
               frequencyResponse ? std::vector<std::string>{"-x"} : std::vector<std::string>{});
  terminal.WaitQuiet(300);
  PlotStart start =
      frequencyResponse ? TypeButterworthResponse(terminal) : TypePlotOfXSquaredMinusOne(terminal);
  terminal.WaitQuiet(250);
  std::string output = terminal.Output();
  PlotRun run;
  run.seconds =
      std::chrono::duration<double>(terminal.ArrivalOf(output.size() - 1) - start.lastEnter)
          .count();
  run.bytes = output.size() - start.outputBefore;
  run.cells = CellsOf(kind, output.substr(start.outputBefore), size);
  terminal.Send(" ");
  terminal.WaitQuiet(100);
  terminal.Send("\x1bx");
  terminal.WaitExit();
  return run;
}

void BM_Plot(benchmark::State& state, Kind kind, int columns, int rows, bool frequency = false) {
  PtySize size{columns, rows, 8, 16};
  PlotRun run;
  for (auto _ : state) {
    run = PlotOnce(kind, size, frequency);
    state.SetIterationTime(run.seconds);
  }
  state.counters["bytes"] = static_cast<double>(run.bytes);
  state.counters["cells"] = run.cells;
}

BENCHMARK_CAPTURE(BM_Plot, symbols_80x25, Kind::Symbols, 80, 25)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plot, symbols_80x24, Kind::Symbols, 80, 24)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plot, symbols_200x60, Kind::Symbols, 200, 60)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plot, sixels_80x25, Kind::Sixels, 80, 25)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plot, sixels_80x24, Kind::Sixels, 80, 24)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plot, sixels_200x60, Kind::Sixels, 200, 60)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plot, kitty_80x25, Kind::Kitty, 80, 25)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plot, kitty_80x24, Kind::Kitty, 80, 24)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plot, kitty_200x60, Kind::Kitty, 200, 60)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_Plot, frequency_symbols_80x25, Kind::Symbols, 80, 25, true)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plot, frequency_symbols_80x24, Kind::Symbols, 80, 24, true)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plot, frequency_sixels_80x25, Kind::Sixels, 80, 25, true)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plot, frequency_sixels_80x24, Kind::Sixels, 80, 24, true)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plot, frequency_kitty_80x25, Kind::Kitty, 80, 25, true)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plot, frequency_kitty_80x24, Kind::Kitty, 80, 24, true)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
