/*
 * The hint row: saved whole once, written over, restored at the next key.
 */
#include "tui/field_hint.h"

#include "pc/timer.h"
#include "pc/window_record.h"

namespace {

constexpr uint8_t kHintRow = 25;
constexpr uint8_t kHintAttr = 0x1E;
constexpr uint8_t kRowWidth = 80;

}  // namespace

void ShowFieldHint(FieldHint& hint, const std::string& text, bool beep) {
  if (beep) {
    ConsoleBell();
  }
  // Saved only while no hint stands; a second save would store the first hint's text as the row's
  // own cells.
  if (hint.saved == nullptr) {
    hint.saved = NewBlockBuffer();
    SaveBlock(*hint.saved, 1, kHintRow, kRowWidth, 1);
    WindowRecordOpen(kHintRow, 1);
  }
  std::string line = " " + text;
  // Pads or cuts to exactly 80 cells, so text past 79 characters is dropped.
  line.resize(kRowWidth, ' ');
  WriteAt(line, 1, kHintRow, kHintAttr);
}

void ClearFieldHint(FieldHint& hint) {
  if (hint.saved == nullptr) {
    return;
  }
  RestoreBlock(*hint.saved, 1, kHintRow, kRowWidth, 1);
  WindowRecordClose();
  // Empty again, so the next hint saves the row afresh.
  hint.saved.reset();
}
