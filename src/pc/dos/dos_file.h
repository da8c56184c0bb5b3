/*
 * DOS text files and the run-time's pending I/O result.
 *
 * A DosFile is one text file handle: closed, open for input (Reset) or open
 * for output (Rewrite, Append). Operations never report failure to their
 * caller directly: a failure sets the pending I/O result, a DOS code, which
 * DosIoResult reads and clears in one step. While a result is pending every
 * further operation does nothing (reads yield 0), except DosClose, which
 * always releases the handle.
 *
 * Paths are DOS paths (see pc/dos_path.h): drive C: is the program's
 * start-up directory (no drive letter means C: too), "\" (or "/")
 * separates the components, each component is matched case-insensitively
 * to an existing entry, and a new file keeps the case typed. ".." and
 * symbolic links are refused, so no path reaches outside drive C:. The
 * printer names (LPT1 to LPT3, PRN) write to the printer, NUL reads as an
 * empty file and takes any writes, CON, AUX and COM1 to COM4 are refused.
 *
 * A save never leaves a cut file: a new, re-created or appended file is
 * written beside its name and put in place at a clean close (see
 * pc/dos_replace.h); an append copies the old contents first. A file that
 * cannot be written beside its name (a directory we may not write) is not
 * re-created but refused (5), and may still be appended to in place; a
 * failed append in place is cut back to the file as it was (only a kill
 * can cut it there). A file being saved is
 * locked against other programs for the whole save (see pc/dos_lock.h). A
 * file without write permission bits is read-only, as a DOS file with the
 * read-only attribute, for every user.
 *
 * Codes: 2 file not found, 3 path not found, 4 too many open files, 5 access
 * denied, 15 invalid drive, 100 disk read error, 101 disk write error,
 * 103 file not open, 104 not open for input, 105 not open for output,
 * 106 invalid numeric format, 150 disk write-protected.
 *
 * Reading takes the text as tokens: runs of characters above 32, separated
 * by characters up to 32; Ctrl-Z (26) or the physical end ends the text, and
 * a token read there yields 0 without an error.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "pc/dos/dos_path.h"
#include "pc/dos/dos_replace.h"

enum class DosFileMode : uint8_t { Closed, Input, Output };

struct DosFile {
  int handle = -1;
  DosFileMode mode = DosFileMode::Closed;
  DosDevice device = DosDevice::None;
  // A new, re-created or appended file, written beside its name until DosClose.
  DosReplacement replacement;
  int lockedOld = -1;      // the file being replaced, locked until DosClose
  off_t appendStart = -1;  // appending in place: the length to cut back to on failure
  bool droppedCtrlZ = false;
  bool failed = false;  // a write of this file failed
  std::string buffer;   // input: bytes read ahead; output: bytes not yet written
                        // (an append in place: its whole text)
  size_t position = 0;  // input: next byte of buffer
  bool physicalEnd = false;
};

inline constexpr int kRealTokenLimit = 64;
inline constexpr int kIntegerTokenLimit = 32;

// Whether path names an existing file (not a device name); leaves the
// pending result as it was.
bool DosFileExists(const std::string& path);

// The current directory as DOS reports it: always the root of C:, "C:\".
std::string DosCurrentDirectory();

// Open for reading; for creating (an existing file is emptied, though its
// old contents stay until DosClose has written the new ones in full); for
// appending at the end (the file must exist; a final Ctrl-Z is dropped;
// the file keeps its old contents alone until DosClose has written the
// new ones in full).
void DosReset(DosFile& file, const std::string& path);
void DosRewrite(DosFile& file, const std::string& path);
void DosAppend(DosFile& file, const std::string& path);
// Writes what is buffered and releases the handle; a failure leaves 101
// (or the code of what failed).
void DosClose(DosFile& file);

// Writes bytes as a new file under the name of path where no entry has it
// when the file is put in place, else under the next name nextName gives
// in the same directory ("" when there is none); returns the DOS code and
// leaves the pending result as it was. Never replaces an entry.
int DosWriteNewFile(const std::string& path,
                    std::string_view bytes,
                    const std::function<std::string()>& nextName);

// The pending I/O result (0 when none); reading it clears it.
int DosIoResult();

void DosWrite(DosFile& file, std::string_view text);
// text, then CR LF.
void DosWriteLine(DosFile& file, std::string_view text);

// Next token as a real (at most kRealTokenLimit characters converted, the
// rest of the token skipped); INF, -INF and NAN, as non-finite numbers are
// written, read as those values; a token that does not convert leaves 106.
long double DosReadReal(DosFile& file);
// Next token as an integer: optional sign, decimal digits or "$" and hex
// digits (at most kIntegerTokenLimit characters); beyond 32 bits leaves 106.
int32_t DosReadInteger(DosFile& file);
// Skips past the end of the current line (CR LF, LF or CR).
void DosSkipLine(DosFile& file);
// The rest of the current line, without its end (CR LF, LF or CR), and
// past it; false, with an empty line, at Ctrl-Z or the physical end.
bool DosReadLine(DosFile& file, std::string& line);
// True at Ctrl-Z or the physical end.
bool DosEof(DosFile& file);
