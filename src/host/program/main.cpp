/*
 * The olvar program: answers its options, checks its terminal, hands the
 * terminal to the host and runs the system; with --batch, runs it on the
 * scripted host instead. A script (-s) is checked and a record (-w) opened
 * before the terminal is touched; what they meet while the terminal is in
 * use (a bad line, a record that fails, a stop by Ctrl-C) is said once it
 * is restored. Running out of heap stops the program as the run-time does,
 * with runtime error 203.
 */
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

#include "host/program/command_line.h"
#include "host/script/batch_run.h"
#include "host/script/script_header.h"
#include "host/script/script_messages.h"
#include "host/script/script_over.h"
#include "host/script/script_record.h"
#include "host/script/script_source.h"
#include "host/tty/tty_host.h"
#include "host/tty/tty_modes.h"
#include "host/tty/tty_screen.h"
#include "shell/startup.h"

namespace {

// Standard input, output and error that were closed at start, each given
// /dev/null before anything opens a file, so that no file of ours takes
// their numbers (a record written by the listings meant for output).
std::array<bool, 3> FillClosedStandardDescriptors() {
  std::array<bool, 3> closed{};
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    closed[fd] = fcntl(fd, F_GETFD) < 0 && errno == EBADF;
    if (closed[fd] && open("/dev/null", O_RDWR) != fd) {
      _exit(1);  // the lowest free descriptor is this one
    }
  }
  return closed;
}

// The script and the record of an interactive run; false when either fails.
bool PrepareScripts(const ProgramOptions& options) {
  std::string header = RecordHeader(options.run);
  if (!options.keysFile.empty() && !OpenScript(options.keysFile, header)) {
    return false;
  }
  return options.recordFile.empty() || StartRecording(options.recordFile, header);
}

// At exit, after the terminal is restored (registered before it is taken).
void NoteStoppedScript() {
  if (ScriptOverStopped()) {
    std::fprintf(stderr, "olvar: %s: stopped by Ctrl-C; the rest of the script was not played\n",
                 ScriptInputName().c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::array<bool, 3> closed = FillClosedStandardDescriptors();
  ProgramOptions options;
  if (std::optional<int> code = AnswerCommandLine(argc, argv, options)) {
    return *code;
  }
  if (options.batch) {
    if (closed[STDOUT_FILENO]) {
      std::fprintf(stderr, "olvar: standard output is closed\n");
      return 1;
    }
    return RunBatch(options.run, options.keysFile, options.recordFile, options.screen);
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "olvar: standard input and output must be a terminal\n");
    return 1;
  }
  if (!PrepareScripts(options)) {
    return 2;
  }
  std::atexit(NoteStoppedScript);
  if (options.run.ExtendedMode) {
    TtyWantBracketedPaste();
  }
  if (!TtyStart(stdin, stdout)) {
    std::fprintf(stderr, "olvar: cannot use this terminal (TERM=%s)\n",
                 getenv("TERM") ? getenv("TERM") : "");
    return 1;
  }
  KeepMessages(true);
  if (!options.keysFile.empty()) {
    PlayScriptOver(CurrentHostLink(), NextScriptInput, TtyTooSmall);
  }
  int code = 0;
  try {
    code = RunOlvar(options.run);
  } catch (const ScriptFault&) {
    code = 2;
  } catch (const std::bad_alloc&) {
    TtyRestore();
    SayKeptMessages();
    std::fprintf(stderr, "Runtime error 203\n");
    return 203;
  }
  bool recorded = FinishRecording();
  TtyFinish();
  SayKeptMessages();
  return recorded ? code : 1;
}
