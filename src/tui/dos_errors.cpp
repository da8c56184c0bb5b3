/*
 * The DOS error table and the error box. The table holds every code that
 * has words of its own; any other code is named by number.
 */
#include "tui/dos_errors.h"

#include "pc/console.h"
#include "pc/dos/dos_file.h"
#include "pc/dos/dos_result.h"
#include "pc/timer.h"
#include "tui/timed_message.h"

namespace {

struct IoError {
  DosResult code;
  char text[35];  // the longest text and its end
};

constexpr IoError kIoErrors[] = {
    {kDosFileNotFound, "File not Found"},
    {kDosPathNotFound, "Path not Found"},
    {kDosTooManyOpenFiles, "Too many Open Files"},
    {kDosAccessDenied, "File Access Denied"},
    {kDosInvalidHandle, "Invalid File Handle"},
    {kDosInvalidAccessCode, "Invalid File Access Code"},
    {kDosInvalidDrive, "Invalid Drive Number"},
    {kDosRemoveCurrentDirectory, "Can not Remove Current Directory"},
    {kDosRenameAcrossDrives, "Cannot Rename Across Drives"},
    {kDosReadError, "Disk Read Error"},
    {kDosWriteError, "Disk Write Error"},
    {kDosNotAssigned, "File not Assigned"},
    {kDosNotOpen, "File not Open"},
    {kDosNotForInput, "File not Open for Input"},
    {kDosNotForOutput, "File not Open for Output"},
    {kDosBadNumber, "Invalid Numeric Format"},
    {kDosWriteProtected, "Disk is Write-Protected"},
    {kDosDriveNotReady, "Drive Not Ready"},
    {kDosCrcError, "CRC Error in Data"},
    {kDosBadRequestLength, "Bad drive request structure length"},
    {kDosSeekError, "Disk Seek Error"},
    {kDosUnknownMedia, "Unknown Media Type"},
    {kDosSectorNotFound, "Sector Not Found"},
    {kDosOutOfPaper, "Printer Out of Paper"},
    {kDosDeviceWriteFault, "Device Write Fault"},
    {kDosDeviceReadFault, "Device Read Fault"},
    {kDosHardwareFailure, "Hardware Failure"},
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
  if (IoCode == kDosOk) {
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
