/*
 * The tap: one function pointer, called for each taken input.
 */
#include "pc/input_tap.h"

namespace {

void (*Tap)(const InputEvent& event) = nullptr;

}  // namespace

void SetInputTap(void (*tap)(const InputEvent& event)) {
  Tap = tap;
}

void TapInput(const InputEvent& event) {
  if (Tap != nullptr) {
    Tap(event);
  }
}
