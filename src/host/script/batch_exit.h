/*
 * A batch run's exit code, from what happened in the run.
 */
#pragma once

struct BatchFacts {
  int signal = 0;                // the signal that ended the run, or 0
  bool outputFailed = false;     // standard output or the record could not be written
  bool badScript = false;        // a bad script or option
  bool ranOutElsewhere = false;  // the keys ran out elsewhere than at the main menu
  bool boxShown = false;         // a message box or the DOS error box was shown
};

// The first that applies: 128 + the signal, 1, 2, 3, 4; else 0.
int BatchExitCode(const BatchFacts& facts);
