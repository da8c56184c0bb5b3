/*
 * DOS text files over host file descriptors. Input is read ahead in blocks
 * into the file's buffer; output is gathered there and written in blocks
 * and at DosClose. The pending I/O result keeps the first failure until
 * DosIoResult takes it. Creating, re-creating and appending write a new
 * file beside the name (an append first copies the old contents into it),
 * put in place at a clean close, so a full disk, a write error or a kill
 * never costs the file that was there. Where no file can be made beside it
 * (a directory we may not write) a re-creation is refused, and an append
 * is made in place: it gathers the whole text, writes it at the close and
 * cuts the file back to its old length when that fails. Writes, syncs and
 * closes go through the fault point (pc/dos_fault.h); once a file is
 * synced an error of its close changes nothing.
 */
#include "pc/dos/dos_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string>

#include "pc/dos/dos_fault.h"
#include "pc/dos/dos_file_result.h"
#include "pc/dos/dos_lock.h"
#include "pc/dos/dos_number.h"
#include "pc/dos/dos_path.h"
#include "pc/dos/dos_result.h"
#include "pc/printer.h"
#include "pc/write_all_bytes.h"

namespace {

constexpr size_t kBlockBytes = 4096;
constexpr char kCtrlZ = 26;
constexpr mode_t kNewFileMode = 0666;
constexpr size_t kCopyBytes = 1 << 16;

int PendingResult = 0;

void Release(DosFile& file) {
  if (file.handle >= 0 && file.handle != file.replacement.handle) {
    DosCallClose(file.handle);
  }
  if (file.lockedOld >= 0) {
    close(file.lockedOld);
  }
  DosDropReplacement(file.replacement);
  file = DosFile{};
}

// Starts an opening: releases what file held; false while a result is pending.
bool BeginOpen(DosFile& file) {
  if (file.mode != DosFileMode::Closed) {
    Release(file);
  }
  return PendingResult == 0;
}

// Resolves path; false with the result set when it names nothing usable.
bool Locate(const std::string& path, DosLocation& location) {
  if (int code = DosResolve(path, location); code != 0) {
    DosFail(code);
    return false;
  }
  if (location.device == DosDevice::Refused) {
    DosFail(kDosAccessDenied);
    return false;
  }
  return true;
}

// Resolves path for an opening in mode. A device name opens that device
// (a device reads as an empty file; the printer cannot be read); false then,
// and false with the result set when path names nothing usable. True when
// location holds an entry on disk for the caller to open.
bool LocateEntry(DosFile& file, const std::string& path, DosFileMode mode, DosLocation& location) {
  if (!BeginOpen(file) || !Locate(path, location)) {
    return false;
  }
  if (location.device == DosDevice::None) {
    return true;
  }
  if (location.device == DosDevice::Printer && mode == DosFileMode::Input) {
    DosFail(kDosAccessDenied);
    return false;
  }
  file.device = location.device;
  file.physicalEnd = true;
  file.mode = mode;
  return false;
}

// False, with the directory closed and "file not found", for a new name.
bool MustExist(DosLocation& location) {
  if (location.exists) {
    return true;
  }
  close(location.directory);
  DosFail(kDosFileNotFound);
  return false;
}

// A file without any write permission bit is read-only for everyone, root too.
bool IsReadOnly(int handle) {
  struct stat info;
  return fstat(handle, &info) == 0 && (info.st_mode & 0222) == 0;
}

// Opens the existing entry of location under a lock; -1 with the result set.
int OpenExisting(const DosLocation& location, int flags, int lockKind) {
  int code = 0;
  int handle = DosOpenLocked(location.directory, location.name, flags, lockKind, code);
  if (handle < 0) {
    DosFail(code);
    return -1;
  }
  if ((flags & O_ACCMODE) != O_RDONLY && IsReadOnly(handle)) {
    close(handle);
    DosFail(kDosAccessDenied);
    return -1;
  }
  return handle;
}

// Begins the new file beside the locked existing one, with its
// permissions, to take its place at the close; 0 or the DOS code, the
// existing file then left open.
int BeginBeside(DosFile& file, const DosLocation& location, int existing) {
  struct stat info;
  fstat(existing, &info);
  int code = DosBeginReplacement(location.directory, location.name, 0600, file.replacement);
  if (code != 0) {
    return code;
  }
  fchmod(file.replacement.handle, info.st_mode & 07777);
  file.handle = file.replacement.handle;
  file.lockedOld = existing;
  file.mode = DosFileMode::Output;
  return 0;
}

// Re-creates the locked existing file beside it; where the directory
// refuses a new file the re-creation is refused, the old file untouched.
void Recreate(DosFile& file, const DosLocation& location, int existing) {
  if (int code = BeginBeside(file, location, existing); code != 0) {
    close(existing);
    DosFail(code);
  }
}

void CreateNew(DosFile& file, const DosLocation& location) {
  int code = DosBeginReplacement(location.directory, location.name, kNewFileMode, file.replacement);
  if (code != 0) {
    DosFail(code);
    return;
  }
  file.handle = file.replacement.handle;
  file.mode = DosFileMode::Output;
}

// Drops a Ctrl-Z that ends the file and remembers where the append starts.
void StartAppendInPlace(DosFile& file) {
  off_t size = lseek(file.handle, 0, SEEK_END);
  char last = 0;
  file.appendStart = size < 0 ? 0 : size;
  if (size > 0 && pread(file.handle, &last, 1, size - 1) == 1 && last == kCtrlZ) {
    if (ftruncate(file.handle, size - 1) != 0) {
      DosFail(kDosWriteError);
      return;
    }
    file.appendStart = size - 1;
    file.droppedCtrlZ = true;
  }
}

// Gives an appended file back its old length (and its Ctrl-Z).
void UndoAppend(DosFile& file) {
  if (ftruncate(file.handle, file.appendStart) == 0 && file.droppedCtrlZ) {
    ssize_t written = DosCallWrite(file.handle, &kCtrlZ, 1);
    (void)written;
  }
}

// Writes bytes to the file's handle; false when they could not all be written.
bool WriteAll(int handle, std::string_view bytes) {
  const int error = WriteAllBytes(handle, bytes, DosCallWrite);
  if (error != 0) {
    DosFail(error == EROFS ? kDosWriteProtected : kDosWriteError);
    return false;
  }
  return true;
}

// Copies the old file, less a Ctrl-Z that ends it, into the new one;
// false with the result set when that fails.
bool CopyOld(DosFile& file, int old) {
  struct stat info;
  off_t size = fstat(old, &info) == 0 ? info.st_size : 0;
  char last = 0;
  if (size > 0 && pread(old, &last, 1, size - 1) == 1 && last == kCtrlZ) {
    --size;
  }
  std::string block(kCopyBytes, '\0');
  for (off_t at = 0; at < size;) {
    const size_t wanted = static_cast<size_t>(std::min<off_t>(size - at, kCopyBytes));
    const ssize_t n = pread(old, block.data(), wanted, at);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      DosFail(kDosReadError);
      return false;
    }
    if (!WriteAll(file.handle, std::string_view(block.data(), static_cast<size_t>(n)))) {
      return false;
    }
    at += n;
  }
  return true;
}

