/*
 * The graphics printer: the graphics screen printed as a picture file
 * PLOTnnnn.PNG in drive C: (see pc/png_writer.h for the picture). nnnn is
 * the first number from 0001 whose name no entry of C: holds, matched
 * without regard to case as drive C: matches names, so a directory of that
 * name is passed over too. The picture is written beside its final name and
 * put in place without replacing anything, so a failed print leaves no file
 * behind, and a name another program took meanwhile (two programs printing
 * at once) passes on to the next free number.
 */
#pragma once

#include <string>

inline constexpr int kLastPictureNumber = 9999;

// "PLOT0001.PNG" for 1.
std::string PictureFileName(int number);

// Prints the graphics screen as the next picture; false when it cannot be
// written (a full disk, a read-only directory, every number taken).
bool PrintGraphicsScreen();
