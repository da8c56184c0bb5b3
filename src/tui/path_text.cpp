/*
 * The letter case of paths and the split of a full path into the dialog's
 * four field texts. Only "a" to "z" and "A" to "Z" change case; every other
 * code page 437 character stays as it is.
 */
#include "tui/path_text.h"

#include "pc/console.h"

namespace {

char LowerCase(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string CapitaliseWords(const std::string& text, char separator) {
  std::string result = text;
  for (size_t i = 0; i < result.size(); ++i) {
    result[i] = LowerCase(result[i]);
    if (result[i] == separator && i + 1 < result.size()) {
      ++i;
      result[i] = UpperCase(result[i]);
    }
  }
  if (!result.empty()) {
    result[0] = UpperCase(result[0]);
  }
  return result;
}

std::string FormatPath(const std::string& text) {
  std::string result = text;
  if (!result.empty() && result[0] != '.' && result[0] != '\\') {
    result[0] = UpperCase(result[0]);
  }
  for (size_t i = 0; i < result.size(); ++i) {
    if ((result[i] == '.' || result[i] == '\\') && i + 1 < result.size()) {
      ++i;
      result[i] = UpperCase(result[i]);
    }
  }
  return result;
}

// Drive: the two characters before and at the first colon ("C:" without
// one); path: after the colon up to the last "\" ("\" without one); name up
// to the first "." after that; extension after the ".".
PathParts SplitPath(const std::string& path) {
  PathParts parts;
  const size_t colon = path.find(':');
  size_t start = 0;
  if (colon == std::string::npos) {
    parts.drive = "C:";
  } else {
    parts.drive = path.substr(colon == 0 ? 0 : colon - 1, 2);
    start = colon + 1;
  }
  const size_t lastSlash = path.rfind('\\');
  size_t nameStart = start;
  if (lastSlash == std::string::npos || lastSlash < start) {
    parts.path = '\\';
  } else {
    parts.path = path.substr(start, lastSlash - start + 1);
    nameStart = lastSlash + 1;
  }
  const size_t dot = path.find('.', nameStart);
  if (dot == std::string::npos) {
    parts.name = path.substr(nameStart);
  } else {
    parts.name = path.substr(nameStart, dot - nameStart);
    parts.extension = path.substr(dot + 1);
  }
  return parts;
}
