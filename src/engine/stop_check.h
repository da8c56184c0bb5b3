/*
 * Stopping a long operation from outside.
 *
 * The engine knows no keys: the shell hands each long operation a StopCheck
 * made from its check, and the long loops (products, division steps, root
 * iterations, a file's lines) ask Requested as they go, which calls the
 * check once per kStopCheckWork units of work. Once the check has answered
 * yes, every Requested of that StopCheck answers yes, so each loop on the
 * way out abandons its work and the operation leaves its result as it was.
 * An operation reports the stop by returning Refusal::Stopped (refusal.h).
 * The shell makes a fresh one for each command.
 */
#pragma once

inline constexpr int kStopCheckWork = 4096;

class StopCheck {
 public:
  using Check = bool (*)();

  // none: nothing stops.
  explicit StopCheck(Check check = nullptr) : check_(check) {}

  // Counts work units (a product term, a term a division step touches, ...).
  // Inline: the long loops ask at every unit.
  bool Requested(int work = 1) {
    if (stopped_) {
      return true;
    }
    workSinceCheck_ += work;
    return workSinceCheck_ >= kStopCheckWork && Ask();
  }
  bool Stopped() const { return stopped_; }

 private:
  // The check itself, once per kStopCheckWork units.
  bool Ask();

  Check check_;
  int workSinceCheck_ = 0;
  bool stopped_ = false;
};
