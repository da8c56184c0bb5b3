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
#include "host/write_all.h"

namespace {

constexpr const char* kSynchronizedBegin = "\x1b[?2026h";
constexpr const char* kSynchronizedEnd = "\x1b[?2026l";

FILE* Output = nullptr;
int TerminalFd = -1;  // the descriptor ncurses writes to
int SavedFd = -1;     // the terminal itself, while a frame is gathered
int MemoryFd = -1;
bool Gathering = false;

// The bytes gathered since the frame began: those before the file's
// offset, which goes back to the start (what lies beyond is an older,
// longer frame's).
std::string TakeGathered() {
  off_t size = lseek(MemoryFd, 0, SEEK_CUR);
  if (size <= 0) {
    return "";
  }
  std::string bytes(static_cast<size_t>(size), '\0');
  ssize_t got = pread(MemoryFd, bytes.data(), bytes.size(), 0);
  bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
  if (lseek(MemoryFd, 0, SEEK_SET) != 0) {
    bytes.clear();
  }
  return bytes;
}

}  // namespace

void TtyFrameAttach(FILE* out) {
  Output = out;
  TerminalFd = fileno(out);
  MemoryFd = memfd_create("olvar-frame", MFD_CLOEXEC);
  SavedFd = MemoryFd >= 0 ? fcntl(TerminalFd, F_DUPFD_CLOEXEC, 0) : -1;
  if (SavedFd < 0 && MemoryFd >= 0) {
    close(MemoryFd);
    MemoryFd = -1;
  }
}

TtyFrame::TtyFrame() {
  if (MemoryFd < 0 || Gathering) {
    return;
  }
  std::fflush(Output);
  if (dup2(MemoryFd, TerminalFd) < 0) {
    return;
  }
  Gathering = gathering_ = true;
}

TtyFrame::~TtyFrame() {
  End();
}

void TtyFrame::End() {
  if (!gathering_) {
    return;
  }
  gathering_ = Gathering = false;
  std::fflush(Output);
  dup2(SavedFd, TerminalFd);
  std::string frame = TakeGathered();
  if (frame.empty()) {
    return;
  }
  if (TtyTerminal().synchronizedOutput) {
    frame = kSynchronizedBegin + frame + kSynchronizedEnd;
  }
  WriteAll(TerminalFd, frame);
}
