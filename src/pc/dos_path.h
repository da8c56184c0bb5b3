/*
 * DOS paths inside the start-up directory: drive C: is that directory, the
 * components are matched case-insensitively to the entries there, and
 * nothing outside it can be named (no "..", no symbolic links).
 */
#pragma once

#include <string>

struct DosLocation {
  int directory = -1;  // open handle of the directory holding the entry
  std::string name;    // the entry's name as it exists, or as typed when new
  bool exists = false;
};

// Resolves path; returns 0 and fills location (the caller closes
// location.directory), or a DOS code: 3 path not found, 4 too many open
// files, 5 access denied, 15 invalid drive.
int DosResolve(const std::string& path, DosLocation& location);

// The DOS code of a failed host call; notFound is the code for ENOENT.
int DosCodeOfErrno(int error, int notFound);
