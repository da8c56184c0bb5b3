/*
 * The letter case of paths and the split of a full path into the file path
 * dialog's four field texts.
 *
 * A full path has the form drive letter, colon, directories each followed
 * by "\", name, ".", extension.
 */
#pragma once

#include <string>

// Upper-cases the first character and every character after a "." or "\".
std::string FormatPath(const std::string& text);

// Lower-cases capitals, upper-cases the first character and every character
// after `separator`.
std::string CapitaliseWords(const std::string& text, char separator);

// The four field texts a path splits into, as the dialog fills them.
struct PathParts {
  std::string drive, path, name, extension;
};
PathParts SplitPath(const std::string& path);
