/*
 * The root limit of this run.
 */
#include "pc/max_degree.h"

#include <cassert>

namespace {
int Limit = DefaultMaxDegree;
}  // namespace

void SetMaxDegree(int n) {
  assert(n >= DefaultMaxDegree && n <= HighestMaxDegree);
  Limit = n;
}

int MaxDegree() {
  return Limit;
}

bool MaxDegreeRaised() {
  return Limit != DefaultMaxDegree;
}
