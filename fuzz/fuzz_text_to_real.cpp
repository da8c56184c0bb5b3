// TextToReal and TextToInteger on arbitrary texts: finite results, and
// the value 0 whenever the integer conversion reports an error.
#include <cmath>
#include <cstdlib>
#include <string>

#include "tui/fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  long double value = TextToReal(text);
  if (!std::isfinite(value)) {
    std::abort();
  }
  bool error = false;
  int16_t integer = TextToInteger(text, error);
  if (error && integer != 0) {
    std::abort();
  }
  return 0;
}
