/*
 * Early returns turn the run's facts into one code, so test order is precedence.
 */
#include "host/script/batch_exit.h"

int BatchExitCode(const BatchFacts& facts) {
  if (facts.signal != 0) {
    // SIGINT (2) gives 130, as shells report it.
    return 128 + facts.signal;
  }
  if (facts.outputFailed) {
    return 1;
  }
  if (facts.badScript) {
    return 2;
  }
  if (facts.ranOutElsewhere) {
    return 3;
  }
  if (facts.boxShown) {
    return 4;
  }
  return 0;
}
