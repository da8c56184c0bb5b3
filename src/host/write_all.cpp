/*
 * Loops over write() until the whole buffer is out, advancing past what a partial write took and
 * retrying when a signal interrupts.
 */
#include "host/write_all.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

int WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return written < 0 ? errno : ENOSPC;
    }
    done += static_cast<size_t>(written);
  }
  return 0;
}
