/*
 * The buffer: bytes Start to Held of Buffer wait for standard output, those
 * up to Whole being whole lines. The handler may run between any two
 * statements of the code here, so each byte is in place before Held or
 * Whole takes it in, and every change of Start, with the write it follows,
 * is made with the ending signals blocked: the handler writes either what
 * was left before a write or what is left after it, never a byte twice. A
 * write that could wait (a pipe or a terminal whose reader is slow) waits
 * in poll with the signals free, then writes no more than the room poll
 * found (PIPE_BUF), so a signal still ends a run whose reader has stopped.
 */
#include "host/script/batch_output.h"

#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

constexpr size_t kBufferSize = 64 * 1024;
// How long a signal's handler waits for a reader that takes nothing.
constexpr int kSignalWaitMs = 1000;

char Buffer[kBufferSize];
volatile sig_atomic_t Start = 0;
volatile sig_atomic_t Whole = 0;
volatile sig_atomic_t Held = 0;

class EndingSignalsBlocked {
 public:
  EndingSignalsBlocked() {
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGHUP);
    sigprocmask(SIG_BLOCK, &ending, &before_);
  }
  ~EndingSignalsBlocked() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  EndingSignalsBlocked(const EndingSignalsBlocked&) = delete;
  EndingSignalsBlocked& operator=(const EndingSignalsBlocked&) = delete;

 private:
  sigset_t before_;
};

// Whether a write to standard output may wait for a reader.
bool OutputMayWait() {
  static const bool mayWait = [] {
    struct stat info {};
    return fstat(STDOUT_FILENO, &info) != 0 || !S_ISREG(info.st_mode);
  }();
  return mayWait;
}

// Waits until standard output takes bytes; false (errno set) on failure.
bool AwaitRoom() {
  pollfd out{.fd = STDOUT_FILENO, .events = POLLOUT, .revents = 0};
  while (poll(&out, 1, -1) < 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// Writes the bytes held up to end; the rest moves to the buffer's start.
bool WriteHeldTo(size_t end) {
  while (static_cast<size_t>(Start) < end) {
    if (OutputMayWait() && !AwaitRoom()) {
      return false;
    }
    EndingSignalsBlocked blocked;
    size_t part = end - static_cast<size_t>(Start);
    ssize_t n = write(STDOUT_FILENO, Buffer + Start,
                      OutputMayWait() ? std::min(part, size_t{PIPE_BUF}) : part);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    Start = static_cast<sig_atomic_t>(Start + n);
  }
  EndingSignalsBlocked blocked;
  size_t start = static_cast<size_t>(Start);
  std::memmove(Buffer, Buffer + start, static_cast<size_t>(Held) - start);
  Whole = static_cast<sig_atomic_t>(std::max<size_t>(static_cast<size_t>(Whole), start) - start);
  Held = static_cast<sig_atomic_t>(static_cast<size_t>(Held) - start);
  Start = 0;
  return true;
}

}  // namespace

bool BatchOutWrite(std::string_view text) {
  while (!text.empty()) {
    if (static_cast<size_t>(Held) == kBufferSize &&
        !WriteHeldTo(Whole > 0 ? static_cast<size_t>(Whole) : kBufferSize)) {
      return false;
    }
    size_t held = static_cast<size_t>(Held);
    size_t part = std::min(text.size(), kBufferSize - held);
    std::memcpy(Buffer + held, text.data(), part);
    Held = static_cast<sig_atomic_t>(held + part);
    size_t lineEnd = text.substr(0, part).rfind('\n');
    if (lineEnd != std::string_view::npos) {
      Whole = static_cast<sig_atomic_t>(held + lineEnd + 1);
    }
    text.remove_prefix(part);
  }
  return true;
}

bool BatchOutFlushLines() {
  return Whole == 0 || WriteHeldTo(static_cast<size_t>(Whole));
}

bool BatchOutFlushAll() {
  return Held == 0 || WriteHeldTo(static_cast<size_t>(Held));
}

void BatchOutWriteAtSignal() {
  const int saved = errno;
  size_t at = static_cast<size_t>(Start);
  const size_t end = static_cast<size_t>(Whole);
  pollfd out{.fd = STDOUT_FILENO, .events = POLLOUT, .revents = 0};
  while (at < end && poll(&out, 1, kSignalWaitMs) == 1 && (out.revents & POLLOUT) != 0) {
    ssize_t n = write(STDOUT_FILENO, Buffer + at, std::min(end - at, size_t{PIPE_BUF}));
    if (n <= 0) {
      break;
    }
    at += static_cast<size_t>(n);
  }
  errno = saved;
}
