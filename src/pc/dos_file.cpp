/*
 * DOS text files over host file descriptors. Input is read ahead in blocks
 * into the file's buffer; output is gathered there and written in blocks
 * and at DosClose. The pending I/O result keeps the first failure until
 * DosIoResult takes it. Re-creating an existing file writes a temporary
 * file beside it and renames it over the old one at a clean close, so a
 * full disk or a write error never costs the file that was there.
 */
#include "pc/dos_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <string>

#include "pc/dos_number.h"
#include "pc/dos_path.h"

namespace {

constexpr size_t kBlockBytes = 4096;
constexpr int kCtrlZ = 26;
constexpr int kFileNotFound = 2;
constexpr int kAccessDenied = 5;
constexpr int kReadError = 100;
constexpr int kWriteError = 101;
constexpr int kNotOpen = 103;
constexpr int kNotForInput = 104;
constexpr int kNotForOutput = 105;
constexpr int kBadNumber = 106;

int pendingResult = 0;
std::string startDirectory;

void Fail(int code) {
  if (pendingResult == 0) {
    pendingResult = code;
  }
}

bool IsRegularFile(int handle) {
  struct stat info;
  return fstat(handle, &info) == 0 && S_ISREG(info.st_mode);
}

void Release(DosFile& file) {
  if (file.handle >= 0) {
    close(file.handle);
  }
  if (file.directory >= 0) {
    if (!file.temporary.empty()) {
      unlinkat(file.directory, file.temporary.c_str(), 0);
    }
    close(file.directory);
  }
  file = DosFile{};
}

// Opens a new temporary file beside the existing entry `name` in directory,
// with that entry's permissions; returns the handle or -1 with the result set.
int OpenReplacement(DosFile& file, int directory, const std::string& name, int existing) {
  struct stat info;
  fstat(existing, &info);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temporary = "." + name + ".olvar-" + std::to_string(getpid()) + "-" +
                            std::to_string(attempt);
    int handle = openat(directory, temporary.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (handle >= 0) {
      fchmod(handle, info.st_mode & 07777);
      file.directory = dup(directory);
      file.name = name;
      file.temporary = temporary;
      return handle;
    }
    if (errno != EEXIST) {
      Fail(DosCodeOfErrno(errno, kWriteError));
      return -1;
    }
  }
  Fail(kWriteError);
  return -1;
}

// Opens path with flags (O_CREAT only for a new file); returns the handle or -1 with the result
// set.
int OpenEntry(const std::string& path, int flags, bool mayCreate) {
  DosLocation location;
  if (int code = DosResolve(path, location); code != 0) {
    Fail(code);
    return -1;
  }
  if (!location.exists && !mayCreate) {
    close(location.directory);
    Fail(kFileNotFound);
    return -1;
  }
  int extra = location.exists ? 0 : O_CREAT | O_EXCL;
  int handle = openat(location.directory, location.name.c_str(),
                      flags | extra | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  int error = errno;
  close(location.directory);
  if (handle < 0) {
    Fail(error == ELOOP || error == EISDIR ? kAccessDenied : DosCodeOfErrno(error, kFileNotFound));
    return -1;
  }
  if (!IsRegularFile(handle)) {
    close(handle);
    Fail(kAccessDenied);
    return -1;
  }
  fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) & ~O_NONBLOCK);
  return handle;
}

void Open(DosFile& file, const std::string& path, int flags, bool mayCreate, DosFileMode mode) {
  if (file.mode != DosFileMode::Closed) {
    Release(file);
  }
  if (pendingResult != 0) {
    return;
  }
  int handle = OpenEntry(path, flags, mayCreate);
  if (handle >= 0) {
    file.handle = handle;
    file.mode = mode;
  }
}

// Drops a Ctrl-Z that ends the file, then places the handle at the end.
void SeekEndForAppend(int handle) {
  off_t size = lseek(handle, 0, SEEK_END);
  char last = 0;
  if (size > 0 && pread(handle, &last, 1, size - 1) == 1 && last == kCtrlZ) {
    if (ftruncate(handle, size - 1) != 0) {
      Fail(kWriteError);
    }
    lseek(handle, 0, SEEK_END);
  }
}

void Flush(DosFile& file) {
  size_t done = 0;
  while (done < file.buffer.size()) {
    ssize_t n = write(file.handle, file.buffer.data() + done, file.buffer.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      Fail(n < 0 && errno == EROFS ? 150 : kWriteError);
      break;
    }
    done += static_cast<size_t>(n);
  }
  file.buffer.clear();
}

bool ReadyFor(DosFile& file, DosFileMode wanted) {
  if (pendingResult != 0) {
    return false;
  }
  if (file.mode == DosFileMode::Closed) {
    Fail(kNotOpen);
  } else if (file.mode != wanted) {
    Fail(wanted == DosFileMode::Input ? kNotForInput : kNotForOutput);
  }
  return pendingResult == 0;
}

// The next byte, or -1 at Ctrl-Z or the physical end (a read error counts as the end).
int Peek(DosFile& file) {
  if (file.position == file.buffer.size()) {
    file.buffer.clear();
    file.position = 0;
    while (!file.physicalEnd && file.buffer.empty()) {
      char block[kBlockBytes];
      ssize_t n = read(file.handle, block, sizeof block);
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n < 0) {
        Fail(kReadError);
      }
      if (n <= 0) {
        file.physicalEnd = true;
      } else {
        file.buffer.assign(block, static_cast<size_t>(n));
      }
    }
  }
  if (file.position == file.buffer.size()) {
    return -1;
  }
  unsigned char c = static_cast<unsigned char>(file.buffer[file.position]);
  return c == kCtrlZ ? -1 : c;
}

