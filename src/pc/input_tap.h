/*
 * The input tap: a host may set one that hears each input as the PC takes
 * it (a recorder): keys as they are read, mouse events as the system reads
 * them, the break key when a break check takes it. Keys read right after a
 * test found them waiting (typed ahead and drained) are not told.
 */
#pragma once

#include "pc/input_types.h"

// The tap, or nullptr for none.
void SetInputTap(void (*tap)(const InputEvent& event));

// The PC's side: tells the tap.
void TapInput(const InputEvent& event);
