/*
 * One writer at a time: an existing file is opened under a flock held
 * until its handle closes, exclusive for a save and shared for reading.
 * Another holder is waited for up to kDosLockWaitMs; then the opening is
 * refused as DOS refuses a file another program has open (code 5). A file
 * replaced while it was waited for is opened again under its name.
 */
#pragma once

#include <sys/file.h>

#include <string>

inline constexpr int kDosLockWaitMs = 3000;

// Opens the existing regular file name of directory with flags (no
// O_CREAT) and locks it (LOCK_SH or LOCK_EX); the handle, or -1 with code
// set to the DOS code.
int DosOpenLocked(int directory, const std::string& name, int flags, int lockKind, int& code);
