/*
 * Frames gathered in a memory file (memfd_create). dup2 points the
 * terminal's descriptor at it for the frame and back at a saved duplicate
 * of the terminal after; ncurses only writes while a frame lasts (its mode
 * changes come at start and end), and the signal handlers write through a
 * descriptor of their own, so nothing else is taken in.
 */
#include "host/tty/tty_frame.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "host/tty/tty_query.h"
#include "pc/write_all_bytes.h"

namespace {

constexpr const char* kSynchronizedBegin = "\x1b[?2026h";
constexpr const char* kSynchronizedEnd = "\x1b[?2026l";

// The terminal and the memory file frames are gathered in.
struct FrameState {
  FILE* output = nullptr;
  int terminalFd = -1;  // the descriptor ncurses writes to
  int savedFd = -1;     // the terminal itself, while a frame is gathered
  int memoryFd = -1;
  bool gathering = false;
};
FrameState State;

// The bytes gathered since the frame began: those before the file's
// offset, which goes back to the start (what lies beyond is an older,
// longer frame's).
std::string TakeGathered() {
  off_t size = lseek(State.memoryFd, 0, SEEK_CUR);
  if (size <= 0) {
    return "";
  }
  std::string bytes(static_cast<size_t>(size), '\0');
  ssize_t got = pread(State.memoryFd, bytes.data(), bytes.size(), 0);
  bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
  if (lseek(State.memoryFd, 0, SEEK_SET) != 0) {
    bytes.clear();
  }
  return bytes;
}

}  // namespace

void TtyFrameAttach(FILE* out) {
  State.output = out;
  State.terminalFd = fileno(out);
  State.memoryFd = memfd_create("olvar-frame", MFD_CLOEXEC);
  State.savedFd = State.memoryFd >= 0 ? fcntl(State.terminalFd, F_DUPFD_CLOEXEC, 0) : -1;
  if (State.savedFd < 0 && State.memoryFd >= 0) {
    close(State.memoryFd);
    State.memoryFd = -1;
  }
}

TtyFrame::TtyFrame() {
  if (State.memoryFd < 0 || State.gathering) {
    return;
  }
  std::fflush(State.output);
  if (dup2(State.memoryFd, State.terminalFd) < 0) {
    return;
  }
  State.gathering = gathering_ = true;
}

TtyFrame::~TtyFrame() {
  End();
}

void TtyFrame::End() {
  if (!gathering_) {
    return;
  }
  gathering_ = State.gathering = false;
  std::fflush(State.output);
  dup2(State.savedFd, State.terminalFd);
  std::string frame = TakeGathered();
  if (frame.empty()) {
    return;
  }
  if (TtyTerminal().synchronizedOutput) {
    frame = kSynchronizedBegin + frame + kSynchronizedEnd;
  }
  WriteAllBytes(State.terminalFd, frame);
}
