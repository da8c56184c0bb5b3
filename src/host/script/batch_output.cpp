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

// The buffer and its marks, as above.
struct OutputState {
  char buffer[kBufferSize];
  volatile sig_atomic_t start = 0;
  volatile sig_atomic_t whole = 0;
  volatile sig_atomic_t held = 0;
  int outputMayWait = -1;  // -1 until the first write looks at standard output
};
OutputState State;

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
  if (State.outputMayWait < 0) {
    struct stat info {};
    State.outputMayWait = fstat(STDOUT_FILENO, &info) != 0 || !S_ISREG(info.st_mode) ? 1 : 0;
  }
  return State.outputMayWait == 1;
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
  while (static_cast<size_t>(State.start) < end) {
    if (OutputMayWait() && !AwaitRoom()) {
      return false;
    }
    EndingSignalsBlocked blocked;
    size_t part = end - static_cast<size_t>(State.start);
    ssize_t n = write(STDOUT_FILENO, State.buffer + State.start,
                      OutputMayWait() ? std::min(part, size_t{PIPE_BUF}) : part);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    State.start = static_cast<sig_atomic_t>(State.start + n);
  }
  EndingSignalsBlocked blocked;
  size_t start = static_cast<size_t>(State.start);
  std::memmove(State.buffer, State.buffer + start, static_cast<size_t>(State.held) - start);
  State.whole =
      static_cast<sig_atomic_t>(std::max<size_t>(static_cast<size_t>(State.whole), start) - start);
  State.held = static_cast<sig_atomic_t>(static_cast<size_t>(State.held) - start);
  State.start = 0;
  return true;
}

}  // namespace

bool BatchOutWrite(std::string_view text) {
  while (!text.empty()) {
    if (static_cast<size_t>(State.held) == kBufferSize &&
        !WriteHeldTo(State.whole > 0 ? static_cast<size_t>(State.whole) : kBufferSize)) {
      return false;
    }
    size_t held = static_cast<size_t>(State.held);
    size_t part = std::min(text.size(), kBufferSize - held);
    std::memcpy(State.buffer + held, text.data(), part);
    State.held = static_cast<sig_atomic_t>(held + part);
    size_t lineEnd = text.substr(0, part).rfind('\n');
    if (lineEnd != std::string_view::npos) {
      State.whole = static_cast<sig_atomic_t>(held + lineEnd + 1);
    }
    text.remove_prefix(part);
  }
  return true;
}

bool BatchOutFlushLines() {
  return State.whole == 0 || WriteHeldTo(static_cast<size_t>(State.whole));
}

bool BatchOutFlushAll() {
  return State.held == 0 || WriteHeldTo(static_cast<size_t>(State.held));
}

void BatchOutWriteAtSignal() {
  const int saved = errno;
  size_t at = static_cast<size_t>(State.start);
  const size_t end = static_cast<size_t>(State.whole);
  pollfd out{.fd = STDOUT_FILENO, .events = POLLOUT, .revents = 0};
  while (at < end && poll(&out, 1, kSignalWaitMs) == 1 && (out.revents & POLLOUT) != 0) {
    ssize_t n = write(STDOUT_FILENO, State.buffer + at, std::min(end - at, size_t{PIPE_BUF}));
    if (n <= 0) {
      break;
    }
    at += static_cast<size_t>(n);
  }
  errno = saved;
}
