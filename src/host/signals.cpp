/*
 * The ending signals (TERM, HUP, INT) _exit with 128 + the signal once the
 * run's last write and restore are done; crash signals, and all the others
 * whose default ends the process (QUIT, USR1, ALRM, PIPE, TRAP, STKFLT, IO,
 * the real-time signals, ...) are raised again under the handler that was
 * there before (the default or a sanitizer's); one sent by a process (kill,
 * raise) under the default, so that it ends the process as that signal.
 */
#include "host/signals.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "pc/dos/dos_replace.h"

namespace {

struct SignalState {
  void (*endingWrite)() = nullptr;
  void (*restore)() = nullptr;
  // The handler each re-raised signal had before ours, by signal number.
  struct sigaction previousActions[NSIG];
};
SignalState State;

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kFatalSignals[] = {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,   SIGXCPU,
                                 SIGXFSZ, SIGSYS,  SIGPWR,  SIGPIPE, SIGTRAP,   SIGSTKFLT, SIGIO};

void Restore() {
  if (State.restore != nullptr) {
    State.restore();
  }
}

void OnEndingSignal(int signal) {
  if (State.endingWrite != nullptr) {
    State.endingWrite();
  }
  DosRemovePendingTemporary();
  Restore();
  _exit(128 + signal);
}

// Raised again once the handler returns (the signal is blocked until then).
void OnReRaisedSignal(int signal, siginfo_t* info, void*) {
  DosRemovePendingTemporary();
  Restore();
  const bool sent = info != nullptr && info->si_code <= 0;  // kill, raise, sigqueue
  struct sigaction defaultAction;
  std::memset(&defaultAction, 0, sizeof defaultAction);
  defaultAction.sa_handler = SIG_DFL;
  sigaction(signal, sent ? &defaultAction : &State.previousActions[signal], nullptr);
  raise(signal);
}

// Our handler for signal: OnEndingSignal, or, reRaising, OnReRaisedSignal
// with the handler it replaces kept.
void Install(int signal, bool reRaising) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  if (reRaising) {
    action.sa_sigaction = OnReRaisedSignal;
  } else {
    action.sa_handler = OnEndingSignal;
  }
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | (reRaising ? SA_SIGINFO : 0);
  sigaction(signal, &action, reRaising ? &State.previousActions[signal] : nullptr);
}

// A signal ignored from the start (nohup, a background job) stays ignored;
// a hang-up then shows as the end of the terminal's input.
bool Ignored(int signal) {
  struct sigaction current;
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void InstallUnlessIgnored(int signal) {
  if (!Ignored(signal)) {
    Install(signal, true);
  }
}

}  // namespace

void GuardSignals() {
  for (int signal : kEndingSignals) {
    if (!Ignored(signal)) {
      Install(signal, false);
    }
  }
  for (int signal : kCrashSignals) {
    Install(signal, true);
  }
  for (int signal : kFatalSignals) {
    InstallUnlessIgnored(signal);
  }
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    InstallUnlessIgnored(signal);
  }
}

void SetEndingWrite(void (*write)()) {
  State.endingWrite = write;
}

void SetSignalRestore(void (*restore)()) {
  State.restore = restore;
}