// False where a sticky directory keeps us from renaming over the file
// (another user's, in a directory not ours; root may).
bool MayReplace(int directory, int existing) {
  struct stat folder;
  struct stat info;
  const uid_t user = geteuid();
  return fstat(directory, &folder) != 0 || fstat(existing, &info) != 0 ||
         (folder.st_mode & S_ISVTX) == 0 || user == 0 || info.st_uid == user ||
         folder.st_uid == user;
}

// Appends to the locked existing file as a new file beside it that starts
// with the old contents; where no file can be made beside it or put in its
// place, in place.
void Append(DosFile& file, const DosLocation& location, int existing) {
  const int code = MayReplace(location.directory, existing) ? BeginBeside(file, location, existing)
                                                            : kDosAccessDenied;
  if (code == kDosAccessDenied) {
    file.handle = existing;
    file.mode = DosFileMode::Output;
    StartAppendInPlace(file);
  } else if (code != 0) {
    close(existing);
    DosFail(code);
  } else if (!CopyOld(file, existing)) {
    Release(file);
  }
}

void Flush(DosFile& file) {
  bool written = true;
  if (file.device == DosDevice::Printer) {
    written = PrinterSend(file.buffer);
    if (!written) {
      DosFail(kDosDeviceWriteFault);
    }
  } else if (file.device == DosDevice::None) {
    written = WriteAll(file.handle, file.buffer);
  }
  file.failed = file.failed || !written;
  file.buffer.clear();
}

