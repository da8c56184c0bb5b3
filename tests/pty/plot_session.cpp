/*
 * Types a plot's keys on a PtyTerminal, waiting for quiet after each group so that the next one
 * meets a program ready for it. Both functions note the output size and the time just before the
 * last Enter, so a caller can tell what that key caused from what came earlier.
 */
#include "plot_session.h"

#include <string>

namespace {

void Type(PtyTerminal& terminal, const std::string& keys) {
  terminal.Send(keys);
  terminal.WaitQuiet(40);
}

}  // namespace

PlotStart TypePlotOfXSquaredMinusOne(PtyTerminal& terminal, bool decimalPlaces) {
  Type(terminal, "em");
  Type(terminal, "x");
  // Real part, imaginary part, order: 1, empty, 2 is x^2 and -1, empty, 0 the constant. The
  // remaining empty answers finish the entry.
  for (const char* part : {"1", "", "2", "-1", "", "0", "", ""}) {
    Type(terminal, std::string(part) + "\r");
  }
  Type(terminal, "\x1bg");
  Type(terminal, "z");
  Type(terminal, decimalPlaces ? "y" : "n");
  for (const char* part : {"-2\r", "0\r", "2\r"}) {
    Type(terminal, part);
  }
  Type(terminal, "0");
  PlotStart start;
  start.outputBefore = terminal.OutputSize();
  start.lastEnter = PtyClock::now();
  terminal.Send("\r");
  return start;
}

PlotStart TypeButterworthResponse(PtyTerminal& terminal) {
  Type(terminal, "dm");
  Type(terminal, "s");
  for (const char* part : {"1", "", "0", "", ""}) {
    Type(terminal, std::string(part) + "\r");
  }
  Type(terminal, "m");
  Type(terminal, "s");
  for (const char* part : {"1", "", "4", "2.6131259", "", "3", "3.4142136", "", "2", "2.6131259",
                           "", "1", "1", "", "0", "", "", "0"}) {
    Type(terminal, std::string(part) + "\r");
  }
  Type(terminal, "\x1bOQ");
  Type(terminal, "f");
  Type(terminal, "a");
  Type(terminal, "s");
  PlotStart start;
  start.outputBefore = terminal.OutputSize();
  start.lastEnter = PtyClock::now();
  terminal.Send("\r");
  return start;
}
