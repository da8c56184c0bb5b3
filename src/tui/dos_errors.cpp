/*
 * The DOS error table and the error box. The table holds every code that
 * has words of its own; any other code is named by number.
 */
#include "tui/dos_errors.h"

#include "pc/console.h"
#include "pc/dos_file.h"
#include "pc/timer.h"
#include "tui/timed_message.h"

namespace {

struct IoError {
  uint16_t code;
  const char* text;
};

constexpr IoError kIoErrors[] = {
    {2, "File not Found"},
    {3, "Path not Found"},
    {4, "Too many Open Files"},
    {5, "File Access Denied"},
    {6, "Invalid File Handle"},
    {12, "Invalid File Access Code"},
    {15, "Invalid Drive Number"},
    {16, "Can not Remove Current Directory"},
    {17, "Cannot Rename Across Drives"},
    {100, "Disk Read Error"},
    {101, "Disk Write Error"},
    {102, "File not Assigned"},
    {103, "File not Open"},
    {104, "File not Open for Input"},
    {105, "File not Open for Output"},
    {106, "Invalid Numeric Format"},
    {150, "Disk is Write-Protected"},
    {152, "Drive Not Ready"},
    {154, "CRC Error in Data"},
    {155, "Bad drive request structure length"},
    {156, "Disk Seek Error"},
    {157, "Unknown Media Type"},
    {158, "Sector Not Found"},
    {159, "Printer Out of Paper"},
    {160, "Device Write Fault"},
    {161, "Device Read Fault"},
    {162, "Hardware Failure"},
};

}  // namespace

std::string IoErrorText(uint16_t code) {
  for (const IoError& error : kIoErrors) {
    if (error.code == code) {
      return error.text;
    }
  }
  std::string number = std::to_string(code);
  if (number.size() < 3) {
    number.insert(0, 3 - number.size(), ' ');
  }
  return "Unknown Dos I/O Error:  " + number;
}

uint16_t CheckIo() {
  const auto IoCode = static_cast<uint16_t>(DosIoResult());
  if (IoCode == 0) {
    return 0;
  }
  ConsoleWrite("\a");
  ShowErrorBox(IoErrorText(IoCode));
  return IoCode;
}

// The box of ShowMessage in a random colour, but shown on a screen blanked by
// setting the text mode again, with the cursor hidden while it stands.
void ShowErrorBox(const std::string& message) {
  RandomizeFromClock();
  const uint8_t colour = static_cast<uint8_t>(1 + RandomBelow(14));
  ShowTimedMessage(message, colour, 0, 0);
}
