/*
 * Time, sound and chance on the emulated PC: the millisecond clock and
 * waits (real time on a terminal, virtual time under a scripted host), the
 * speaker, the console bell, the run-time's random generator, and the
 * interrupt vector table (only the mouse driver's, when the host has a mouse).
 */
#pragma once

#include <cstdint>

void WaitMs(unsigned ms);
uint64_t ClockMs();

void ToneOn(unsigned hz);
void ToneOff();

void ConsoleBell();

// The run-time's generator: reseed from the clock; a value in 0 .. n-1.
void RandomizeFromClock();
int RandomBelow(int n);

// Far address stored in interrupt vector n (segment << 16 | offset); 0 when unset.
uint32_t InterruptVector(uint8_t n);
