/*
 * A terminal for tests and benchmarks: a pseudo-terminal whose far side
 * runs a program (the real olvar) or is handed to this process's own
 * terminal host. A thread reads everything written to the terminal, noting
 * when each piece arrived, and answers the start-up query as told: the
 * device attributes, kitty's graphics query, or silence.
 */
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using PtyClock = std::chrono::steady_clock;

struct PtyAnswers {
  bool silent = false;                      // answer nothing at all
  std::string attributes = "\x1b[?62;22c";  // the device attributes' answer
  bool kitty = false;                       // answer kitty's graphics query OK
  int delayMs = 0;                          // before answering
  bool synchronizedOutput = false;          // answer DECRQM of mode 2026 as known
};

struct PtySize {
  int columns = 80, rows = 25;
  int cellWidth = 10, cellHeight = 20;  // pixels
};

class PtyTerminal {
 public:
  PtyTerminal(PtySize size, PtyAnswers answers);
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // Runs program with its arguments on the far side with TERM and the given
  // variables set (TMUX and STY removed); the time it was started.
  PtyClock::time_point Run(const std::string& program,
                           const std::string& term,
                           const std::vector<std::pair<std::string, std::string>>& env = {},
                           const std::vector<std::string>& arguments = {});
  // The far side for this process's own use (a file descriptor it owns).
  int FarSide() const { return far_; }
  // The program's process id (-1 when none runs).
  pid_t Pid() const { return child_; }

  void Send(const std::string& bytes);
  void Resize(PtySize size);

  // Waits until text has been written at or after byte from; the index
  // just after it, or std::string::npos after timeoutMs.
  size_t WaitFor(const std::string& text, size_t from = 0, int timeoutMs = 10000);
  // Waits until nothing has been written for quietMs.
  void WaitQuiet(int quietMs);
  std::string Output();
  size_t OutputSize();
  // When byte index of the output arrived.
  PtyClock::time_point ArrivalOf(size_t index);
  // Waits for the program to end; its exit code (-1 when killed or lost).
  int WaitExit(int timeoutMs = 10000);

 private:
  void ReadLoop();

  int master_ = -1, far_ = -1;
  pid_t child_ = -1;
  PtyAnswers answers_;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string output_;
  std::vector<std::pair<size_t, PtyClock::time_point>> arrivals_;  // end index, time
  bool answered_ = false;
  bool done_ = false;
};
