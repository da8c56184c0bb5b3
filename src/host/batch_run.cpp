/*
 * The batch run. The printer's code page 437 lines reach standard output
 * as UTF-8, each line ended by a plain line end. A standard output whose
 * reader has gone ends the run at once, as a filter's end: quietly, by
 * SIGPIPE; one that cannot be written (a full disk) ends it with its error
 * on standard error and code 1.
 */
#include "host/batch_run.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>

#include "host/script_host.h"
#include "host/script_record.h"
#include "host/script_source.h"
#include "host/tty_restore.h"
#include "host/tty_screen.h"
#include "pc/code_page_437.h"
#include "pc/printer.h"
#include "shell/command_loop.h"
#include "shell/startup.h"
#include "tui/menu.h"

namespace {

constexpr int kRanOutElsewhere = 3;

constexpr int kOutputFailed = 1;

[[noreturn]] void EndOnFailedOutput(int error) {
  if (error == EPIPE) {
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    _exit(128 + SIGPIPE);
  }
  FinishRecording();
  std::fprintf(stderr, "olvar: standard output: %s\n", std::strerror(error));
  _exit(kOutputFailed);
}

void WriteOut(const std::string& text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
    EndOnFailedOutput(errno);
  }
}

// The printer's text (UTF-8, as LPT1.PRN gets it) with plain line ends.
bool PrintToStandardOutput(std::string_view bytes) {
  std::string text = PrinterOutputText(bytes);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      out += text[i];
    }
  }
  WriteOut(out);
  return true;
}

// The shown text page without its trailing blank rows.
std::string LastPage() {
  std::string page = TtyPageText();
  while (page.size() >= 2 && page.ends_with("\n\n")) {
    page.pop_back();
  }
  return page == "\n" ? "" : page;
}

int RunSystem(int threads) {
  try {
    RunOlvar(threads);
    return 0;
  } catch (const ScriptEnded&) {
    return OpenMenu() == MainMenu ? 0 : kRanOutElsewhere;
  } catch (const ScriptExit& exit) {
    if (!exit.message.empty()) {
      WriteOut(Cp437ToUtf8(exit.message) + "\n");
    }
    return exit.code;
  }
}

}  // namespace

int RunBatch(const RunOptions& options) {
  std::signal(SIGPIPE, SIG_DFL);
  TtyGuardSignals();
  std::string header = RecordHeader(options);
  if (!OpenScript(options.keysFile.empty() ? "-" : options.keysFile, header)) {
    return 2;
  }
  ScriptReset();
  ScriptHandOverOnWait(true);
  ScriptSetSource(NextScriptInput);
  PrinterSetSink(PrintToStandardOutput);
  if (!options.recordFile.empty() && !StartRecording(options.recordFile, header)) {
    return 2;
  }
  int code = 0;
  try {
    code = RunSystem(options.threads);
  } catch (const std::bad_alloc&) {
    std::fflush(stdout);
    std::fprintf(stderr, "Runtime error 203\n");
    return 203;
  }
  FinishRecording();
  if (options.screen) {
    WriteOut(LastPage());
  }
  if (code == kRanOutElsewhere) {
    std::fflush(stdout);
    std::string page = LastPage();
    std::fwrite(page.data(), 1, page.size(), stderr);
  }
  if (std::fflush(stdout) != 0) {
    EndOnFailedOutput(errno);
  }
  return code;
}
