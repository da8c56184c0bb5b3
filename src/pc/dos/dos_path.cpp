/*
 * Resolving a DOS path to a directory handle and an entry name, one
 * component at a time from the handle of drive C: with openat and
 * O_NOFOLLOW, so that every step stays below the start-up directory.
 */
#include "pc/dos/dos_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "pc/code_page_437.h"
#include "pc/dos/dos_result.h"

namespace {

int DriveC = -1;
int DriveCError = 0;

char FoldCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameName(const std::string& a, const char* b) {
  size_t length = std::strlen(b);
  if (a.size() != length) {
    return false;
  }
  for (size_t i = 0; i < length; ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) {
      return false;
    }
  }
  return true;
}

bool IsValidComponent(const std::string& name) {
  if (name.empty() || name == "..") {
    return false;
  }
  for (unsigned char c : name) {
    if (c < 32 || std::strchr("\"*:<>?|", c) != nullptr) {
      return false;
    }
  }
  return true;
}

// A readable handle of directory (the handle of C: is a path handle).
int OpenListing(int directory) {
  return openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The entry of directory whose name equals name but for case: the exact
// spelling if present, else the alphabetically first match.
bool FindEntry(int directory, const std::string& name, std::string& found) {
  struct stat info;
  if (fstatat(directory, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    found = name;
    return true;
  }
  bool any = false;
  DosForEachEntry(directory, [&](const char* entry) {
    if (SameName(name, entry) && (!any || found > entry)) {
      found = entry;
      any = true;
    }
  });
  return any;
}

// DOS ignores the dots that end a name: "Poly." is "Poly". A name of dots
// alone ("." or "..") stays as it is.
std::string WithoutTrailingDots(const std::string& name) {
  size_t end = name.find_last_not_of('.');
  return end == std::string::npos ? name : name.substr(0, end + 1);
}

std::vector<std::string> SplitComponents(const std::string& rest) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : rest) {
    if (c == '\\' || c == '/') {
      if (!part.empty() && part != ".") {
        parts.push_back(part);
      }
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

// The device a file name stands for: its part before the first dot, in any
// case, is one of the DOS device names.
DosDevice DeviceNamed(const std::string& name) {
  static const struct {
    const char* name;
    DosDevice device;
  } kDevices[] = {
      {"LPT1", DosDevice::Printer}, {"LPT2", DosDevice::Printer}, {"LPT3", DosDevice::Printer},
      {"PRN", DosDevice::Printer},  {"NUL", DosDevice::Null},     {"CON", DosDevice::Refused},
      {"AUX", DosDevice::Refused},  {"COM1", DosDevice::Refused}, {"COM2", DosDevice::Refused},
      {"COM3", DosDevice::Refused}, {"COM4", DosDevice::Refused},
  };
  std::string base = name.substr(0, name.find('.'));
  for (const auto& device : kDevices) {
    if (SameName(base, device.name)) {
      return device.device;
    }
  }
  return DosDevice::None;
}

// A component as the file system names it: UTF-8, without the ending dots.
std::string HostName(const std::string& component) {
  return Cp437ToUtf8(WithoutTrailingDots(component));
}

// Steps from directory into its subdirectory named (case-insensitively) name.
int EnterDirectory(int& directory, const std::string& name) {
  std::string found;
  if (!IsValidComponent(name) || !FindEntry(directory, HostName(name), found)) {
    return kDosPathNotFound;
  }
  int next = openat(directory, found.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (next < 0) {
    return errno == ELOOP ? kDosPathNotFound : DosCodeOfErrno(errno, kDosPathNotFound);
  }
  close(directory);
  directory = next;
  return 0;
}

}  // namespace

void DosSetStartDirectory(const std::string& hostDirectory) {
  if (DriveC >= 0) {
    close(DriveC);
  }
  DriveC = -1;
  DriveCError = 0;
  if (!hostDirectory.empty()) {
    DriveC = open(hostDirectory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    DriveCError = DriveC < 0 ? errno : 0;
  }
}

int DosDriveC() {
  if (DriveC < 0 && DriveCError == 0) {
    DriveC = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    DriveCError = DriveC < 0 ? errno : 0;
  }
  return DriveC;
}

bool DosForEachEntry(int directory, const std::function<void(const char* name)>& visit) {
  int copy = OpenListing(directory);
  DIR* listing = copy < 0 ? nullptr : fdopendir(copy);
  if (listing == nullptr) {
    if (copy >= 0) {
      close(copy);
    }
    return false;
  }
  errno = 0;
  while (const dirent* entry = readdir(listing)) {
    visit(entry->d_name);
    errno = 0;
  }
  const bool complete = errno == 0;
  closedir(listing);
  return complete;
}

int DosCodeOfErrno(int error, int notFound) {
  switch (error) {
    case ENOENT:
      return notFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return kDosPathNotFound;
    case EMFILE:
    case ENFILE:
      return kDosTooManyOpenFiles;
    case EROFS:
      return kDosWriteProtected;
    case ENOSPC:
    case EDQUOT:
      return kDosWriteError;
    default:
      return kDosAccessDenied;
  }
}

int DosResolve(const std::string& path, DosLocation& location) {
  std::string rest = path;
  size_t colon = path.find(':');
  if (colon != std::string::npos) {
    if (colon != 1) {
      return kDosPathNotFound;
    }
    if (FoldCase(path[0]) != 'C') {
      return kDosInvalidDrive;
    }
    rest = path.substr(2);
  }
  std::vector<std::string> parts = SplitComponents(rest);
  if (DosDriveC() < 0) {
    return DosCodeOfErrno(DriveCError, kDosPathNotFound);
  }
  int directory = OpenListing(DosDriveC());
  if (directory < 0) {
    return DosCodeOfErrno(errno, kDosPathNotFound);
  }
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    if (int code = EnterDirectory(directory, parts[i]); code != 0) {
      close(directory);
      return code;
    }
  }
  const std::string& typed = parts.back();
  if (!IsValidComponent(typed) || typed == ".") {
    close(directory);
    return kDosPathNotFound;
  }
  location.device = DeviceNamed(typed);
  if (location.device != DosDevice::None) {
    close(directory);
    location.name = typed;
    return 0;
  }
  const std::string name = HostName(typed);
  location.directory = directory;
  location.exists = FindEntry(directory, name, location.name);
  if (!location.exists) {
    location.name = name;
  }
  return 0;
}
