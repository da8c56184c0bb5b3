/*
 * One write per text frame. ncurses sends an update in pieces (a line or
 * less at a time), so one key's change would reach the terminal in several
 * writes, several packets over ssh, and a terminal may paint half of it.
 * While a frame lasts, the descriptor ncurses writes to is pointed at a
 * memory file; at its end the descriptor is put back and the gathered
 * bytes leave in one write, wrapped in CSI ? 2026 h ... CSI ? 2026 l where
 * the terminal answered that it knows synchronized output. Pictures are
 * written outside frames.
 */
#pragma once

#include <cstdio>

// Gathers the frames of the terminal that out writes to (after the
// start-up query, whose answer tells about synchronized output). Without a
// memory file frames are written as ncurses writes them.
void TtyFrameAttach(FILE* out);

// A frame from its construction to End() or its destruction; frames do
// not nest (an inner one gathers nothing of its own).
class TtyFrame {
 public:
  TtyFrame();
  ~TtyFrame();
  TtyFrame(const TtyFrame&) = delete;
  TtyFrame& operator=(const TtyFrame&) = delete;
  // Sends what was gathered; what follows is written directly.
  void End();

 private:
  bool gathering_ = false;
};
