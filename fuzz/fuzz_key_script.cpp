// The key notation on arbitrary texts: a text that parses is spelled back
// as the recorder writes it, and that spelling parses to the same input.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host/script/script_notation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<InputEvent> events;
  ScriptError error;
  if (!ParseScriptText(text, events, error)) {
    if (error.line < 1 || error.column < 1 || error.message.empty()) {
      std::abort();
    }
    return 0;
  }
  std::string spelled;
  for (const InputEvent& event : events) {
    spelled += InputNotation(event);
    spelled += spelled.ends_with("<Enter>") ? "\n" : " ";
  }
  std::vector<InputEvent> again;
  if (!ParseScriptText(spelled, again, error) || !(again == events)) {
    std::abort();
  }
  return 0;
}
