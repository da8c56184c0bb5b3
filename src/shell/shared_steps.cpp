/*
 * The prompt steps shared by the shell commands. Keys come from the console
 * layer, where an extended key arrives as 0 and then its scan code; these
 * steps always take such a key whole, so a scan code is never mistaken for
 * a typed letter.
 */
#include "shell/shared_steps.h"

#include "pc/console.h"
#include "tui/fields.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

char ReadAnswerKey() {
  char key = ReadConsoleKey();
  if (key == 0) {
    ReadConsoleKey();
    return 0;
  }
  return UpperCase(key);
}

bool AskOrder(const OutputSettings& output,
              const std::string& prompt,
              int offset,
              int digits,
              int16_t& order,
              FieldRules rules,
              bool* escaped) {
  WriteLine("");
  WriteText(prompt);
  ReadCursor();
  std::string text;
  if (!IntegerField(output, text, Screen.CursorX + offset, Screen.CursorY, CurrentAttr, digits,
                    rules)) {
    if (escaped != nullptr) {
      *escaped = true;
    }
    return false;
  }
  bool error = false;
  int16_t value = TextToInteger(text, error);
  if (error) {
    return false;
  }
  order = value;
  return true;
}

char BracketAnswer(const std::string& prompt, const std::string& accepted) {
  WriteText(prompt);
  ReadCursor();
  const uint8_t cellX = Screen.CursorX - 2;
  const uint8_t cellY = Screen.CursorY;
  char answer;
  do {
    MoveCursor(cellX, cellY);
    answer = ReadAnswerKey();
    MoveCursor(cellX, cellY);
    WriteText(std::string(1, answer == 0 ? ' ' : answer));
  } while (answer == 0 || accepted.find(answer) == std::string::npos);
  return answer;
}

void WaitForKey() {
  WaitForKeyOrClick();
}
