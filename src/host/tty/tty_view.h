/*
 * The view: which of the PC's 25 text rows a terminal shows. A terminal of
 * 25 rows or more shows them all; one of 24 rows shows rows 2 to 25 while
 * the cursor or an open window touches row 25 and nothing of them touches
 * row 1, else rows 1 to 24. Shift-Up and Shift-Down move the view a row
 * for as long as the cursor and the open windows stay as they were.
 */
#pragma once

#include <vector>

inline constexpr int kViewScreenRows = 25;

// PC rows top to bottom, 1-based.
struct TtyRowSpan {
  int top = 0, bottom = 0;
  bool operator==(const TtyRowSpan&) const = default;
};

// What the view must show: the row of the shown cursor and the open windows.
using TtyViewFacts = std::vector<TtyRowSpan>;

// The rule alone: the first PC row that a terminal of terminalRows rows shows.
int TtyViewRule(const TtyViewFacts& facts, int terminalRows);

// The first PC row shown now: the rule's, or a Shift-Up/Down scroll's while
// the facts and the terminal's rows are those it was made at.
int TtyViewTop(const TtyViewFacts& facts, int terminalRows);

// Shift-Up (-1) and Shift-Down (+1): the view moved by rows, kept inside the
// screen; answers whether it moved.
bool TtyViewScroll(int rows);

// The first PC row of the view last given by TtyViewTop or TtyViewScroll.
int TtyViewShownTop();
