/*
 * Restore on signals and crashes. ResetBytes holds what puts a terminal
 * back (leave the alternate screen, normal attributes, visible cursor,
 * keypad off) as terminfo spells it for this terminal. Ending signals
 * (TERM, HUP, INT) restore and _exit; crash signals, and the other signals
 * whose default ends the process (QUIT, USR1, ALRM, ...), restore and
 * re-raise under the handler that was there before (the default or a
 * sanitizer's).
 */
#include "host/tty_restore.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <ncurses.h>
#include <term.h>

namespace {

int TerminalFd = -1;
termios SavedModes;
bool ModesSaved = false;
char ResetBytes[512];
size_t ResetLength = 0;
volatile sig_atomic_t Restored = 0;

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kFatalSignals[] = {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                                 SIGPROF, SIGXCPU, SIGXFSZ, SIGSYS,  SIGPWR};
constexpr size_t kReRaisedCount = (sizeof kCrashSignals + sizeof kFatalSignals) / sizeof(int);
int ReRaisedSignals[kReRaisedCount];
struct sigaction PreviousActions[kReRaisedCount];

void AppendCapability(const char* capability) {
  if (capability == nullptr || capability == reinterpret_cast<char*>(-1)) {
    return;
  }
  size_t length = std::strlen(capability);
  if (ResetLength + length >= sizeof(ResetBytes)) {
    return;
  }
  std::memcpy(ResetBytes + ResetLength, capability, length);
  ResetLength += length;
}

void OnEndingSignal(int signal) {
  TtyEmergencyRestore();
  _exit(128 + signal);
}

void OnReRaisedSignal(int signal) {
  TtyEmergencyRestore();
  for (size_t i = 0; i < kReRaisedCount; ++i) {
    if (ReRaisedSignals[i] == signal) {
      sigaction(signal, &PreviousActions[i], nullptr);
    }
  }
  raise(signal);
}

void Install(int signal, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  sigaction(signal, &action, previous);
}

// A signal ignored from the start (nohup, a background job) stays ignored;
// a hang-up then shows as the end of the terminal's input.
bool Ignored(int signal) {
  struct sigaction current;
  return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void TtyGuardTerminal(int fd) {
  TerminalFd = fd;
  ModesSaved = tcgetattr(fd, &SavedModes) == 0;
  for (int signal : kEndingSignals) {
    if (!Ignored(signal)) {
      Install(signal, OnEndingSignal, nullptr);
    }
  }
  size_t count = 0;
  for (int signal : kCrashSignals) {
    ReRaisedSignals[count] = signal;
    Install(signal, OnReRaisedSignal, &PreviousActions[count++]);
  }
  for (int signal : kFatalSignals) {
    if (!Ignored(signal)) {
      ReRaisedSignals[count] = signal;
      Install(signal, OnReRaisedSignal, &PreviousActions[count++]);
    }
  }
  for (; count < kReRaisedCount; ++count) {
    ReRaisedSignals[count] = 0;
  }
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
