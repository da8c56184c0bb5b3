/*
 * LPT1 as the file LPT1.PRN in drive C:, opened for appending at the first
 * finished line and kept open while it is the file of that name. Each line
 * is mapped to UTF-8 and written with one call, so nothing waits in a buffer
 * of ours.
 */
#include "pc/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "pc/code_page_437.h"
#include "pc/dos_path.h"

namespace {

int printerHandle = -1;
std::string pendingLine;
bool (*printerSink)(std::string_view bytes) = nullptr;

// True while the open handle is the file named LPT1.PRN in C:.
bool StillNamed() {
  struct stat open;
  struct stat named;
  return fstat(printerHandle, &open) == 0 &&
         fstatat(DosDriveC(), kPrinterFileName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool OpenPrinter() {
  if (printerHandle >= 0 && StillNamed()) {
    return true;
  }
  PrinterClose();
  if (DosDriveC() < 0) {
    return false;
  }
  printerHandle = openat(DosDriveC(), kPrinterFileName,
                         O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  struct stat info;
  if (printerHandle >= 0 && (fstat(printerHandle, &info) != 0 || !S_ISREG(info.st_mode))) {
    PrinterClose();
  }
  return printerHandle >= 0;
}

bool WriteAll(std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(printerHandle, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void PrinterWrite(std::string_view text) {
  pendingLine.append(text);
}

bool PrinterWriteLine(std::string_view text) {
  std::string line = pendingLine;
  line.append(text);
  line += "\r\n";
  pendingLine.clear();
  return PrinterSend(line);
}

bool PrinterSend(std::string_view bytes) {
  if (bytes.empty()) {
    return true;
  }
  if (printerSink != nullptr) {
    return printerSink(bytes);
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
  printerSink = sink;
}

void PrinterClose() {
  if (printerHandle >= 0) {
    close(printerHandle);
  }
  printerHandle = -1;
}
