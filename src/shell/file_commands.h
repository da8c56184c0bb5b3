/*
 * The file commands (F5 to F8) and their shared state: the path the path
 * dialog offers, the path of the last save (a save to it again appends),
 * and the one file handle they use, open only inside one command.
 */
#pragma once

#include <string>

#include "pc/dos_file.h"

extern std::string DataPath;
extern std::string LastSavePath;
extern DosFile DataFile;

inline constexpr char kDataFileName[] = "Olvar.Dat";

// DataPath to Olvar.Dat in the current directory of C:, and no last save.
void SetDefaultDataPath();
void SavePolynomialCommand();
void SaveRootsCommand();
void ReadPolynomialCommand();
void ReadRootsCommand();
