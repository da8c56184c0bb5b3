// Key scripts in batch runs of the real program (olvar --batch -s FILE,
// standard output to /dev/null, a fresh drive C: per run). The key mix is
// the README walk, docs/examples/walk.keys, without its Alt-P and Alt-X,
// repeated kRepeats times and ended by Alt-X: every command of the walk,
// the save and read of Olvar.Dat and the plot (printing off, so no
// picture files). Measured: microseconds per key of that mix (wall time of
// the whole run over its keys), the time of the walk itself as a script
// (printing on: its listings, Olvar.Dat, PLOT0001.PNG), and the bytes of
// the recorder's output (-w) for that walk; and a long printed listing
// written to a file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/script/script_notation.h"

extern char** environ;

namespace {

constexpr int kRepeats = 20;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Walk() {
  return ReadText(std::string(OLVAR_EXAMPLES) + "/walk.keys");
}

// The walk's lines without the keys that toggle printing and exit.
std::string WalkBody() {
  std::stringstream lines(Walk());
  std::string body;
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find("<A-p>") == std::string::npos && line.find("<A-x>") == std::string::npos) {
      body += line + "\n";
    }
  }
  return body;
}

size_t KeysOf(const std::string& script) {
  std::vector<InputEvent> events;
  ScriptError error;
  if (!ParseScriptText(script, events, error)) {
    std::abort();
  }
  return events.size();
}

// A fresh scratch directory for one run.
std::string ScratchDirectory() {
  char pattern[] = "/tmp/olvar-batch-bench-XXXXXX";
  return mkdtemp(pattern);
}

// Runs olvar with args in directory, standard output to output; answers
// the wall time in seconds.
double RunOlvar(const std::string& directory,
                std::vector<std::string> args,
                const char* output = "/dev/null") {
  std::vector<char*> argv;
  std::string name = "olvar";
  argv.push_back(name.data());
  for (std::string& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC,
                                   0666);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int status = 0;
  if (posix_spawn(&pid, OLVAR_PROGRAM, &actions, nullptr, argv.data(), environ) != 0 ||
      waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::abort();
  }
  posix_spawn_file_actions_destroy(&actions);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

void BM_BatchKeyMix(benchmark::State& state) {
  std::string mix;
  for (int i = 0; i < kRepeats; ++i) {
    mix += WalkBody();
  }
  mix += "<A-x>\n";
  std::string directory = ScratchDirectory();
  WriteText(directory + "/mix.keys", mix);
  size_t keys = KeysOf(mix);
  double seconds = 0;
  for (auto _ : state) {
    seconds += RunOlvar(directory, {"--batch", "-s", "mix.keys"});
  }
  state.counters["keys"] = static_cast<double>(keys);
  state.counters["us_per_key"] = seconds * 1e6 / static_cast<double>(keys * state.iterations());
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_BatchKeyMix)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WalkScript(benchmark::State& state) {
  std::string directory = ScratchDirectory();
  WriteText(directory + "/walk.keys", Walk());
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(directory + "/PLOT0001.PNG");
    state.ResumeTiming();
    seconds += RunOlvar(directory, {"--batch", "-s", "walk.keys"});
  }
  state.counters["keys"] = static_cast<double>(KeysOf(Walk()));
  state.counters["ms_per_walk"] = seconds * 1e3 / static_cast<double>(state.iterations());
  RunOlvar(directory, {"--batch", "-s", "walk.keys", "-w", "record.keys"});
  struct stat record {};
  stat((directory + "/record.keys").c_str(), &record);
  state.counters["record_bytes"] = static_cast<double>(record.st_size);
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_WalkScript)->Unit(benchmark::kMillisecond)->UseRealTime();

// A listing of 32,766 lines printed at once (Look at C with printing on),
// standard output to a file: the cost of its writes.
void BM_PrintedListing(benchmark::State& state) {
  std::string directory = ScratchDirectory();
  std::string terms;
  for (int k = -16383; k <= 16382; ++k) {
    terms += "1 0 " + std::to_string(k) + "\r\n";
  }
  WriteText(directory + "/Olvar.Dat", terms);
  WriteText(directory + "/list.keys", "<A-p><F7><PgDn>l<Space><Space><A-x>\n");
  double seconds = 0;
  for (auto _ : state) {
    seconds +=
        RunOlvar(directory, {"--batch", "-s", "list.keys"}, (directory + "/listing.txt").c_str());
  }
  struct stat listing {};
  stat((directory + "/listing.txt").c_str(), &listing);
  state.counters["listing_bytes"] = static_cast<double>(listing.st_size);
  state.counters["ms_per_run"] = seconds * 1e3 / static_cast<double>(state.iterations());
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_PrintedListing)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
