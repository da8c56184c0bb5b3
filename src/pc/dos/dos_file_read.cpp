/*
 * Reading DOS text files: bytes from the file's buffer, filled in blocks,
 * up to a Ctrl-Z or the physical end; tokens (runs of characters above the
 * space, cut to a limit) read as numbers; and lines ended by CR LF, CR or LF.
 */
#include <unistd.h>

#include <cerrno>
#include <string>

#include "pc/dos/dos_file.h"
#include "pc/dos/dos_file_result.h"
#include "pc/dos/dos_number.h"
#include "pc/dos/dos_result.h"

namespace {

constexpr size_t kBlockBytes = 4096;
constexpr char kCtrlZ = 26;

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
        DosFail(kDosReadError);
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

long double DosReadReal(DosFile& file) {
  long double value = 0;
  if (DosReadyFor(file, DosFileMode::Input)) {
    std::string token = ReadToken(file, kRealTokenLimit);
    if (!token.empty() && !ParseReal(token, value) && !ParseNonFinite(token, value)) {
      DosFail(kDosBadNumber);
    }
  }
  return value;
}

int32_t DosReadInteger(DosFile& file) {
  int32_t value = 0;
  if (DosReadyFor(file, DosFileMode::Input)) {
    std::string token = ReadToken(file, kIntegerTokenLimit);
    if (!token.empty() && !ParseInteger(token, true, value)) {
      DosFail(kDosBadNumber);
    }
  }
  return value;
}

void DosSkipLine(DosFile& file) {
  if (!DosReadyFor(file, DosFileMode::Input)) {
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

bool DosReadLine(DosFile& file, std::string& line) {
  line.clear();
  if (!DosReadyFor(file, DosFileMode::Input) || Peek(file) < 0) {
    return false;
  }
  for (int c = Peek(file); c >= 0 && c != '\n' && c != '\r'; c = Peek(file)) {
    line += static_cast<char>(c);
    ++file.position;
  }
  DosSkipLine(file);
  return true;
}

bool DosEof(DosFile& file) {
  if (!DosReadyFor(file, DosFileMode::Input)) {
    return true;
  }
  return Peek(file) < 0;
}
