/*
 * The stop check: a work counter, the check the shell gave and the latched
 * answer.
 */
#include "engine/stop_check.h"

namespace {

bool (*Check)() = nullptr;
int WorkSinceCheck = 0;
bool Stopped = false;

}  // namespace

void SetStopCheck(bool (*check)()) {
  Check = check;
}

bool StopRequested(int work) {
  if (Stopped) {
    return true;
  }
  WorkSinceCheck += work;
  if (WorkSinceCheck < kStopCheckWork) {
    return false;
  }
  WorkSinceCheck = 0;
  Stopped = Check != nullptr && Check();
  return Stopped;
}

bool OperationStopped() {
  return Stopped;
}

void ClearStop() {
  Stopped = false;
  WorkSinceCheck = 0;
}
