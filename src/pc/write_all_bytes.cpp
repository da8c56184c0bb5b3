/*
 * The write loop: partial writes go on from where they stopped.
 */
#include "pc/write_all_bytes.h"

#include <cerrno>

int WriteAllBytes(int handle, std::string_view bytes, WriteCall write) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(handle, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return n < 0 ? errno : ENOSPC;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}
