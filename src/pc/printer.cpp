/*
 * LPT1 as the file LPT1.PRN in the start-up directory, opened for appending
 * at the first finished line and kept open. Each line is written with one
 * call, so nothing waits in a buffer of ours.
 */
#include "pc/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "pc/dos_file.h"

namespace {

int printerHandle = -1;
std::string pendingLine;

bool OpenPrinter() {
  if (printerHandle >= 0) {
    return true;
  }
  int directory = open(DosStartDirectory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) {
    return false;
  }
  printerHandle = openat(directory, kPrinterFileName,
                         O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  close(directory);
  struct stat info;
  if (printerHandle >= 0 && (fstat(printerHandle, &info) != 0 || !S_ISREG(info.st_mode))) {
    PrinterClose();
  }
  return printerHandle >= 0;
}

bool WriteAll(const std::string& bytes) {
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
  if (OpenPrinter() && WriteAll(line)) {
    return true;
  }
  PrinterClose();
  return false;
}

void PrinterClose() {
  if (printerHandle >= 0) {
    close(printerHandle);
  }
  printerHandle = -1;
}
