/*
 * The olvar program: answers its options, checks its terminal, hands the
 * terminal to the host and runs the system; with --batch, runs it on the
 * scripted host instead. A script (-s) is checked and a record (-w) opened
 * before the terminal is touched. Running out of heap stops the program as
 * the run-time does, with runtime error 203.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

#include "host/batch_run.h"
#include "host/command_line.h"
#include "host/script_over.h"
#include "host/script_record.h"
#include "host/script_source.h"
#include "host/tty_host.h"
#include "shell/startup.h"

namespace {

// The script and the record of an interactive run; false when either fails.
bool PrepareScripts(const RunOptions& options) {
  std::string header = RecordHeader(options);
  if (!options.keysFile.empty() && !OpenScript(options.keysFile, header)) {
    return false;
  }
  return options.recordFile.empty() || StartRecording(options.recordFile, header);
}

}  // namespace

int main(int argc, char** argv) {
  RunOptions options;
  if (std::optional<int> code = AnswerCommandLine(argc, argv, options)) {
    return *code;
  }
  if (options.batch) {
    return RunBatch(options);
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "olvar: standard input and output must be a terminal\n");
    return 1;
  }
  if (!PrepareScripts(options)) {
    return 2;
  }
  if (!TtyStart(stdin, stdout)) {
    std::fprintf(stderr, "olvar: cannot use this terminal (TERM=%s)\n",
                 getenv("TERM") ? getenv("TERM") : "");
    return 1;
  }
  if (!options.keysFile.empty()) {
    PlayScriptOver(CurrentHostLink(), NextScriptInput);
  }
  int code = 0;
  try {
    code = RunOlvar(options.threads);
  } catch (const std::bad_alloc&) {
    TtyRestore();
    std::fprintf(stderr, "Runtime error 203\n");
    return 203;
  }
  FinishRecording();
  TtyFinish();
  return code;
}
