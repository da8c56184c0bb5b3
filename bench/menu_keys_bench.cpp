// Menu keys through the real terminal host: the olvar program runs on a
// pseudo-terminal of 80 x 25 (xterm-256color) while 2,000 keys (Down, Up,
// Esc) go to its main menu, one at a time, each after the program has
// answered the previous one. Reported per key: CPU time of the program
// (user + system, the cost of a start and an Alt-X without keys taken
// off) and bytes it wrote to the terminal.
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include <benchmark/benchmark.h>

namespace {

constexpr int kKeys = 2000;
constexpr const char* kDown = "\033OB";
constexpr const char* kUp = "\033OA";
constexpr const char* kEsc = "\033";

struct Run {
  double cpuSeconds = 0;
  long bytesForKeys = 0;
};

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

Run RunProgram(int keys) {
  winsize size{25, 80, 0, 0};
  int master = -1;
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    setenv("TERM", "xterm-256color", 1);
    execl(OLVAR_PROGRAM, "olvar", static_cast<char*>(nullptr));
    _exit(127);
  }
  Run run;
  Drain(master, 300);  // the start-up screen and the menu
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
  return run;
}

void BM_MenuKeysThroughTerminal(benchmark::State& state) {
  Run base, keys;
  for (auto _ : state) {
    base = RunProgram(0);
    keys = RunProgram(kKeys);
  }
  state.counters["cpu_us_per_key"] = (keys.cpuSeconds - base.cpuSeconds) / kKeys * 1e6;
  state.counters["bytes_per_key"] = static_cast<double>(keys.bytesForKeys) / kKeys;
  state.counters["cpu_ms_start_exit"] = base.cpuSeconds * 1e3;
}

BENCHMARK(BM_MenuKeysThroughTerminal)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
