/*
 * New files beside their final names: an unnamed O_TMPFILE file linked in
 * under a temporary name and renamed over the final one, or a named
 * temporary renamed over it; renameat replaces the final name in one step.
 */
#include "pc/dos_replace.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "pc/dos_path.h"

namespace {

// A save runs in two steps: one call opens a new file beside the final name, and the finishing
// call syncs it, gives it a temporary name if it has none, and renames it into place. An empty
// `temporary` means the file has no name on disk yet, and both finishing and dropping branch on
// that. Failed steps end in the drop, which closes the handles and removes a temporary name still
// recorded.
constexpr int kAccessDenied = 5;
constexpr int kWriteError = 101;
constexpr int kTemporaryAttempts = 100;
constexpr char kTemporaryMark[] = ".olvar-";

int WriteErrorCode(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return kAccessDenied;
    case EROFS:
      return 150;
    case EMFILE:
    case ENFILE:
      return 4;
    default:
      return kWriteError;
  }
}

std::string TemporaryName(const std::string& name, int attempt) {
  return "." + name + kTemporaryMark + std::to_string(getpid()) + "-" + std::to_string(attempt);
}

// The process that wrote a temporary ".NAME.olvar-PID-N", or 0 when
// entry is not one.
pid_t TemporaryOwner(const char* entry) {
  if (entry[0] != '.') {
    return 0;
  }
  // The last mark counts, since the final name may contain one itself: ".A.olvar-1-0.olvar-42-0"
  // belongs to process 42, not 1.
  const char* mark = std::strstr(entry + 1, kTemporaryMark);
  while (mark != nullptr && std::strstr(mark + 1, kTemporaryMark) != nullptr) {
    mark = std::strstr(mark + 1, kTemporaryMark);
  }
  if (mark == nullptr || mark == entry + 1) {
    return 0;
  }
  char* end = nullptr;
  long pid = std::strtol(mark + std::strlen(kTemporaryMark), &end, 10);
  // Zero and negative numbers must go, because kill would take them as process groups.
  if (pid <= 0 || *end != '-' || end[1] == '\0') {
    return 0;
  }
  for (const char* digit = end + 1; *digit != '\0'; ++digit) {
    if (*digit < '0' || *digit > '9') {
      return 0;
    }
  }
  return static_cast<pid_t>(pid);
}

// Removes the temporaries in directory whose process has ended (a save
// that was killed).
void RemoveStaleTemporaries(int directory) {
  DosForEachEntry(directory, [directory](const char* entry) {
    pid_t owner = TemporaryOwner(entry);
    struct stat info;
    // Signal 0 only probes. ESRCH alone proves the process gone; EPERM means it runs under another
    // user. Entries of this process are kept, as another save of its own may be using them.
    if (owner != 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH &&
        fstatat(directory, entry, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
      unlinkat(directory, entry, 0);
    }
  });
}

// Links the unnamed file under a fresh temporary name beside the final one.
int LinkUnnamed(DosReplacement& replacement) {
  std::string procPath = "/proc/self/fd/" + std::to_string(replacement.handle);
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    std::string temporary = TemporaryName(replacement.name, attempt);
    int linked =
        linkat(replacement.handle, "", replacement.directory, temporary.c_str(), AT_EMPTY_PATH);
    // A taken name skips the /proc route and goes straight to the next attempt; other errors get
    // this second try, whose errno then decides.
    if (linked != 0 && errno != EEXIST) {
      linked = linkat(AT_FDCWD, procPath.c_str(), replacement.directory, temporary.c_str(),
                      AT_SYMLINK_FOLLOW);
    }
    if (linked == 0) {
      replacement.temporary = temporary;
      return 0;
    }
    if (errno != EEXIST) {
      return WriteErrorCode(errno);
    }
  }
  return kWriteError;
}

int OpenNamedTemporary(DosReplacement& replacement, mode_t mode) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    std::string temporary = TemporaryName(replacement.name, attempt);
    // O_EXCL makes a taken name fail with EEXIST, so an existing entry is never opened or
    // truncated.
    int handle = openat(replacement.directory, temporary.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (handle >= 0) {
      replacement.handle = handle;
      replacement.temporary = temporary;
      return 0;
    }
    if (errno != EEXIST) {
      return WriteErrorCode(errno);
    }
  }
  return kWriteError;
}

}  // namespace

int DosBeginReplacement(int directory,
                        const std::string& name,
                        mode_t mode,
                        DosReplacement& replacement) {
  // Overwrites the old state without closing its handles, so pass one that holds none.
  replacement = DosReplacement{};
  RemoveStaleTemporaries(directory);
  // A duplicate, so the caller may close its own handle before the save is finished.
  replacement.directory = fcntl(directory, F_DUPFD_CLOEXEC, 0);
  if (replacement.directory < 0) {
    return WriteErrorCode(errno);
  }
  replacement.name = name;
  replacement.handle = openat(directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  int code = 0;
  if (replacement.handle < 0) {
    // No unnamed files here (or none allowed): a hidden temporary instead.
    code = OpenNamedTemporary(replacement, mode);
  }
  if (code != 0) {
    DosDropReplacement(replacement);
  }
  return code;
}

int DosFinishReplacement(DosReplacement& replacement) {
  // Synced before the rename, so the final name never points to data not yet on disk.
  int code = fsync(replacement.handle) == 0 ? 0 : WriteErrorCode(errno);
  // Must precede the close: an unnamed file can be linked only while its handle is open.
  if (code == 0 && replacement.temporary.empty()) {
    code = LinkUnnamed(replacement);
  }
  if (close(replacement.handle) != 0 && code == 0) {
    code = kWriteError;
  }
  // Keeps the drop below from closing the same number again.
  replacement.handle = -1;
  if (code == 0) {
    if (renameat(replacement.directory, replacement.temporary.c_str(), replacement.directory,
                 replacement.name.c_str()) == 0) {
      // The name is gone after the rename; clearing it keeps the drop from unlinking it.
      replacement.temporary.clear();
    } else {
      code = WriteErrorCode(errno);
    }
  }
  DosDropReplacement(replacement);
  return code;
}

void DosDropReplacement(DosReplacement& replacement) {
  if (replacement.handle >= 0) {
    close(replacement.handle);
  }
  if (replacement.directory >= 0) {
    if (!replacement.temporary.empty()) {
      unlinkat(replacement.directory, replacement.temporary.c_str(), 0);
    }
    close(replacement.directory);
  }
  // Back to -1 handles and empty names, so a second drop does nothing.
  replacement = DosReplacement{};
}
