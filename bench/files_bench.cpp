// F5 from the first key to the closed file for a 100-term polynomial on the
// scripted host, in both layouts, and appended to a 4 MB file; the file's
// size is reported as a counter.
// F7 of long files: every order from -32768 to 32767 ascending; 12.8 MB of
// one high order repeated; 12.8 MB of every order, descending, repeated.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/polynomial.h"
#include "host/script/script_host.h"
#include "pc/dos/dos_file.h"
#include "shell/command_table.h"
#include "shell/file_commands.h"
#include "shell/workspace.h"
#include "tui/screen.h"

namespace {

void FillC(Workspace& workspace, int terms) {
  PolyFree(workspace.C);
  PolyInit(workspace.C);
  for (int k = 0; k < terms; ++k) {
    PolyAddTerm(workspace.C, MakeComplex(1.25L * (k + 1), -0.5L * k),
                static_cast<int16_t>(k - terms / 2));
  }
}

// Runs command with keys each iteration on one workspace, in a scratch
// drive C:; prepare fills both first; the file's size is the counter file_bytes.
template <typename Prepare>
void TimeFileCommand(benchmark::State& state,
                     CommandFunction command,
                     const std::vector<PcKey>& keys,
                     Prepare prepare) {
  char pattern[] = "/tmp/olvar-files-bench-XXXXXX";
  const std::string directory = mkdtemp(pattern);
  DosSetStartDirectory(directory);
  Workspace workspace;
  SetDefaultDataPath(workspace);
  prepare(workspace, directory + "/Olvar.Dat");
  for (auto _ : state) {
    workspace.LastSavePath.clear();  // every save creates the file anew
    ScriptReset();
    ScriptPushKeys(keys);
    InitScreen();
    try {
      command(workspace);
    } catch (const ScriptEnded&) {
      state.SkipWithError("the command asked for more keys");
      break;
    }
  }
  state.counters["file_bytes"] =
      static_cast<double>(std::filesystem::file_size(directory + "/Olvar.Dat"));
  std::filesystem::remove_all(directory);
}

void SaveHundredTerms(benchmark::State& state, PcKey answer) {
  std::vector<PcKey> keys = {answer};
  keys.insert(keys.end(), 4, kEnterKey);
  TimeFileCommand(state, SavePolynomialCommand, keys,
                  [](Workspace& workspace, const std::string&) { FillC(workspace, 100); });
}

void BM_SaveFixedLayout(benchmark::State& state) {
  SaveHundredTerms(state, kEnterKey);
}
BENCHMARK(BM_SaveFixedLayout)->Unit(benchmark::kMicrosecond);

void BM_SaveExponentLayout(benchmark::State& state) {
  SaveHundredTerms(state, {'n', 0});
}
BENCHMARK(BM_SaveExponentLayout)->Unit(benchmark::kMicrosecond);

// The file at path holding bytes, on the disk.
void WriteSynced(const std::string& path, const std::string& bytes) {
  const int handle = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (handle < 0 ||
      write(handle, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      fsync(handle) != 0) {
    std::abort();
  }
  close(handle);
}

// F5 to the path of the last save: the 100 terms appended to a file of 4 MB,
// which is put back to its 4 MB, synced, before each save (untimed).
void BM_AppendToFourMegabytes(benchmark::State& state) {
  constexpr size_t kFileBytes = 4u << 20;
  std::vector<PcKey> keys = {kEnterKey};
  keys.insert(keys.end(), 4, kEnterKey);
  char pattern[] = "/tmp/olvar-files-bench-XXXXXX";
  const std::string directory = mkdtemp(pattern);
  const std::string path = directory + "/Olvar.Dat";
  DosSetStartDirectory(directory);
  Workspace workspace;
  SetDefaultDataPath(workspace);
  FillC(workspace, 100);
  std::string old;
  while (old.size() < kFileBytes) {
    old += "        1.00000000          0.00000000  " + std::to_string(old.size() % 32768) + "\r\n";
  }
  for (auto _ : state) {
    state.PauseTiming();
    WriteSynced(path, old);
    workspace.LastSavePath = workspace.DataPath;
    ScriptReset();
    ScriptPushKeys(keys);
    InitScreen();
    state.ResumeTiming();
    try {
      SavePolynomialCommand(workspace);
    } catch (const ScriptEnded&) {
      state.SkipWithError("the command asked for more keys");
      break;
    }
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_AppendToFourMegabytes)->Unit(benchmark::kMillisecond);
// F5 of a C with a term at every one of the 65,536 orders.
void BM_SaveEveryOrder(benchmark::State& state) {
  std::vector<PcKey> keys = {kEnterKey};
  keys.insert(keys.end(), 4, kEnterKey);
  TimeFileCommand(state, SavePolynomialCommand, keys,
                  [](Workspace& workspace, const std::string&) { FillC(workspace, 65536); });
}
BENCHMARK(BM_SaveEveryOrder)->Unit(benchmark::kMillisecond);

// F7 (read into C, then listed) of the file of `lines` lines, order(i) for line i.
template <typename Order>
void ReadFile(benchmark::State& state, int lines, Order order) {
  TimeFileCommand(state, ReadPolynomialCommand, std::vector<PcKey>(4, kEnterKey),
                  [lines, order](Workspace&, const std::string& path) {
                    std::ofstream file(path, std::ios::binary);
                    for (int i = 0; i < lines; ++i) {
                      file << "        1.00000000          0.00000000  " << order(i) << "\r\n";
                    }
                  });
}

void BM_ReadEveryOrderAscending(benchmark::State& state) {
  ReadFile(state, 65536, [](int i) { return i - 32768; });
}
BENCHMARK(BM_ReadEveryOrderAscending)->Unit(benchmark::kMillisecond);

void BM_ReadOneHighOrderRepeated(benchmark::State& state) {
  ReadFile(state, 278261, [](int) { return 32767; });
}
BENCHMARK(BM_ReadOneHighOrderRepeated)->Unit(benchmark::kMillisecond);

void BM_ReadEveryOrderDescendingRepeated(benchmark::State& state) {
  ReadFile(state, 278261, [](int i) { return 32767 - i % 65536; });
}
BENCHMARK(BM_ReadEveryOrderDescendingRepeated)->Unit(benchmark::kMillisecond);

}  // namespace
