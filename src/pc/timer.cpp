/*
 * Time, sound and chance. Waits and the clock go to the host (real time on
 * a terminal, a virtual clock under the scripted host). The random
 * generator is the run-time's linear congruential one: a 32-bit seed
 * stepped by seed * 0x08088405 + 1, a value below n taken from its top bits.
 */
#include "pc/timer.h"

#include "pc/host_link.h"

namespace {
uint32_t RandomSeed = 0;
}  // namespace

void WaitMs(unsigned ms) {
  HostSleep(ms);
}

uint64_t ClockMs() {
  return HostClockMs();
}

void ToneOn(unsigned hz) {
  HostTone(hz);
}

void ToneOff() {
  HostTone(0);
}

void ConsoleBell() {
  HostBell();
}

void RandomizeFromClock() {
  RandomSeed = static_cast<uint32_t>(ClockMs());
}

int RandomBelow(int n) {
  RandomSeed = RandomSeed * 0x08088405u + 1;
  if (n <= 0) {
    return 0;
  }
  return static_cast<int>((static_cast<uint64_t>(RandomSeed) * static_cast<uint32_t>(n)) >> 32);
}

// No driver has hooked any vector; in particular 0x33 (mouse) is empty.
uint32_t InterruptVector(uint8_t) {
  return 0;
}
