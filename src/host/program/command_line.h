/*
 * The program's options: -h/--help and -V/--version answer and end the
 * program; -s/--keys, -w/--record, --batch and --screen choose how it runs;
 * -d/--max-degree N raises the run's root limit (pc/max_degree.h);
 * -x/--extended adds the More Functions menu (F2);
 * --threads N caps the threads of long products;
 * anything else given on the command line is a usage error.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

// The option of the extended mode, as the recorder's header names it.
inline constexpr char ExtendedOption[] = "--extended";

struct RunOptions {
  std::string keysFile;    // -s: played first ("-": standard input)
  std::string recordFile;  // -w: the session's input appended there
  bool batch = false;      // no terminal; the printer on standard output
  bool screen = false;     // a batch run writes its last page at the end
  bool extended = false;   // -x: the extended mode, F2 More Functions
  int threads = 0;         // --threads: at most this many (0: all the machine's)
  // The options that change results, as given ("--name value"), for the
  // recorder's header.
  std::vector<std::string> resultOptions;
};

// Reads the command line into options. Answers the exit code when the
// options end the program (help or version shown: 0; a usage error,
// reported on stderr: 2), or nothing when the program should start.
std::optional<int> AnswerCommandLine(int argc, char** argv, RunOptions& options);

// The first line of a record: "# olvar VERSION" and the options that change
// results.
std::string RecordHeader(const RunOptions& options);