// Ends the writing of a file on disk: the new file put in place, or the
// appended file synced; a failed append is cut back.
void FinishOutput(DosFile& file) {
  if (file.replacement.handle >= 0) {
    file.handle = -1;
    if (!file.failed) {
      DosFail(DosFinishReplacement(file.replacement));
    }
    return;
  }
  if (!file.failed && DosCallSync(file.handle) != 0) {
    DosFail(kDosWriteError);
    file.failed = true;
  }
  if (file.failed && file.appendStart >= 0) {
    UndoAppend(file);
  }
}

}  // namespace

void DosFail(int code) {
  if (PendingResult == 0) {
    PendingResult = code;
  }
}

bool DosReadyFor(DosFile& file, DosFileMode wanted) {
  if (PendingResult != 0) {
    return false;
  }
  if (file.mode == DosFileMode::Closed) {
    DosFail(kDosNotOpen);
  } else if (file.mode != wanted) {
    DosFail(wanted == DosFileMode::Input ? kDosNotForInput : kDosNotForOutput);
  }
  return PendingResult == 0;
}

std::string DosCurrentDirectory() {
  DosDriveC();  // C: is fixed from here on
  return "C:\\";
}

bool DosFileExists(const std::string& path) {
  DosLocation location;
  if (DosResolve(path, location) != 0) {
    return false;
  }
  if (location.directory >= 0) {
    close(location.directory);
  }
  return location.exists && location.device == DosDevice::None;
}

void DosReset(DosFile& file, const std::string& path) {
  DosLocation location;
  if (!LocateEntry(file, path, DosFileMode::Input, location) || !MustExist(location)) {
    return;
  }
  file.handle = OpenExisting(location, O_RDONLY, LOCK_SH);
  close(location.directory);
  if (file.handle >= 0) {
    file.mode = DosFileMode::Input;
  }
}

void DosRewrite(DosFile& file, const std::string& path) {
  DosLocation location;
  if (!LocateEntry(file, path, DosFileMode::Output, location)) {
    return;
  }
  if (!location.exists) {
    CreateNew(file, location);
  } else if (int existing = OpenExisting(location, O_WRONLY, LOCK_EX); existing >= 0) {
    Recreate(file, location, existing);
  }
  close(location.directory);
}

void DosAppend(DosFile& file, const std::string& path) {
  DosLocation location;
  if (!LocateEntry(file, path, DosFileMode::Output, location) || !MustExist(location)) {
    return;
  }
  if (int existing = OpenExisting(location, O_RDWR | O_APPEND, LOCK_EX); existing >= 0) {
    Append(file, location, existing);
  }
  close(location.directory);
}

void DosClose(DosFile& file) {
  if (file.mode == DosFileMode::Closed) {
    DosFail(kDosNotOpen);
    return;
  }
  if (file.mode == DosFileMode::Output) {
    Flush(file);
    if (file.device == DosDevice::None) {
      FinishOutput(file);
    }
  }
  // Written output is synced (or failed) by now, so the close's own
  // result tells nothing more.
  if (file.handle >= 0) {
    DosCallClose(file.handle);
  }
  file.handle = -1;
  Release(file);
}

int DosWriteNewFile(const std::string& path,
                    std::string_view bytes,
                    const std::function<std::string()>& nextName) {
  DosLocation location;
  if (int code = DosResolve(path, location); code != 0) {
    return code;
  }
  if (location.device != DosDevice::None) {
    return kDosAccessDenied;
  }
  DosReplacement replacement;
  int code = DosBeginReplacement(location.directory, location.name, kNewFileMode, replacement);
  close(location.directory);
  if (code != 0) {
    return code;
  }
  const int before = DosIoResult();
  const bool written = WriteAll(replacement.handle, std::string(bytes));
  code = DosIoResult();
  PendingResult = before;
  if (!written) {
    DosDropReplacement(replacement);
    return code;
  }
  return DosFinishNewFile(replacement, nextName);
}

int DosIoResult() {
  int code = PendingResult;
  PendingResult = 0;
  return code;
}

void DosWrite(DosFile& file, std::string_view text) {
  if (!DosReadyFor(file, DosFileMode::Output)) {
    // Text refused while another result is pending: the file is not whole.
    file.failed = file.failed || file.mode == DosFileMode::Output;
    return;
  }
  file.buffer.append(text);
  // An append in place goes out whole at the close, so that a kill while
  // it is being written leaves the file as it was.
  if (file.buffer.size() >= kBlockBytes && file.appendStart < 0) {
    Flush(file);
  }
}

void DosWriteLine(DosFile& file, std::string_view text) {
  DosWrite(file, text);
  DosWrite(file, "\r\n");
}
