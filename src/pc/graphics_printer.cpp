/*
 * Printing the graphics screen: encode the framebuffer, choose the first
 * free picture number from one listing of drive C:, and write the picture
 * as a new DOS file, which is written beside its name and put in place
 * only when complete and only where no entry has the name (pc/dos/dos_file.h);
 * a name another program took meanwhile passes on to the next free number.
 */
#include "pc/graphics_printer.h"

#include <strings.h>

#include <bitset>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "pc/dos/dos_file.h"
#include "pc/dos/dos_path.h"
#include "pc/png_writer.h"

namespace {

using TakenNumbers = std::bitset<kLastPictureNumber + 1>;

// The number of a name of the form PLOTnnnn.PNG in any letter case, else 0.
int PictureNumberOf(const char* name) {
  if (std::strlen(name) != 12 || strncasecmp(name, "PLOT", 4) != 0 ||
      strcasecmp(name + 8, ".PNG") != 0) {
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

// The numbers whose names an entry of drive C: holds, whatever its kind;
// false unless the listing ran to its end.
bool ListTakenNumbers(TakenNumbers& taken) {
  return DosDriveC() >= 0 && DosForEachEntry(DosDriveC(), [&taken](const char* name) {
           if (int number = PictureNumberOf(name); number != 0) {
             taken.set(static_cast<size_t>(number));
           }
         });
}

}  // namespace

std::string PictureFileName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "PLOT%04d.PNG", number);
  return name;
}

bool PrintGraphicsScreen() {
  std::string bytes;
  TakenNumbers taken;
  if (!EncodeGraphicsPng(bytes) || !ListTakenNumbers(taken)) {
    return false;
  }
  int number = 0;
  auto nextName = [&taken, &number]() -> std::string {
    while (++number <= kLastPictureNumber) {
      if (!taken.test(static_cast<size_t>(number))) {
        return PictureFileName(number);
      }
    }
    return "";
  };
  const std::string first = nextName();
  return !first.empty() && DosWriteNewFile("C:\\" + first, bytes, nextName) == 0;
}
