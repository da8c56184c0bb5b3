/*
 * The printer LPT1: a text stream appended to the file LPT1.PRN in drive C:
 * (see pc/dos/dos_path.h), created at the first printed line. Text is gathered
 * until the line ends; each finished line goes out with CR LF at once. The
 * printer receives code page 437; its file holds the same text as UTF-8, the
 * glyphs the screen shows (PrinterOutputText), with control bytes kept. The
 * open file follows its name: when LPT1.PRN in C: is no longer the file
 * open (deleted, moved, replaced), the next line opens it again. The
 * printer reports failure to its caller and keeps no error of its own; the
 * file is then cut back to its last whole line, and the next line tries
 * again.
 */
#pragma once

#include <string>
#include <string_view>

inline constexpr char kPrinterFileName[] = "LPT1.PRN";

// Adds text to the line being printed.
void PrinterWrite(std::string_view text);
// Adds text and ends the line; false when the line could not be written
// (the line is then dropped).
bool PrinterWriteLine(std::string_view text);
// Sends bytes as they are (a file written to a printer name); false when
// they could not be written.
bool PrinterSend(std::string_view bytes);
// Hands the printer's bytes to sink instead of LPT1.PRN (nullptr: the file
// again); the sink answers whether they were taken.
void PrinterSetSink(bool (*sink)(std::string_view bytes));
// Closes the device file (tests, or when the start directory changes).
void PrinterClose();

// What the printer puts out for the code page 437 bytes it receives: UTF-8
// text, each printable code as the glyph the screen shows for it; the
// control codes (below 32, and 127) stay the bytes they are, so line ends
// stay CR LF.
std::string PrinterOutputText(std::string_view bytes);
