/*
 * Opening under a lock: poll a non-blocking flock until it is had or the
 * wait runs out, then make sure the locked file is still the one the name
 * stands for (a save that re-created it renames a new file over it).
 */
#include "pc/dos/dos_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "pc/dos/dos_path.h"
#include "pc/dos/dos_result.h"

namespace {

constexpr long kPollMs = 20;

long NowMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

void PauseMs(long ms) {
  timespec pause = {0, ms * 1000000L};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens name as a regular file; the handle, or -1 with code set.
int OpenRegular(int directory, const std::string& name, int flags, int& code) {
  int handle = openat(directory, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) {
    code = errno == ELOOP || errno == EISDIR ? kDosAccessDenied
                                             : DosCodeOfErrno(errno, kDosFileNotFound);
    return -1;
  }
  struct stat info;
  if (fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(handle);
    code = kDosAccessDenied;
    return -1;
  }
  fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK);
  return handle;
}

}  // namespace

int DosOpenLocked(int directory, const std::string& name, int flags, int lockKind, int& code) {
  const long deadline = NowMs() + kDosLockWaitMs;
  for (;;) {
    int handle = OpenRegular(directory, name, flags, code);
    if (handle < 0) {
      return -1;
    }
    // A file system without locks (ENOLCK) is used unlocked.
    while (flock(handle, lockKind | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR)) {
      if (NowMs() >= deadline) {
        close(handle);
        code = kDosAccessDenied;
        return -1;
      }
      PauseMs(kPollMs);
    }
    struct stat locked;
    struct stat named;
    if (fstat(handle, &locked) == 0 &&
        fstatat(directory, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(locked, named)) {
      return handle;
    }
    close(handle);  // replaced while we waited: lock the new file
    if (NowMs() >= deadline) {
      code = kDosAccessDenied;
      return -1;
    }
  }
}
