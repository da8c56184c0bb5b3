/*
 * Time, sound and chance. Waits and the clock go to the host (real time on
 * a terminal, a virtual clock under the scripted host). The random
 * generator is the run-time's linear congruential one: a 32-bit seed
 * stepped by seed * 0x08088405 + 1, a value below n taken from its top bits.
 */
#include "pc/timer.h"

#include "pc/host_link.h"
#include "pc/mouse.h"

namespace {

constexpr uint32_t kMouseDriverAddress = 0xC800'0000;  // a far address in the adapter ROM area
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

// Only the mouse driver hooks a vector, when the host has installed it.
uint32_t InterruptVector(uint8_t n) {
  return n == kMouseInterrupt && MouseInstalled() ? kMouseDriverAddress : 0;
}
