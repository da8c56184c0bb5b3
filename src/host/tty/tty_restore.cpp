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

int TerminalFd = -1;
termios SavedModes;
bool ModesSaved = false;
char ResetBytes[512];
size_t ResetLength = 0;
// Added during the run; a handler writes only the part whose length is set.
char LateBytes[64];
volatile sig_atomic_t LateLength = 0;
volatile sig_atomic_t Restored = 0;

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

}  // namespace

void TtyGuardTerminal(int fd) {
  // A descriptor of its own: the one given is pointed elsewhere while a
  // frame is gathered (tty_frame).
  TerminalFd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (TerminalFd < 0) {
    TerminalFd = fd;
  }
  ModesSaved = tcgetattr(fd, &SavedModes) == 0;
  SetSignalRestore(TtyEmergencyRestore);
  GuardSignals();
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
