/*
 * What the parts of the DOS file layer share: the pending I/O result that
 * DosIoResult takes, and the check that a file is open in the mode wanted.
 * Private to src/pc/dos/dos_file*.cpp.
 */
#pragma once

#include <cstdint>

struct DosFile;
enum class DosFileMode : uint8_t;

// Keeps code as the pending result unless one is already pending.
void DosFail(int code);

// Whether the file may be used in mode wanted now: no result pending and the
// file open in that mode; false with the result set otherwise.
bool DosReadyFor(DosFile& file, DosFileMode wanted);
