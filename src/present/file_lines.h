/*
 * One line of a polynomial or root file, checked whole: a polynomial line
 * is exactly three numbers (real part, imaginary part, order), a root line
 * exactly two, separated by characters up to 32; a line of such characters
 * alone is blank. Each real converts whole (INF, -INF and NAN as they are
 * written) in at most kRealTokenLimit characters, the order is a decimal
 * or "$" hexadecimal integer in at most kIntegerTokenLimit characters and
 * in the 16-bit range.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/complex.h"

struct FileLine {
  bool blank = false;
  Complex value = {0, 0};
  int16_t order = 0;
  std::string fault;  // what is wrong, empty when the line reads
};

FileLine ReadFileLine(const std::string& line, bool withOrder);
