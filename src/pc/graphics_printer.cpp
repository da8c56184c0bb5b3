/*
 * Printing the graphics screen: encode the framebuffer, choose the first
 * free picture number from one listing of drive C:, write the bytes to a
 * hidden file beside the final name, then rename it there without
 * replacing anything that appeared meanwhile.
 */
#include "pc/graphics_printer.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <bitset>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "pc/dos_file.h"
#include "pc/dos_path.h"
#include "pc/png_writer.h"

namespace {

using TakenNumbers = std::bitset<kLastPictureNumber + 1>;

// The number of a name of the form PLOTnnnn.PNG in any letter case, else 0.
int PictureNumberOf(const std::string& name) {
  if (name.size() != 12 || strncasecmp(name.c_str(), "PLOT", 4) != 0 ||
      strcasecmp(name.c_str() + 8, ".PNG") != 0) {
    return 0;
  }
  int number = 0;
  for (int i = 4; i < 8; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
      return 0;
    }
    number = number * 10 + (name[i] - '0');
  }
  return number;
}

// The numbers whose names an entry of drive C: holds, whatever its kind.
bool ListTakenNumbers(TakenNumbers& taken) {
  int handle = DosOpenListing(DosDriveC());
  DIR* listing = handle < 0 ? nullptr : fdopendir(handle);
  if (listing == nullptr) {
    if (handle >= 0) {
      close(handle);
    }
    return false;
  }
  while (dirent* entry = readdir(listing)) {
    if (int number = PictureNumberOf(entry->d_name); number != 0) {
      taken.set(static_cast<size_t>(number));
    }
  }
  closedir(listing);
  return true;
}

// A new hidden file for the picture, its name in `temporary`; -1 when none
// can be made.
int CreateHidden(int directory, std::string& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = ".PLOT.PNG.olvar-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
    int handle =
        openat(directory, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle >= 0 || errno != EEXIST) {
      return handle;
    }
  }
  return -1;
}

// The bytes in full and on the disk under a new hidden name, kept in
// `temporary`; on failure no hidden file is left.
bool WriteHidden(int directory, std::string& temporary, const std::string& bytes) {
  int handle = CreateHidden(directory, temporary);
  FILE* file = handle < 0 ? nullptr : fdopen(handle, "wb");
  if (file == nullptr) {
    if (handle >= 0) {
      close(handle);
      unlinkat(directory, temporary.c_str(), 0);
    }
    return false;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                 std::fflush(file) == 0 && fsync(handle) == 0;
  if (std::fclose(file) != 0 || !written) {
    unlinkat(directory, temporary.c_str(), 0);
    return false;
  }
  return true;
}

// Renames without replacing; false with errno EEXIST when the name is taken.
bool RenameIntoPlace(int directory, const std::string& from, const std::string& to) {
  if (renameat2(directory, from.c_str(), directory, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return false;
  }
  // A file system without the no-replace rename: a link fails on a taken name.
  if (linkat(directory, from.c_str(), directory, to.c_str(), 0) != 0) {
    return false;
  }
  unlinkat(directory, from.c_str(), 0);
  return true;
}

// Places the hidden file under the first free number, passing over names
// taken since the listing.
bool PlacePicture(int directory, const std::string& temporary, TakenNumbers& taken) {
  for (int number = 1; number <= kLastPictureNumber; ++number) {
    if (taken.test(static_cast<size_t>(number))) {
      continue;
    }
    if (RenameIntoPlace(directory, temporary, PictureFileName(number))) {
      return true;
    }
    if (errno != EEXIST) {
      return false;
    }
    taken.set(static_cast<size_t>(number));
  }
  return false;
}

bool PrintInto(int directory, const std::string& bytes) {
  TakenNumbers taken;
  if (!ListTakenNumbers(taken) || taken.count() == kLastPictureNumber) {
    return false;
  }
  std::string temporary;
  if (!WriteHidden(directory, temporary, bytes)) {
    return false;
  }
  if (!PlacePicture(directory, temporary, taken)) {
    unlinkat(directory, temporary.c_str(), 0);
    return false;
  }
  return true;
}

}  // namespace

std::string PictureFileName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "PLOT%04d.PNG", number);
  return name;
}

bool PrintGraphicsScreen() {
  std::string bytes;
  if (!EncodeGraphicsPng(bytes)) {
    return false;
  }
  int directory = DosOpenListing(DosDriveC());
  if (directory < 0) {
    return false;
  }
  bool printed = PrintInto(directory, bytes);
  close(directory);
  return printed;
}
