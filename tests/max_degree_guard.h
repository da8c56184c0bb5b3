// The run's root limit raised for one test, as --max-degree does, and put
// back to the default limit at the end.
#pragma once

#include "pc/max_degree.h"

class MaxDegreeGuard {
 public:
  explicit MaxDegreeGuard(int n) { SetMaxDegree(n); }
  ~MaxDegreeGuard() { SetMaxDegree(DefaultMaxDegree); }
  MaxDegreeGuard(const MaxDegreeGuard&) = delete;
  MaxDegreeGuard& operator=(const MaxDegreeGuard&) = delete;
};
