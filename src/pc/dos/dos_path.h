/*
 * DOS paths inside drive C:. Drive C: is the directory the program started
 * in, held open from the first use, so it stays the same directory when it
 * is renamed or its path grows beyond PATH_MAX. Components are matched
 * case-insensitively to the entries there, typed in code page 437 and
 * looked up as UTF-8, and nothing outside C: can be named (no "..", no
 * symbolic links). A final component named as a DOS device (LPT1 to LPT3,
 * PRN, NUL, CON, AUX, COM1 to COM4, with any extension) is that device.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Drive C:: the working directory at the first use unless set before; tests
// point it at a scratch directory ("" goes back to the working directory at
// the next use).
void DosSetStartDirectory(const std::string& hostDirectory);
// The handle of drive C: (O_PATH), or -1 when it could not be opened.
int DosDriveC();

enum class DosDevice : uint8_t { None, Printer, Null, Refused };

struct DosLocation {
  int directory = -1;  // open handle of the directory holding the entry
  std::string name;    // the entry's host name as it exists, or as typed when new
  bool exists = false;
  DosDevice device = DosDevice::None;  // a device name: no directory is open
};

// Resolves path; returns 0 and fills location (the caller closes
// location.directory), or a DOS code: 3 path not found, 4 too many open
// files, 5 access denied, 15 invalid drive.
int DosResolve(const std::string& path, DosLocation& location);

// The DOS code of a failed host call; notFound is the code for ENOENT.
int DosCodeOfErrno(int error, int notFound);

// Calls visit with the name of each entry of directory ("." and ".."
// included); false when the directory cannot be listed to its end.
bool DosForEachEntry(int directory, const std::function<void(const char* name)>& visit);
