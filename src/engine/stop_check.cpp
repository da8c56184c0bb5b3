/*
 * The stop check: a work counter, the check the shell gave and the latched
 * answer.
 */
#include "engine/stop_check.h"

bool StopCheck::Ask() {
  workSinceCheck_ = 0;
  stopped_ = check_ != nullptr && check_();
  return stopped_;
}
