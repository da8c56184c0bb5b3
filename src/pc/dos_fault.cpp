/*
 * Counted system calls: each asks Faulted before it is made.
 */
#include "pc/dos_fault.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace {

DosFault fault;
int counted = 0;
bool reached = false;
DosCall reachedCall = DosCall::Write;

// True when this call is to fail (errno set); raises the fault's signal
// when it is the one to end the process.
bool Faulted(DosCall call) {
  if (fault.call == 0 || (fault.only && *fault.only != call) || ++counted != fault.call) {
    return false;
  }
  reached = true;
  reachedCall = call;
  if (fault.signal != 0) {
    raise(fault.signal);
  }
  errno = fault.error;
  return fault.error != 0;
}

}  // namespace

void DosSetFault(const DosFault& set) {
  fault = set;
  counted = 0;
  reached = false;
}

bool DosFaultReached(DosCall& call) {
  call = reachedCall;
  return reached;
}

ssize_t DosCallWrite(int handle, const void* bytes, size_t size) {
  return Faulted(DosCall::Write) ? -1 : write(handle, bytes, size);
}

int DosCallLink(int fromDirectory, const char* from, int toDirectory, const char* to, int flags) {
  return Faulted(DosCall::Link) ? -1 : linkat(fromDirectory, from, toDirectory, to, flags);
}

int DosCallRename(int directory, const char* from, const char* to, unsigned int flags) {
  if (Faulted(DosCall::Rename)) {
    return -1;
  }
  return flags == 0 ? renameat(directory, from, directory, to)
                    : renameat2(directory, from, directory, to, flags);
}

int DosCallSync(int handle, DosCall kind) {
  return Faulted(kind) ? -1 : fsync(handle);
}

int DosCallClose(int handle) {
  if (Faulted(DosCall::Close)) {
    const int error = errno;
    close(handle);
    errno = error;
    return -1;
  }
  return close(handle);
}
