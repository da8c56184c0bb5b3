// Menu keys through the real terminal host: the olvar program runs on a
// pseudo-terminal of 80 x 25 (xterm-256color) while 2,000 keys (Down, Up,
// Esc) go to its main menu, one at a time, each after the program has
// answered the previous one. Reported per key: CPU time of the program
// (user + system, the cost of a start and an Alt-X without keys taken
// off) and bytes it wrote to the terminal; where strace is installed, its
// system calls and its write() calls to the terminal (strace -f -y over
// 200 keys, less a run without keys). The program is the one built here,
// or $OLVAR_BENCH_PROGRAM to compare another build.
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr int kKeys = 2000;
constexpr int kTracedKeys = 200;
constexpr const char* kDown = "\033OB";
constexpr const char* kUp = "\033OA";
constexpr const char* kEsc = "\033";
constexpr const char* kStrace = "/usr/bin/strace";

struct Run {
  double cpuSeconds = 0;
  long bytesForKeys = 0;
  long systemCalls = 0;     // when traced, for the whole run
  long terminalWrites = 0;  // write() calls to the terminal, when traced
};

const char* Program() {
  const char* other = std::getenv("OLVAR_BENCH_PROGRAM");
  return other != nullptr && other[0] != 0 ? other : OLVAR_PROGRAM;
}

// Reads what the program writes until it has been quiet for quietMs.
long Drain(int master, int quietMs) {
  long total = 0;
  char buffer[65536];
  pollfd watch{master, POLLIN, 0};
  while (poll(&watch, 1, quietMs) > 0) {
    ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) {
      break;
    }
    total += got;
  }
  return total;
}

const char* KeyOf(int i) {
  static const char* const kCycle[10] = {kDown, kDown, kDown, kDown, kUp,
                                         kUp,   kDown, kUp,   kUp,   kEsc};
  return kCycle[i % 10];
}

// Counts the system calls of a trace of strace -f -y, and the writes among
// them to the terminal (a pseudo-terminal, named by -y).
void CountTrace(const std::string& trace, Run& run) {
  std::ifstream file(trace);
  for (std::string line; std::getline(file, line);) {
    bool call = line.find("+++") == std::string::npos && line.find("---") == std::string::npos &&
                line.find("resumed>") == std::string::npos;
    run.systemCalls += call;
    run.terminalWrites += call && line.find(" write(") != std::string::npos &&
                          line.find("</dev/pts/") != std::string::npos;
  }
}

Run RunProgram(int keys, bool traced) {
  winsize size{25, 80, 0, 0};
  int master = -1;
  std::string trace = "/tmp/menu_keys_bench." + std::to_string(getpid()) + ".strace";
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    setenv("TERM", "xterm-256color", 1);
    if (traced) {
      execl(kStrace, "strace", "-f", "-y", "-o", trace.c_str(), Program(),
            static_cast<char*>(nullptr));
    } else {
      execl(Program(), "olvar", static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  Run run;
  Drain(master, traced ? 1000 : 300);  // the start-up screen and the menu
  for (int i = 0; i < keys; ++i) {
    const char* key = KeyOf(i);
    if (write(master, key, strlen(key)) < 0) {
      break;
    }
    // A lone Esc is known only after the escape delay of the program.
    run.bytesForKeys += Drain(master, key == kEsc ? 60 : 8);
  }
  if (write(master, "\033x", 2) < 0) {
    return run;
  }
  Drain(master, 100);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  close(master);
  run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  if (traced) {
    CountTrace(trace, run);
    std::remove(trace.c_str());
  }
  return run;
}

void BM_MenuKeysThroughTerminal(benchmark::State& state) {
  Run base, keys, tracedBase, traced;
  bool canTrace = access(kStrace, X_OK) == 0;
  for (auto _ : state) {
    base = RunProgram(0, false);
    keys = RunProgram(kKeys, false);
    if (canTrace) {
      tracedBase = RunProgram(0, true);
      traced = RunProgram(kTracedKeys, true);
    }
  }
  state.counters["cpu_us_per_key"] = (keys.cpuSeconds - base.cpuSeconds) / kKeys * 1e6;
  state.counters["bytes_per_key"] = static_cast<double>(keys.bytesForKeys) / kKeys;
  if (canTrace) {
    state.counters["syscalls_per_key"] =
        static_cast<double>(traced.systemCalls - tracedBase.systemCalls) / kTracedKeys;
    state.counters["writes_per_key"] =
        static_cast<double>(traced.terminalWrites - tracedBase.terminalWrites) / kTracedKeys;
  }
  state.counters["cpu_ms_start_exit"] = base.cpuSeconds * 1e3;
}

BENCHMARK(BM_MenuKeysThroughTerminal)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
