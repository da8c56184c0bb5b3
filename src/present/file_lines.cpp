/*
 * The line checks of the strict file reading: the line is split into its
 * tokens first, so that a count, a length and a conversion are each named
 * for what they are.
 */
#include "present/file_lines.h"

#include <vector>

#include "pc/dos/dos_file.h"
#include "pc/dos/dos_number.h"

namespace {

// Splits a line into tokens, checks their number, then converts each in turn into a FileLine. The
// first check that fails writes its reason to fault and ends the work, so later tokens are not
// converted. Values set before the failure stay in the result, which makes an empty fault the
// condition for using them.
constexpr size_t kShownToken = 12;

std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::string token;
  for (char ch : line) {
    // The cast keeps bytes above 127 inside a token; as signed chars they would be negative and
    // count as separators.
    if (static_cast<unsigned char>(ch) <= ' ') {
      if (!token.empty()) {
        tokens.push_back(token);
      }
      token.clear();
    } else {
      token += ch;
    }
  }
  if (!token.empty()) {
    tokens.push_back(token);
  }
  return tokens;
}

std::string Shown(const std::string& token) {
  return token.size() <= kShownToken ? token : token.substr(0, kShownToken) + "...";
}

bool ReadPart(const std::string& token, long double& value, std::string& fault) {
  if (token.size() > kRealTokenLimit) {
    fault = "a number longer than " + std::to_string(kRealTokenLimit) + " characters";
    return false;
  }
  if (!ParseReal(token, value) && !ParseNonFinite(token, value)) {
    fault = Shown(token) + " is not a number";
    return false;
  }
  return true;
}

bool ReadOrder(const std::string& token, int16_t& order, std::string& fault) {
  if (token.size() > kIntegerTokenLimit) {
    fault = "an order longer than " + std::to_string(kIntegerTokenLimit) + " characters";
    return false;
  }
  int32_t value = 0;
  if (!ParseInteger(token, true, value)) {
    fault = Shown(token) + " is not an order";
    return false;
  }
  // value is 32 bits wide so that 40000 can be refused here; cut to 16 bits unchecked it would
  // become -25536.
  if (value < INT16_MIN || value > INT16_MAX) {
    fault = "order " + Shown(token) + " outside -32768 to 32767";
    return false;
  }
  order = static_cast<int16_t>(value);
  return true;
}

}  // namespace

FileLine ReadFileLine(const std::string& line, bool withOrder) {
  FileLine read;
  std::vector<std::string> tokens = Tokens(line);
  size_t wanted = withOrder ? 3 : 2;
  if (tokens.empty()) {
    read.blank = true;
  } else if (tokens.size() != wanted) {
    read.fault = std::to_string(tokens.size()) + (tokens.size() == 1 ? " number" : " numbers") +
                 ", not " + std::to_string(wanted);
  } else if (ReadPart(tokens[0], read.value.re, read.fault) &&
             ReadPart(tokens[1], read.value.im, read.fault) && withOrder) {
    // The returned bool is not needed, since a failure is already recorded in read.fault.
    ReadOrder(tokens[2], read.order, read.fault);
  }
  return read;
}
