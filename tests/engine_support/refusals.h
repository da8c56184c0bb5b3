/*
 * The engine tests' record of refusals: Note keeps the text of each refusal
 * an operation returned, as the message box would show it (nothing for none
 * or a stop), in NotedRefusals(), which a test reads and clears.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/refusal.h"

inline std::vector<std::string>& NotedRefusals() {
  static std::vector<std::string> texts;
  return texts;
}

inline Refusal Note(Refusal refusal) {
  if (refusal != Refusal::None && refusal != Refusal::Stopped) {
    NotedRefusals().push_back(RefusalText(refusal));
  }
  return refusal;
}
