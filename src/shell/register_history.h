/*
 * The history of the registers and memories for Undo and Redo, owned by
 * the workspace. A level holds copies of A, B, C, the nine polynomial
 * memories, RootC and the nine root memories (a root set as its roots, or
 * none). The files, the printer, the display order, the scalar and the
 * settings are not part of it.
 *
 * Bounds: at most kHistoryMaxLevels levels on each of the two stacks, and at
 * most kHistoryBytes of copied terms and roots on both together; past either
 * the oldest Undo level is forgotten first (then the oldest Redo level).
 */
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "engine/complex.h"
#include "engine/polynomial.h"

inline constexpr int kHistoryMemories = 9;
inline constexpr size_t kHistoryMaxLevels = 100;
inline constexpr size_t kHistoryBytes = size_t{64} << 20;

using RootList = std::optional<std::vector<Complex>>;

struct HistoryLevel {
  Polynomial A;
  Polynomial B;
  Polynomial C;
  std::array<Polynomial, kHistoryMemories + 1> P;
  RootList RootC;
  std::array<RootList, kHistoryMemories + 1> R;
  size_t bytes = 0;
};

struct RegisterHistory {
  std::deque<HistoryLevel> undo;  // the newest at the back
  std::deque<HistoryLevel> redo;
  // Set by Undo and Redo, so that the command loop does not record them.
  bool restoring = false;
};
