/*
 * Asking the terminal what it is, once at start: its version (XTVERSION,
 * CSI > 0 q), the largest sixel picture it shows (XTSMGRAPHICS, CSI ? 2 ;
 * 1 S), kitty's graphics query (ESC _ G ... a=q), whether it knows
 * synchronized output and metaSendsEscape (DECRQM, CSI ? 2026 $ p and
 * CSI ? 1036 $ p) and the primary device attributes (CSI c), sent in that
 * order. The Linux console, tmux and GNU screen are asked for the device
 * attributes alone: the console reads CSI ... q as its keyboard lights, and
 * the multiplexers take the control strings for the pane's title and show
 * no pictures anyway. Terminals answer in order
 * and every terminal answers the device attributes, so their answer ends
 * the wait; a terminal that stays silent is waited for kQueryTimeoutMs at
 * most. Keys typed meanwhile are handed back to ncurses' input, in order.
 */
#pragma once

#include <string>
#include <string_view>

inline constexpr int kQueryTimeoutMs = 100;

struct TtyTerminalAnswer {
  bool answered = false;                // the device attributes came back in time
  bool sixels = false;                  // ... and list 4 (sixel graphics)
  bool kittyGraphics = false;           // kitty's graphics query was answered OK
  int sixelWidth = 0, sixelHeight = 0;  // the largest sixel picture, 0 when not told
  std::string version;                  // the XTVERSION text ("XTerm(379)"), "" when none
  bool synchronizedOutput = false;      // DECRQM: mode 2026 known (set or reset)
  // DECRQM of mode 1036 (metaSendsEscape): -1 not answered, else the
  // answer's value (0 unknown mode, 1 set, 2 reset, 3 always set, 4 never set).
  int metaSendsEscapeMode = -1;
  // xterm itself, by its version answer (for modes only xterm has, such as
  // DECSET 1036).
  bool IsXterm() const { return version.rfind("XTerm(", 0) == 0; }
};

// Sends the queries on outFd and reads the answers from inFd (ncurses must
// have started on them: typed keys are given back with ungetch). Only the
// first call asks; later calls do nothing.
void TtyQueryTerminal(int inFd, int outFd);

// What the terminal answered (all false before TtyQueryTerminal, or when it
// stayed silent).
const TtyTerminalAnswer& TtyTerminal();

// The query bytes, as sent.
std::string TtyQueryBytes();

// Whether the program runs inside tmux or GNU screen (their variables, or a
// TERM of theirs as an ssh session inside them has it).
bool TtyInMultiplexer();

// Takes the answers out of bytes read from the terminal: complete answers
// fill answer, everything else is appended to keys. Answers whether the
// device attributes (the last answer) have come. An answer cut off at the
// end of bytes is dropped, not taken for keys.
bool TtyTakeAnswers(std::string_view bytes, TtyTerminalAnswer& answer, std::string& keys);
