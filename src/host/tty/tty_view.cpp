/*
 * The view's rule and its one scroll. Last holds the view as last shown:
 * its first row, the facts and terminal rows it was worked out for, and
 * whether a Shift key put it there.
 */
#include "host/tty/tty_view.h"

#include <algorithm>

namespace {

struct View {
  int top = 1;
  TtyViewFacts facts;
  int terminalRows = kViewScreenRows;
  bool scrolled = false;
};

View Last;

bool Touches(const TtyViewFacts& facts, int row) {
  return std::any_of(facts.begin(), facts.end(), [row](const TtyRowSpan& span) {
    return span.top <= row && row <= span.bottom;
  });
}

int LastTop(int terminalRows) {
  return std::max(1, kViewScreenRows - terminalRows + 1);
}

}  // namespace

int TtyViewRule(const TtyViewFacts& facts, int terminalRows) {
  bool needsLastRow = Touches(facts, kViewScreenRows) && !Touches(facts, 1);
  return needsLastRow ? LastTop(terminalRows) : 1;
}

int TtyViewTop(const TtyViewFacts& facts, int terminalRows) {
  if (Last.scrolled && facts == Last.facts && terminalRows == Last.terminalRows) {
    return Last.top;
  }
  Last = View{TtyViewRule(facts, terminalRows), facts, terminalRows, false};
  return Last.top;
}

bool TtyViewScroll(int rows) {
  int top = std::clamp(Last.top + rows, 1, LastTop(Last.terminalRows));
  bool moved = top != Last.top;
  Last.top = top;
  Last.scrolled = true;
  return moved;
}

int TtyViewShownTop() {
  return Last.top;
}
