/*
 * The olvar program: checks its arguments and its terminal, hands the
 * terminal to the host and runs the system. Running out of heap stops the
 * program as the run-time does, with runtime error 203.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "host/tty_host.h"
#include "shell/startup.h"

namespace {

constexpr const char* kVersionLine =
    "Olvar Application Program Version 1.1 (polynomial calculator)";

int AnswerArgument(const char* argument) {
  if (std::strcmp(argument, "--help") == 0) {
    std::printf("Usage: olvar [--help | --version]\n%s\n",
                "Keyboard-driven calculator for polynomials with complex "
                "coefficients, on an 80x25 text screen.");
    return 0;
  }
  if (std::strcmp(argument, "--version") == 0) {
    std::printf("%s\n", kVersionLine);
    return 0;
  }
  std::fprintf(stderr, "olvar: unknown argument '%s'\nUsage: olvar [--help | --version]\n",
               argument);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    return AnswerArgument(argv[1]);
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
