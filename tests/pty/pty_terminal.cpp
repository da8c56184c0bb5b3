/*
 * Opens a pseudo-terminal pair, starts a program on the far side and collects what it writes. The
 * constructor starts a reader thread that appends to output_ and arrivals_ under mutex_, then
 * wakes the waiting calls through arrived_. Send writes to the near side from the caller's thread,
 * while the reader itself writes the start-up answers. Run hands the far side over to the program,
 * so a terminal serves one Run.
 */
#include "pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

namespace {

winsize WindowSize(PtySize size) {
  // The pixel fields are totals for the whole window: 80 columns of 10 pixels give 800, 25 rows of
  // 20 give 500.
  return winsize{static_cast<unsigned short>(size.rows), static_cast<unsigned short>(size.columns),
                 static_cast<unsigned short>(size.columns * size.cellWidth),
                 static_cast<unsigned short>(size.rows * size.cellHeight)};
}

void WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  // write may take only part of the bytes, so the rest is offered again until all are gone or a
  // call fails.
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      return;
    }
    done += static_cast<size_t>(n);
  }
}

}  // namespace

PtyTerminal::PtyTerminal(PtySize size, PtyAnswers answers) : answers_(std::move(answers)) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    return;
  }
  // Holding the far side open here keeps the reader from seeing a hang-up before a program is
  // started.
  far_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
  Resize(size);
  reader_ = std::thread([this] { ReadLoop(); });
}

PtyTerminal::~PtyTerminal() {
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  {
    // The reader checks done_ between polls of at most 50 ms, so the join below ends soon even
    // when no output comes. master_ is closed only after the join, as the reader still uses it.
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  if (far_ >= 0) {
    close(far_);
  }
  if (reader_.joinable()) {
    reader_.join();
  }
  close(master_);
}

PtyClock::time_point PtyTerminal::Run(const std::string& program,
                                      const std::string& term,
                                      const std::vector<std::pair<std::string, std::string>>& env,
                                      const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  // Taken before fork, so times measured from it include starting the process.
  auto start = PtyClock::now();
  child_ = fork();
  if (child_ == 0) {
    // Only a session leader without a controlling terminal can take one, so setsid must come
    // before TIOCSCTTY.
    setsid();
    ioctl(far_, TIOCSCTTY, 0);
    dup2(far_, 0);
    dup2(far_, 1);
    dup2(far_, 2);
    setenv("TERM", term.c_str(), 1);
    unsetenv("TMUX");
    unsetenv("STY");
    // Applied last, so the caller's variables win over the TERM, TMUX and STY handling above.
    for (const auto& [name, value] : env) {
      setenv(name.c_str(), value.c_str(), 1);
    }
    execv(program.c_str(), argv.data());
    // Reached only when execv fails; WaitExit then reports 127. _exit skips the exit handlers and
    // stdio buffers copied from the parent.
    _exit(127);
  }
  close(far_);  // the program alone holds the far side: its end is a hang-up here
  far_ = -1;
  return start;
}

void PtyTerminal::Send(const std::string& bytes) {
  WriteAll(master_, bytes);
}

void PtyTerminal::Resize(PtySize size) {
  winsize window = WindowSize(size);
  ioctl(master_, TIOCSWINSZ, &window);
}

void PtyTerminal::ReadLoop() {
  char buffer[65536];
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (done_) {
        return;
      }
    }
    pollfd watch{master_, POLLIN, 0};
    if (poll(&watch, 1, 50) <= 0) {
      continue;
    }
    ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) {
      return;  // the far side closed
    }
    std::string reply;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      output_.append(buffer, static_cast<size_t>(got));
      arrivals_.emplace_back(output_.size(), PtyClock::now());
      // The device attributes query triggers the one reply, and the other queries count only if
      // they have been written by then. Searching all of output_ finds a query split between two
      // reads. The attributes go last, after any kitty or mode 2026 answer.
      if (!answered_ && output_.find("\x1b[c") != std::string::npos) {
        answered_ = true;
        if (!answers_.silent) {
          if (answers_.kitty && output_.find("\x1b_Gi=31,") != std::string::npos) {
            reply += "\x1b_Gi=31;OK\x1b\\";
          }
          if (answers_.synchronizedOutput && output_.find("\x1b[?2026$p") != std::string::npos) {
            reply += "\x1b[?2026;2$y";
          }
          reply += answers_.attributes;
        }
      }
    }
    arrived_.notify_all();
    if (!reply.empty()) {
      // The delay and the write happen without the lock, so waiting callers can go on meanwhile.
      std::this_thread::sleep_for(std::chrono::milliseconds(answers_.delayMs));
      WriteAll(master_, reply);
    }
  }
}

size_t PtyTerminal::WaitFor(const std::string& text, size_t from, int timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  size_t at = std::string::npos;
  arrived_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
    // The condition is tested before the first wait, so text already there returns at once. A
    // match of 3 bytes at index 10 gives 13, which can serve as the next from.
    at = output_.size() >= from ? output_.find(text, from) : std::string::npos;
    return at != std::string::npos;
  });
  return at == std::string::npos ? at : at + text.size();
}

void PtyTerminal::WaitQuiet(int quietMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (size_t size = output_.size();;) {
    arrived_.wait_for(lock, std::chrono::milliseconds(quietMs));
    // Output that grew during the wait starts a fresh one of quietMs; there is no overall limit.
    if (output_.size() == size) {
      return;
    }
    size = output_.size();
  }
}

std::string PtyTerminal::Output() {
  std::lock_guard<std::mutex> lock(mutex_);
  return output_;
}

size_t PtyTerminal::OutputSize() {
  std::lock_guard<std::mutex> lock(mutex_);
  return output_.size();
}

PtyClock::time_point PtyTerminal::ArrivalOf(size_t index) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [end, time] : arrivals_) {
    // Ends are exclusive and rising: with reads ending at 100 and 250, index 99 belongs to the
    // first and 100 to the second. An index not yet written gives the present time.
    if (index < end) {
      return time;
    }
  }
  return PtyClock::now();
}

int PtyTerminal::WaitExit(int timeoutMs) {
  if (child_ <= 0) {
    return -1;
  }
  auto deadline = PtyClock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  while (waitpid(child_, &status, WNOHANG) == 0) {
    if (PtyClock::now() > deadline) {
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The process has been reaped and its id may be reused, so the destructor must not kill it.
  child_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
