/*
 * The buffer: Held bytes of Buffer wait for standard output, the first
 * Whole of them whole lines. The handler may run between any two
 * statements of the code here, so Held and Whole grow only after the bytes
 * are in place, and the writes, with the moves of the rest
 * that follow them, run with the ending signals blocked: the handler finds
 * either what was held before a write or what is left after it.
 */
#include "host/batch_output.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

constexpr size_t kBufferSize = 64 * 1024;

char Buffer[kBufferSize];
volatile sig_atomic_t Held = 0;
volatile sig_atomic_t Whole = 0;

bool WriteAll(const char* bytes, size_t length) {
  while (length > 0) {
    ssize_t n = write(STDOUT_FILENO, bytes, length);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    bytes += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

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

// Writes the first length bytes held and keeps the rest.
bool WriteHeld(size_t length) {
  if (length == 0) {
    return true;
  }
  EndingSignalsBlocked blocked;
  const int saved = errno;
  bool written = WriteAll(Buffer, length);
  const int error = errno;
  size_t rest = static_cast<size_t>(Held) - length;
  std::memmove(Buffer, Buffer + length, rest);
  Held = static_cast<sig_atomic_t>(rest);
  Whole = static_cast<size_t>(Whole) > length ? static_cast<sig_atomic_t>(Whole - length) : 0;
  errno = written ? saved : error;
  return written;
}

}  // namespace

bool BatchOutWrite(std::string_view text) {
  while (!text.empty()) {
    if (static_cast<size_t>(Held) == kBufferSize &&
        !WriteHeld(Whole > 0 ? static_cast<size_t>(Whole) : kBufferSize)) {
      return false;
    }
    size_t start = static_cast<size_t>(Held);
    size_t part = std::min(text.size(), kBufferSize - start);
    std::memcpy(Buffer + start, text.data(), part);
    Held = static_cast<sig_atomic_t>(start + part);
    size_t lineEnd = text.substr(0, part).rfind('\n');
    if (lineEnd != std::string_view::npos) {
      Whole = static_cast<sig_atomic_t>(start + lineEnd + 1);
    }
    text.remove_prefix(part);
  }
  return true;
}

bool BatchOutFlushLines() {
  return WriteHeld(static_cast<size_t>(Whole));
}

bool BatchOutFlushAll() {
  return WriteHeld(static_cast<size_t>(Held));
}

void BatchOutWriteAtSignal() {
  const int saved = errno;
  WriteAll(Buffer, static_cast<size_t>(Whole));
  errno = saved;
}