// The next token, cut to limit characters; empty at the end of the text.
std::string ReadToken(DosFile& file, size_t limit) {
  int c = Peek(file);
  while (c >= 0 && c <= ' ') {
    ++file.position;
    c = Peek(file);
  }
  std::string token;
  while (c > ' ') {
    if (token.size() < limit) {
      token += static_cast<char>(c);
    }
    ++file.position;
    c = Peek(file);
  }
  return token;
}

}  // namespace

void DosSetStartDirectory(const std::string& hostDirectory) {
  startDirectory = hostDirectory;
}

const std::string& DosStartDirectory() {
  if (startDirectory.empty()) {
    char* cwd = getcwd(nullptr, 0);
    startDirectory = cwd != nullptr ? cwd : ".";
    free(cwd);
  }
  return startDirectory;
}

std::string DosCurrentDirectory() {
  DosStartDirectory();  // C: is fixed from here on
  return "C:\\";
}

void DosReset(DosFile& file, const std::string& path) {
  Open(file, path, O_RDONLY, false, DosFileMode::Input);
}

void DosRewrite(DosFile& file, const std::string& path) {
  if (file.mode != DosFileMode::Closed) {
    Release(file);
  }
  if (pendingResult != 0) {
    return;
  }
  DosLocation location;
  if (int code = DosResolve(path, location); code != 0) {
    Fail(code);
    return;
  }
  bool exists = location.exists;
  std::string name = location.name;
  int directory = location.directory;
  if (!exists) {
    close(directory);
    Open(file, path, O_WRONLY | O_TRUNC, true, DosFileMode::Output);
    return;
  }
  // The old file must be one we may rewrite; it stays untouched until the close.
  int existing = OpenEntry(path, O_WRONLY, false);
  if (existing >= 0) {
    file.handle = OpenReplacement(file, directory, name, existing);
    close(existing);
    if (file.handle >= 0) {
      file.mode = DosFileMode::Output;
    }
  }
  close(directory);
}

void DosAppend(DosFile& file, const std::string& path) {
  Open(file, path, O_RDWR, false, DosFileMode::Output);
  if (file.mode == DosFileMode::Output) {
    SeekEndForAppend(file.handle);
  }
}

void DosClose(DosFile& file) {
  if (file.mode == DosFileMode::Closed) {
    Fail(kNotOpen);
    return;
  }
  if (file.mode == DosFileMode::Output) {
    Flush(file);
  }
  int handle = file.handle;
  file.handle = -1;
  if (!file.temporary.empty() && pendingResult == 0 && fsync(handle) != 0) {
    Fail(kWriteError);
  }
  if (close(handle) != 0) {
    Fail(kWriteError);
  }
  if (!file.temporary.empty() && pendingResult == 0) {
    if (renameat(file.directory, file.temporary.c_str(), file.directory, file.name.c_str()) == 0) {
      file.temporary.clear();
    } else {
      Fail(kWriteError);
    }
  }
  Release(file);
}

int DosIoResult() {
  int code = pendingResult;
  pendingResult = 0;
  return code;
}

void DosWrite(DosFile& file, std::string_view text) {
  if (!ReadyFor(file, DosFileMode::Output)) {
    return;
  }
  file.buffer.append(text);
  if (file.buffer.size() >= kBlockBytes) {
    Flush(file);
  }
}

void DosWriteLine(DosFile& file, std::string_view text) {
  DosWrite(file, text);
  DosWrite(file, "\r\n");
}

namespace {

// The texts written for non-finite numbers, read back as what they stand for.
bool ParseNonFinite(const std::string& token, long double& value) {
  if (token == "INF" || token == "+INF" || token == "-INF") {
    value = token[0] == '-' ? -HUGE_VALL : HUGE_VALL;
    return true;
  }
  if (token == "NAN") {
    value = std::nanl("");
    return true;
  }
  return false;
}

}  // namespace

long double DosReadReal(DosFile& file) {
  long double value = 0;
  if (ReadyFor(file, DosFileMode::Input)) {
    std::string token = ReadToken(file, kRealTokenLimit);
    if (!token.empty() && !ParseReal(token, value) && !ParseNonFinite(token, value)) {
      Fail(kBadNumber);
    }
  }
  return value;
}

int32_t DosReadInteger(DosFile& file) {
  int32_t value = 0;
  if (ReadyFor(file, DosFileMode::Input)) {
    std::string token = ReadToken(file, kIntegerTokenLimit);
    if (!token.empty() && !ParseInteger(token, true, value)) {
      Fail(kBadNumber);
    }
  }
  return value;
}

void DosSkipLine(DosFile& file) {
  if (!ReadyFor(file, DosFileMode::Input)) {
    return;
  }
  for (int c = Peek(file); c >= 0; c = Peek(file)) {
    ++file.position;
    if (c == '\n') {
      return;
    }
    if (c == '\r') {
      if (Peek(file) == '\n') {
        ++file.position;
      }
      return;
    }
  }
}

bool DosEof(DosFile& file) {
  if (!ReadyFor(file, DosFileMode::Input)) {
    return true;
  }
  return Peek(file) < 0;
}
