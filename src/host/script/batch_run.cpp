/*
 * The batch run. The printer's code page 437 lines reach standard output
 * as UTF-8, each line ended by a plain line end. A standard output whose
 * reader has gone ends the run at once, as a filter's end: quietly, by
 * SIGPIPE; one that cannot be written (a full disk) ends it with its error
 * on standard error and code 1. The boxes the system shows go to standard
 * error as well, since no one sees the screen.
 */
#include "host/script/batch_run.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>

#include "host/page_text.h"
#include "host/script/batch_exit.h"
#include "host/script/batch_output.h"
#include "host/script/script_header.h"
#include "host/script/script_host.h"
#include "host/script/script_record.h"
#include "host/script/script_source.h"
#include "host/signals.h"
#include "pc/code_page_437.h"
#include "pc/host_link.h"
#include "pc/message_tap.h"
#include "pc/printer.h"
#include "shell/command_loop.h"
#include "shell/startup.h"
#include "tui/menu.h"

namespace {

constexpr char kInterrupted[] = "Operation Interrupted";

// What the run met, and the host it runs on.
struct BatchState {
  BatchFacts facts;
  // The script's <Break> inputs whose "Operation Interrupted" has been shown.
  int breaksAnswered = 0;
  // The scripted host, with standard output's whole lines written at each wait.
  HostLink script{};
};
BatchState State;

[[noreturn]] void EndOnFailedOutput(int error) {
  if (error == EPIPE) {
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    _exit(128 + SIGPIPE);
  }
  FinishRecording();
  std::fprintf(stderr, "olvar: standard output: %s\n", std::strerror(error));
  State.facts.outputFailed = true;
  _exit(BatchExitCode(State.facts));
}

void WriteOut(const std::string& text) {
  if (!BatchOutWrite(text)) {
    EndOnFailedOutput(errno);
  }
}

void FlushLines() {
  if (!BatchOutFlushLines()) {
    EndOnFailedOutput(errno);
  }
}

void FlushAll() {
  if (!BatchOutFlushAll()) {
    EndOnFailedOutput(errno);
  }
}

// Before a bad line of standard input ends the run: all that was printed.
void FlushBeforeReport() {
  BatchOutFlushAll();
}

void PollKeys(int timeoutMs) {
  FlushLines();
  State.script.pollKeys(timeoutMs);
}

void Sleep(unsigned ms) {
  FlushLines();
  State.script.sleepFor(ms);
}

void LinkFlushingHost() {
  State.script = CurrentHostLink();
  HostLink link = State.script;
  link.pollKeys = PollKeys;
  link.sleepFor = Sleep;
  SetHostLink(link);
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
  std::string page = PageText();
  while (page.size() >= 2 && page.ends_with("\n\n")) {
    page.pop_back();
  }
  return page == "\n" ? "" : page;
}

// Every box also goes to standard error, at the script line of the last
// key read. A box that waits for a key counts against a clean run, unless
// it answers a <Break> of the script.
void ReportBox(MessageKind kind, const std::string& text) {
  FlushLines();
  const char* name = ScriptInputName().c_str();
  std::string said = Cp437ToUtf8(text);
  if (ScriptHandedLine() > 0) {
    std::fprintf(stderr, "olvar: %s:%d: %s\n", name, ScriptHandedLine(), said.c_str());
  } else {
    std::fprintf(stderr, "olvar: %s: %s\n", name, said.c_str());
  }
  if (kind == MessageKind::Box && text == kInterrupted &&
      ScriptBreaksHanded() > State.breaksAnswered) {
    State.breaksAnswered = ScriptBreaksHanded();
    return;
  }
  if (kind == MessageKind::Box) {
    State.facts.boxShown = true;
  }
}

// The exit code of a leave (HostExit), or none when the run ends as usual.
int RunSystem(const RunOptions& options) {
  try {
    RunOlvar(options);
  } catch (const ScriptEnded&) {
    State.facts.ranOutElsewhere = OpenMenu() != MainMenu;
  } catch (const ScriptFault&) {
    State.facts.badScript = true;
  } catch (const ScriptExit& exit) {
    if (!exit.message.empty()) {
      WriteOut(Cp437ToUtf8(exit.message) + "\n");
    }
    return exit.code;
  }
  return 0;
}

}  // namespace

int RunBatch(const RunOptions& options,
             const std::string& keysFile,
             const std::string& recordFile,
             bool screen) {
  std::signal(SIGPIPE, SIG_DFL);
  GuardSignals();
  std::string header = RecordHeader(options);
  if (!OpenScript(keysFile.empty() ? "-" : keysFile, header)) {
    return BatchExitCode({.badScript = true});
  }
  ScriptReset();
  LinkFlushingHost();
  SetEndingWrite(BatchOutWriteAtSignal);
  ScriptHandOverOnWait(true);
  ScriptSetSource(NextScriptInput, ScriptInputLine);
  ScriptSetBeforeReport(FlushBeforeReport);
  PrinterSetSink(PrintToStandardOutput);
  SetMessageTap(ReportBox);
  if (!recordFile.empty() && !StartRecording(recordFile, header)) {
    return BatchExitCode({.badScript = true});
  }
  int code = 0;
  try {
    code = RunSystem(options);
  } catch (const std::bad_alloc&) {
    BatchOutFlushAll();
    std::fprintf(stderr, "Runtime error 203\n");
    return 203;
  }
  bool recorded = FinishRecording();
  if (screen && !State.facts.badScript) {
    WriteOut(LastPage());
  }
  if (State.facts.ranOutElsewhere) {
    FlushAll();
    std::string page = LastPage();
    std::fwrite(page.data(), 1, page.size(), stderr);
  }
  FlushAll();
  State.facts.outputFailed = State.facts.outputFailed || !recorded;
  return code != 0 ? code : BatchExitCode(State.facts);
}
