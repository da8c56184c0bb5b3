/*
 * Counted system calls: each asks Reached whether it is the call the fault
 * is set for, and Strike fails or ends it before or, cut, after the call.
 */
#include "pc/dos/dos_fault.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace {

DosFault SetFault;
int CallsCounted = 0;
bool FaultReached = false;
DosCall FaultCall = DosCall::Write;

// True when this call is the one the fault is set for.
bool Reached(DosCall call) {
  if (SetFault.call == 0 || (SetFault.only && *SetFault.only != call) ||
      ++CallsCounted != SetFault.call) {
    return false;
  }
  FaultReached = true;
  FaultCall = call;
  return true;
}

// Raises the fault's signal, if any; true, with errno set, when the call
// is to fail.
bool Strike() {
  if (SetFault.signal != 0) {
    raise(SetFault.signal);
  }
  errno = SetFault.error;
  return SetFault.error != 0;
}

// The result of call, or failed where the fault strikes this call (hit).
template <typename Result, typename Call>
Result Counted(bool hit, Result failed, Call call) {
  if (!hit) {
    return call();
  }
  if (!SetFault.cut) {
    return Strike() ? failed : call();
  }
  const Result result = call();
  return Strike() ? failed : result;
}

}  // namespace

void DosSetFault(const DosFault& set) {
  SetFault = set;
  CallsCounted = 0;
  FaultReached = false;
}

bool DosFaultReached(DosCall& call) {
  call = FaultCall;
  return FaultReached;
}

int DosCallOpenUnnamed(int directory, int flags, mode_t mode) {
  if (SetFault.noUnnamedFiles) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return openat(directory, ".", O_TMPFILE | flags, mode);
}

ssize_t DosCallWrite(int handle, const void* bytes, size_t size) {
  const bool hit = Reached(DosCall::Write);
  // A cut write makes half of its bytes (at least one).
  const size_t made = hit && SetFault.cut ? (size + 1) / 2 : size;
  return Counted(hit, ssize_t{-1}, [&] { return write(handle, bytes, made); });
}

int DosCallLink(int fromDirectory, const char* from, int toDirectory, const char* to, int flags) {
  return Counted(Reached(DosCall::Link), -1,
                 [&] { return linkat(fromDirectory, from, toDirectory, to, flags); });
}

int DosCallRename(int directory, const char* from, const char* to, unsigned int flags) {
  return Counted(Reached(DosCall::Rename), -1, [&] {
    return flags == 0 ? renameat(directory, from, directory, to)
                      : renameat2(directory, from, directory, to, flags);
  });
}

int DosCallSync(int handle, DosCall kind) {
  return Counted(Reached(kind), -1, [&] { return fsync(handle); });
}

int DosCallClose(int handle) {
  bool closed = false;
  const int result = Counted(Reached(DosCall::Close), -1, [&] {
    closed = true;
    return close(handle);
  });
  if (!closed) {  // close releases the handle even when it fails
    const int error = errno;
    close(handle);
    errno = error;
  }
  return result;
}
