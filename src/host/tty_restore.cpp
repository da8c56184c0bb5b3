/*
 * Restore on signals and crashes. ResetBytes holds what puts a terminal
 * back (leave the alternate screen, normal attributes, visible cursor,
 * keypad off) as terminfo spells it for this terminal. Every signal whose
 * default ends the process removes the temporary of a save under way and
 * restores: the ending signals (TERM, HUP, INT) then _exit with 128 + the
 * signal; crash signals, and all the others (QUIT, USR1, ALRM, PIPE, TRAP,
 * STKFLT, IO, the real-time signals, ...) are raised again under the
 * handler that was there before (the default or a sanitizer's); one sent
 * by a process (kill, raise) under the default, so that it ends the
 * process as that signal.
 */
#include "host/tty_restore.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <ncurses.h>
#include <term.h>

#include "pc/dos_replace.h"

namespace {

int TerminalFd = -1;
termios SavedModes;
bool ModesSaved = false;
char ResetBytes[512];
size_t ResetLength = 0;
// Added during the run; a handler writes only the part whose length is set.
char LateBytes[64];
volatile sig_atomic_t LateLength = 0;
volatile sig_atomic_t Restored = 0;
void (*EndingWrite)() = nullptr;

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kFatalSignals[] = {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,   SIGXCPU,
                                 SIGXFSZ, SIGSYS,  SIGPWR,  SIGPIPE, SIGTRAP,   SIGSTKFLT, SIGIO};
// The handler each re-raised signal had before ours, by signal number.
struct sigaction PreviousActions[NSIG];

void AppendCapability(const char* capability) {
  if (capability == nullptr || capability == reinterpret_cast<char*>(-1)) {
    return;
  }
  size_t length = std::strlen(capability);
  if (ResetLength + length >= sizeof(ResetBytes)) {
    return;
  }
  // ResetBytes is a byte buffer with its own length, never read as a string.
  // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
  std::memcpy(ResetBytes + ResetLength, capability, length);
  ResetLength += length;
}

void OnEndingSignal(int signal) {
  if (EndingWrite != nullptr) {
    EndingWrite();
  }
  DosRemovePendingTemporary();
  TtyEmergencyRestore();
  _exit(128 + signal);
}

// Raised again once the handler returns (the signal is blocked until then).
void OnReRaisedSignal(int signal, siginfo_t* info, void*) {
  DosRemovePendingTemporary();
  TtyEmergencyRestore();
  const bool sent = info != nullptr && info->si_code <= 0;  // kill, raise, sigqueue
  struct sigaction defaultAction;
  std::memset(&defaultAction, 0, sizeof defaultAction);
  defaultAction.sa_handler = SIG_DFL;
  sigaction(signal, sent ? &defaultAction : &PreviousActions[signal], nullptr);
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
  sigaction(signal, &action, reRaising ? &PreviousActions[signal] : nullptr);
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

void TtyGuardTerminal(int fd) {
  // A descriptor of its own: the one given is pointed elsewhere while a
  // frame is gathered (tty_frame).
  TerminalFd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (TerminalFd < 0) {
    TerminalFd = fd;
  }
  ModesSaved = tcgetattr(fd, &SavedModes) == 0;
  TtyGuardSignals();
}

void TtyGuardSignals() {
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

void TtySetEndingWrite(void (*write)()) {
  EndingWrite = write;
}

void TtyPrepareReset(const char* extraReset) {
  ResetLength = 0;
  AppendCapability(tigetstr("sgr0"));
  AppendCapability(tigetstr("op"));
  AppendCapability(tigetstr("clear"));
  AppendCapability(tigetstr("rmkx"));
  AppendCapability(tigetstr("cnorm"));
  AppendCapability(extraReset);
  AppendCapability(tigetstr("rmcup"));
}

void TtyAddReset(const char* bytes) {
  size_t length = std::strlen(bytes);
  if (LateLength + length > sizeof(LateBytes)) {
    return;
  }
  // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
  std::memcpy(LateBytes + LateLength, bytes, length);
  LateLength = static_cast<sig_atomic_t>(LateLength + length);
}

void TtyEmergencyRestore() {
  if (Restored) {
    return;
  }
  Restored = 1;
  if (TerminalFd < 0) {
    return;
  }
  // One attempt each: a gone terminal answers with an error, not a wait.
  ssize_t written = write(TerminalFd, ResetBytes, ResetLength);
  if (LateLength > 0) {
    written = write(TerminalFd, LateBytes, static_cast<size_t>(LateLength));
  }
  (void)written;
  if (ModesSaved) {
    tcsetattr(TerminalFd, TCSANOW, &SavedModes);
  }
}

bool TtyRestored() {
  return Restored != 0;
}
void TtyMarkRestored() {
  Restored = 1;
}
