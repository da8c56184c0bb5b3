/*
 * The fault point of the DOS file layer. Every write, link, rename, sync
 * and close of a file being saved or printed goes through these calls,
 * which count them. A test sets which counted call fails (with an errno,
 * nothing done) or ends the process (with a signal raised just before the
 * call), or, cut, is made first (a write only half of its bytes) and then
 * fails or ends the process; and reads which kind of call that was. A test
 * may also refuse unnamed files (O_TMPFILE), as a file system without them
 * does. With no fault set each call is the plain system call.
 */
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

enum class DosCall : uint8_t { Write, Link, Rename, Sync, SyncDirectory, Close };

struct DosFault {
  int call = 0;                 // the k-th counted call from the setting on; 0 for none
  int error = 0;                // the errno that call fails with, or
  int signal = 0;               // the signal raised in its place
  std::optional<DosCall> only;  // counting only calls of this kind
  bool cut = false;             // the call made (a write: half its bytes) before the fault
  bool noUnnamedFiles = false;  // O_TMPFILE refused with EOPNOTSUPP
};

// Sets the fault and starts counting from 0.
void DosSetFault(const DosFault& fault);
// True once the set call was reached; `call` then holds its kind.
bool DosFaultReached(DosCall& call);

// An unnamed file (O_TMPFILE) in directory, not counted.
int DosCallOpenUnnamed(int directory, int flags, mode_t mode);
ssize_t DosCallWrite(int handle, const void* bytes, size_t size);
int DosCallLink(int fromDirectory, const char* from, int toDirectory, const char* to, int flags);
int DosCallRename(int directory, const char* from, const char* to, unsigned int flags);
int DosCallSync(int handle, DosCall kind = DosCall::Sync);
// Closes handle in every case, as close does; the result is close's.
int DosCallClose(int handle);
