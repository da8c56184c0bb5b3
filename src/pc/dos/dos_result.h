/*
 * The result codes of DOS and of the runtime's file I/O: what DosIoResult
 * answers and the error box names. 0 is success.
 */
#pragma once

#include <cstdint>

enum DosResult : uint16_t {
  kDosOk = 0,
  kDosFileNotFound = 2,
  kDosPathNotFound = 3,
  kDosTooManyOpenFiles = 4,
  kDosAccessDenied = 5,
  kDosInvalidHandle = 6,
  kDosInvalidAccessCode = 12,
  kDosInvalidDrive = 15,
  kDosRemoveCurrentDirectory = 16,
  kDosRenameAcrossDrives = 17,
  kDosReadError = 100,
  kDosWriteError = 101,
  kDosNotAssigned = 102,
  kDosNotOpen = 103,
  kDosNotForInput = 104,
  kDosNotForOutput = 105,
  kDosBadNumber = 106,
  kDosWriteProtected = 150,
  kDosDriveNotReady = 152,
  kDosCrcError = 154,
  kDosBadRequestLength = 155,
  kDosSeekError = 156,
  kDosUnknownMedia = 157,
  kDosSectorNotFound = 158,
  kDosOutOfPaper = 159,
  kDosDeviceWriteFault = 160,
  kDosDeviceReadFault = 161,
  kDosHardwareFailure = 162,
};
