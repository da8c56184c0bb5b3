/*
 * The report scanner: a control sequence's parameter, intermediate and
 * final bytes, or a control string's body and terminator, one code at a
 * time.
 */
#include "host/tty/tty_reports.h"

namespace {

// Decides, one code at a time, whether what follows an ESC is a report or typed keys.
// TtyReportStart clears the scan and keeps the introducer; TtyReportTake counts each code and
// applies the sequence or the string rules. The scan does not record None or Whole, so the caller
// must stop there and start anew.
constexpr int kEscape = 0x1B;
constexpr int kBell = 0x07;

bool IsParameter(int code) {
  return code >= 0x30 && code <= 0x3F;
}

bool IsIntermediate(int code) {
  return code >= 0x20 && code <= 0x2F;
}

bool IsFinal(int code) {
  return code >= 0x40 && code <= 0x7E;
}

bool IsStringIntroducer(int code) {
  return code == 'P' || code == '_' || code == ']' || code == '^';
}

// Printable ASCII, or a byte of UTF-8 text (a window title).
bool IsStringBody(int code) {
  return (code >= 0x20 && code <= 0x7E) || (code >= 0x80 && code <= 0xFF);
}

TtyReport TakeSequenceByte(TtyReportScan& scan, int code) {
  // The count includes ESC and [, so 3 is the first code after them: ESC [ A gives None although A
  // is a final byte.
  if (scan.length == 3) {
    return IsParameter(code) ? TtyReport::Cut : TtyReport::None;
  }
  // After an intermediate, a parameter falls through to None: ESC [ 1 $ 2 fails at the 2.
  if (IsParameter(code) && !scan.intermediate) {
    return TtyReport::Cut;
  }
  if (IsIntermediate(code)) {
    scan.intermediate = true;
    return TtyReport::Cut;
  }
  return IsFinal(code) ? TtyReport::Whole : TtyReport::None;
}

TtyReport TakeStringByte(TtyReportScan& scan, int code) {
  if (scan.escape) {
    return code == '\\' ? TtyReport::Whole : TtyReport::None;
  }
  // TtyReportTake has already counted this code, so | is the fourth byte.
  if (scan.length == 4 && scan.introducer == 'P' && scan.marker == '>' && code == '|') {
    scan.versionMark = true;
  }
  if (code == kEscape) {
    scan.escape = true;
    return TtyReport::Cut;
  }
  if (code == kBell) {
    return TtyReport::Whole;
  }
  return IsStringBody(code) ? TtyReport::Cut : TtyReport::None;
}

}  // namespace

TtyReport TtyReportStart(TtyReportScan& scan, int introducer) {
  scan = TtyReportScan{};
  if (introducer != '[' && !IsStringIntroducer(introducer)) {
    return TtyReport::None;
  }
  scan.introducer = static_cast<char>(introducer);
  scan.length = 2;
  return TtyReport::Cut;
}

TtyReport TtyReportTake(TtyReportScan& scan, int code) {
  if (code < 0 || code > 0xFF) {
    return TtyReport::None;
  }
  ++scan.length;
  if (scan.length == 3) {
    scan.marker = static_cast<char>(code);
  }
  return scan.introducer == '[' ? TakeSequenceByte(scan, code) : TakeStringByte(scan, code);
}

bool TtyReportOnlyFromTerminal(const TtyReportScan& scan) {
  switch (scan.introducer) {
    case '[':
      // Before a third byte the marker is 0, which answers false.
      return scan.marker >= '<' && scan.marker <= '?';
    case '_':
      return scan.marker == 'G';
    case 'P':
      return scan.versionMark;
    default:
      return false;
  }
}
