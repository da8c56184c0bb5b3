/*
 * LPT1 as the file LPT1.PRN in drive C:, opened for appending at the first
 * finished line and kept open while it is the file of that name. Each line
 * is mapped to UTF-8 and written with one call, so nothing waits in a buffer
 * of ours. A write that fails cuts the file back to the end of the last
 * whole line we wrote (or to where it ended when we opened it), so a full
 * disk leaves no part of a line or of a character. Writes go through the
 * fault point (pc/dos/dos_fault.h).
 */
#include "pc/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "pc/code_page_437.h"
#include "pc/dos/dos_fault.h"
#include "pc/dos/dos_path.h"
#include "pc/write_all_bytes.h"

namespace {

int PrinterHandle = -1;
off_t LineEnd = 0;  // where the last whole line ends in the open file
std::string PendingLine;
bool (*PrinterSink)(std::string_view bytes) = nullptr;

// True while the open handle is the file named LPT1.PRN in C:.
bool StillNamed() {
  struct stat open;
  struct stat named;
  return fstat(PrinterHandle, &open) == 0 &&
         fstatat(DosDriveC(), kPrinterFileName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool OpenPrinter() {
  if (PrinterHandle >= 0 && StillNamed()) {
    return true;
  }
  PrinterClose();
  if (DosDriveC() < 0) {
    return false;
  }
  PrinterHandle = openat(DosDriveC(), kPrinterFileName,
                         O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  struct stat info;
  if (PrinterHandle >= 0 && (fstat(PrinterHandle, &info) != 0 || !S_ISREG(info.st_mode))) {
    PrinterClose();
  }
  if (PrinterHandle >= 0) {
    LineEnd = info.st_size;
  }
  return PrinterHandle >= 0;
}

// Cuts the file back to its last whole line where a failed write left more.
void CutBackToLastLine() {
  struct stat info;
  if (fstat(PrinterHandle, &info) == 0 && info.st_size > LineEnd) {
    const int cut = ftruncate(PrinterHandle, LineEnd);
    (void)cut;  // a file that cannot be cut stays as it is
  }
}

// Writes bytes at the end of the file; when that fails, cuts the file back
// to its last whole line.
bool WriteAll(std::string_view bytes) {
  if (WriteAllBytes(PrinterHandle, bytes, DosCallWrite) != 0) {
    CutBackToLastLine();
    return false;
  }
  const size_t lastLineFeed = bytes.rfind('\n');
  const off_t end = lseek(PrinterHandle, 0, SEEK_CUR);
  if (lastLineFeed != std::string_view::npos && end >= 0) {
    LineEnd = end - static_cast<off_t>(bytes.size() - 1 - lastLineFeed);
  }
  return true;
}

}  // namespace

void PrinterWrite(std::string_view text) {
  PendingLine.append(text);
}

bool PrinterWriteLine(std::string_view text) {
  std::string line = PendingLine;
  line.append(text);
  line += "\r\n";
  PendingLine.clear();
  return PrinterSend(line);
}

bool PrinterSend(std::string_view bytes) {
  if (bytes.empty()) {
    return true;
  }
  if (PrinterSink != nullptr) {
    return PrinterSink(bytes);
  }
  if (OpenPrinter() && WriteAll(PrinterOutputText(bytes))) {
    return true;
  }
  PrinterClose();
  return false;
}

std::string PrinterOutputText(std::string_view bytes) {
  constexpr unsigned char kDelete = 127;
  std::string text;
  text.reserve(bytes.size());
  for (char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < ' ' || code == kDelete) {
      text += byte;
    } else {
      text += Cp437ToUtf8(std::string_view(&byte, 1));
    }
  }
  return text;
}

void PrinterSetSink(bool (*sink)(std::string_view bytes)) {
  PrinterSink = sink;
}

void PrinterClose() {
  if (PrinterHandle >= 0) {
    close(PrinterHandle);
  }
  PrinterHandle = -1;
}
