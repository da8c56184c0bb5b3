/*
 * New files beside their final names: an unnamed O_TMPFILE file linked in
 * under a temporary name and renamed over the final one, or a named
 * temporary renamed over it; renameat replaces the final name in one step.
 * A new file that must not replace anything is linked in under its final
 * name, or its named temporary renamed with RENAME_NOREPLACE (linked and
 * unlinked where the file system lacks that), so a name taken meanwhile
 * fails with EEXIST instead of being lost.
 */
#include "pc/dos/dos_replace.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "pc/dos/dos_fault.h"
#include "pc/dos/dos_path.h"
#include "pc/dos/dos_result.h"

namespace {

constexpr int kTemporaryAttempts = 100;
constexpr char kTemporaryMark[] = ".olvar-";

// The named temporary of the save under way, for an ending signal: the
// name is written before the directory is set, and the directory cleared
// before the name changes. It is set before the call that makes the name,
// so no moment leaves a name the handler does not know.
volatile sig_atomic_t PendingDirectory = -1;
char PendingName[NAME_MAX + 1];

void SetPending(int directory, const std::string& temporary) {
  PendingDirectory = -1;
  if (temporary.size() < sizeof PendingName) {
    temporary.copy(PendingName, temporary.size());
    PendingName[temporary.size()] = '\0';
    std::atomic_signal_fence(std::memory_order_seq_cst);  // the name first
    PendingDirectory = directory;
  }
}

void ClearPending() {
  PendingDirectory = -1;
}

int WriteErrorCode(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return kDosAccessDenied;
    case EROFS:
      return kDosWriteProtected;
    case EMFILE:
    case ENFILE:
      return kDosTooManyOpenFiles;
    default:
      return kDosWriteError;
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
  const char* mark = std::strstr(entry + 1, kTemporaryMark);
  while (mark != nullptr && std::strstr(mark + 1, kTemporaryMark) != nullptr) {
    mark = std::strstr(mark + 1, kTemporaryMark);
  }
  if (mark == nullptr || mark == entry + 1) {
    return 0;
  }
  char* end = nullptr;
  long pid = std::strtol(mark + std::strlen(kTemporaryMark), &end, 10);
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
    if (owner != 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH &&
        fstatat(directory, entry, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
      unlinkat(directory, entry, 0);
    }
  });
}

// Links the open file under name in directory; -1 with errno on failure.
// Without the right to link by handle (ENOENT) the link goes through /proc.
int LinkHandle(int handle, int directory, const std::string& name) {
  if (DosCallLink(handle, "", directory, name.c_str(), AT_EMPTY_PATH) == 0) {
    return 0;
  }
  if (errno != ENOENT) {
    return -1;
  }
  const std::string procPath = "/proc/self/fd/" + std::to_string(handle);
  return DosCallLink(AT_FDCWD, procPath.c_str(), directory, name.c_str(), AT_SYMLINK_FOLLOW);
}

// Links the unnamed file under a fresh temporary name beside the final one.
int LinkUnnamed(DosReplacement& replacement) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    std::string temporary = TemporaryName(replacement.name, attempt);
    SetPending(replacement.directory, temporary);
    if (LinkHandle(replacement.handle, replacement.directory, temporary) == 0) {
      replacement.temporary = temporary;
      return 0;
    }
    ClearPending();
    if (errno != EEXIST) {
      return WriteErrorCode(errno);
    }
  }
  return kDosWriteError;
}

int OpenNamedTemporary(DosReplacement& replacement, mode_t mode) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    std::string temporary = TemporaryName(replacement.name, attempt);
    SetPending(replacement.directory, temporary);
    int handle = openat(replacement.directory, temporary.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (handle >= 0) {
      replacement.handle = handle;
      replacement.temporary = temporary;
      return 0;
    }
    ClearPending();
    if (errno != EEXIST) {
      return WriteErrorCode(errno);
    }
  }
  return kDosWriteError;
}

// The named temporary renamed over the final name.
int RenameOver(DosReplacement& replacement) {
  if (DosCallRename(replacement.directory, replacement.temporary.c_str(), replacement.name.c_str(),
                    0) != 0) {
    return WriteErrorCode(errno);
  }
  ClearPending();
  replacement.temporary.clear();
  return 0;
}

// The new file under the final name unless an entry has it; -1 with errno
// (EEXIST for a taken name) on failure.
int PlaceUnlessTaken(DosReplacement& replacement) {
  if (replacement.temporary.empty()) {
    return LinkHandle(replacement.handle, replacement.directory, replacement.name);
  }
  const char* temporary = replacement.temporary.c_str();
  const char* name = replacement.name.c_str();
  if (DosCallRename(replacement.directory, temporary, name, RENAME_NOREPLACE) != 0) {
    if (errno != EINVAL && errno != ENOSYS) {
      return -1;
    }
    if (DosCallLink(replacement.directory, temporary, replacement.directory, name, 0) != 0) {
      return -1;
    }
    unlinkat(replacement.directory, temporary, 0);
  }
  ClearPending();
  replacement.temporary.clear();
  return 0;
}

// The synced new file in place, by placing (which may need the open file);
// then the file is closed, whose error no longer matters, and the directory
// synced.
template <typename Place>
int Finish(DosReplacement& replacement, Place place) {
  int code = DosCallSync(replacement.handle) == 0 ? 0 : WriteErrorCode(errno);
  if (code == 0) {
    code = place();
  }
  DosCallClose(replacement.handle);
  replacement.handle = -1;
  if (code == 0 && replacement.temporary.empty() &&
      DosCallSync(replacement.directory, DosCall::SyncDirectory) != 0) {
    code = kDosWriteError;
  }
  DosDropReplacement(replacement);
  return code;
}

}  // namespace

int DosBeginReplacement(int directory,
                        const std::string& name,
                        mode_t mode,
                        DosReplacement& replacement) {
  replacement = DosReplacement{};
  RemoveStaleTemporaries(directory);
  replacement.directory = fcntl(directory, F_DUPFD_CLOEXEC, 0);
  if (replacement.directory < 0) {
    return WriteErrorCode(errno);
  }
  replacement.name = name;
  replacement.handle = DosCallOpenUnnamed(directory, O_WRONLY | O_CLOEXEC, mode);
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
  return Finish(replacement, [&replacement] {
    int code = replacement.temporary.empty() ? LinkUnnamed(replacement) : 0;
    return code == 0 ? RenameOver(replacement) : code;
  });
}

int DosFinishNewFile(DosReplacement& replacement, const std::function<std::string()>& nextName) {
  return Finish(replacement, [&replacement, &nextName]() -> int {
    while (PlaceUnlessTaken(replacement) != 0) {
      if (errno != EEXIST) {
        return WriteErrorCode(errno);
      }
      replacement.name = nextName();
      if (replacement.name.empty()) {
        return kDosWriteError;
      }
    }
    return 0;
  });
}

void DosDropReplacement(DosReplacement& replacement) {
  if (replacement.handle >= 0) {
    DosCallClose(replacement.handle);
  }
  if (replacement.directory >= 0) {
    if (!replacement.temporary.empty()) {
      ClearPending();
      unlinkat(replacement.directory, replacement.temporary.c_str(), 0);
    }
    close(replacement.directory);
  }
  replacement = DosReplacement{};
}

void DosRemovePendingTemporary() {
  const int directory = PendingDirectory;
  if (directory >= 0) {
    unlinkat(directory, PendingName, 0);
  }
}
