/*
 * Reports a terminal sends in its input without a key being pressed: the
 * answers to the start-up query that come after its wait (device
 * attributes, the sixel geometry, the version, kitty's graphics answer) and
 * any other control sequence or string. They are read byte by byte after
 * the ESC that starts them, as ncurses hands the bytes over when they form
 * no key it knows:
 *   CSI  ESC [ parameters (0x30-0x3F, at least one) intermediates
 *        (0x20-0x2F) final (0x40-0x7E);
 *   strings  ESC P, ESC _, ESC ], ESC ^, then printable bytes (or UTF-8) up
 *        to ST (ESC \) or BEL.
 * ESC [ with a key other than a parameter byte is Alt-[ with that key, and
 * a string start with bytes that are no string body is an Alt key with
 * typed keys.
 */
#pragma once

#include <cstddef>

enum class TtyReport {
  None,   // the bytes so far are keys, not a report
  Cut,    // the start of a report, so far
  Whole,  // one report, ending with the last byte
};

struct TtyReportScan {
  char introducer = 0;        // the byte after ESC
  size_t length = 0;          // bytes taken, ESC included
  char marker = 0;            // the first byte after the introducer
  bool intermediate = false;  // CSI: an intermediate byte came
  bool escape = false;        // string: ESC came, the first half of ST
  bool versionMark = false;   // ESC P > |, the version's answer
};

// Starts scanning at ESC and the byte after it: Cut when a report may
// start there, None otherwise.
TtyReport TtyReportStart(TtyReportScan& scan, int introducer);

// Takes the next code that ncurses gave (a byte, or a key code above 255).
TtyReport TtyReportTake(TtyReportScan& scan, int code);

// Whether a report cut off so far starts as no typed keys do (a private
// CSI such as ESC [ ?, the version's ESC P > |, kitty's ESC _ G): it is
// dropped even when the rest never comes.
bool TtyReportOnlyFromTerminal(const TtyReportScan& scan);
