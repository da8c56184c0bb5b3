/*
 * The olvar program: answers its options, checks its terminal, hands the
 * terminal to the host and runs the system. Running out of heap stops the
 * program as the run-time does, with runtime error 203.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

#include "host/command_line.h"
#include "host/tty_host.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  if (std::optional<int> code = AnswerCommandLine(argc, argv)) {
    return *code;
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "olvar: standard input and output must be a terminal\n");
    return 1;
  }
  if (!TtyStart(stdin, stdout)) {
    std::fprintf(stderr, "olvar: cannot use this terminal (TERM=%s)\n",
                 getenv("TERM") ? getenv("TERM") : "");
    return 1;
  }
  int code = 0;
  try {
    code = RunOlvar();
  } catch (const std::bad_alloc&) {
    TtyRestore();
    std::fprintf(stderr, "Runtime error 203\n");
    return 203;
  }
  TtyFinish();
  return code;
}
