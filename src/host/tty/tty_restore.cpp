/*
 * Restore on signals and crashes (host/signals). ResetBytes holds what puts
 * a terminal back (leave the alternate screen, normal attributes, visible
 * cursor, keypad off) as terminfo spells it for this terminal.
 */
#include "host/tty/tty_restore.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <ncurses.h>
#include <term.h>

#include "host/signals.h"

namespace {

// What gives the terminal back, as a signal handler may use it.
struct RestoreState {
  int terminalFd = -1;
  termios savedModes;
  bool modesSaved = false;
  char resetBytes[512];
  size_t resetLength = 0;
  // Added during the run; a handler writes only the part whose length is set.
  char lateBytes[64];
  volatile sig_atomic_t lateLength = 0;
  volatile sig_atomic_t restored = 0;
};
RestoreState State;

void AppendCapability(const char* capability) {
  if (capability == nullptr || capability == reinterpret_cast<char*>(-1)) {
    return;
  }
  size_t length = std::strlen(capability);
  if (State.resetLength + length >= sizeof(State.resetBytes)) {
    return;
  }
  // ResetBytes is a byte buffer with its own length, never read as a string.
  // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
  std::memcpy(State.resetBytes + State.resetLength, capability, length);
  State.resetLength += length;
}

}  // namespace

void TtyGuardTerminal(int fd) {
  // A descriptor of its own: the one given is pointed elsewhere while a
  // frame is gathered (tty_frame).
  State.terminalFd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (State.terminalFd < 0) {
    State.terminalFd = fd;
  }
  State.modesSaved = tcgetattr(fd, &State.savedModes) == 0;
  SetSignalRestore(TtyEmergencyRestore);
  GuardSignals();
}

void TtyPrepareReset(const char* extraReset) {
  State.resetLength = 0;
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
  if (State.lateLength + length > sizeof(State.lateBytes)) {
    return;
  }
  // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
  std::memcpy(State.lateBytes + State.lateLength, bytes, length);
  State.lateLength = static_cast<sig_atomic_t>(State.lateLength + length);
}

void TtyEmergencyRestore() {
  if (State.restored) {
    return;
  }
  State.restored = 1;
  if (State.terminalFd < 0) {
    return;
  }
  // One attempt each: a gone terminal answers with an error, not a wait.
  ssize_t written = write(State.terminalFd, State.resetBytes, State.resetLength);
  if (State.lateLength > 0) {
    written = write(State.terminalFd, State.lateBytes, static_cast<size_t>(State.lateLength));
  }
  (void)written;
  if (State.modesSaved) {
    tcsetattr(State.terminalFd, TCSANOW, &State.savedModes);
  }
}

bool TtyRestored() {
  return State.restored != 0;
}
void TtyMarkRestored() {
  State.restored = 1;
}
