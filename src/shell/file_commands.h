/*
 * The file commands' shared state: the path the path dialog offers, the
 * path of the last save (a save to it again appends), and the one file
 * handle F5 to F8 use, open only inside one command.
 */
#pragma once

#include <string>

#include "pc/dos_file.h"

extern std::string DataPath;
extern std::string LastSavePath;
extern DosFile DataFile;

inline constexpr char kDataFileName[] = "Olvar.Dat";
