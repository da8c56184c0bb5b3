/*
 * The program's options: -h/--help and -V/--version answer and end the
 * program; -s/--keys, -w/--record, --batch and --screen choose how it runs;
 * -d/--max-degree N raises the run's root limit, -x/--extended adds the
 * More Functions menu (F2) and --threads N caps the threads of long
 * products: these reach the system (RunOptions, shell/run_options.h);
 * anything else given on the command line is a usage error.
 */
#pragma once

#include <optional>
#include <string>

#include "shell/run_options.h"

struct ProgramOptions {
  RunOptions run;          // -d, -x, --threads: what the system is given
  std::string keysFile;    // -s: played first ("-": standard input)
  std::string recordFile;  // -w: the session's input appended there
  bool batch = false;      // no terminal; the printer on standard output
  bool screen = false;     // a batch run writes its last page at the end
};

// Reads the command line into options. Answers the exit code when the
// options end the program (help or version shown: 0; a usage error,
// reported on stderr: 2), or nothing when the program should start.
std::optional<int> AnswerCommandLine(int argc, char** argv, ProgramOptions& options);
