/*
 * The output switches that the layers above the screen read: PrintingOn
 * copies term and root lines and graphs to the printer (Alt-P), BeepOn lets
 * a key refused by a full numeric field ring the bell (on for the whole
 * run). The workspace owns them; what reads them takes them as a parameter.
 */
#pragma once

struct OutputSettings {
  bool PrintingOn = false;
  bool BeepOn = true;
};
