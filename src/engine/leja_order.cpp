/*
 * Leja ordering by the running sum of log distances, n^2 / 2 steps.
 */
#include "engine/leja_order.h"

#include <cmath>

namespace {

// The index of the point not taken whose sum of log distances is largest;
// the first not taken when every one coincides with a point taken.
int Farthest(const std::vector<long double>& logDistance, const std::vector<bool>& taken) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(taken.size()); ++i) {
    if (!taken[i] && (best < 0 || logDistance[i] > logDistance[best])) {
      best = i;
    }
  }
  return best;
}

}  // namespace

std::vector<int> LejaOrder(const Complex z[], int n) {
  std::vector<int> order;
  if (n == 0) {
    return order;
  }
  std::vector<bool> taken(n, false);
  std::vector<long double> logDistance(n, 0.0L);
  for (int i = 0; i < n; ++i) {
    logDistance[i] = ComplexAbs(z[i]);  // the first is the largest in modulus
  }
  int next = Farthest(logDistance, taken);
  std::fill(logDistance.begin(), logDistance.end(), 0.0L);
  while (next >= 0) {
    order.push_back(next);
    taken[next] = true;
    for (int i = 0; i < n; ++i) {
      if (!taken[i]) {
        const long double dx = z[i].re - z[next].re;
        const long double dy = z[i].im - z[next].im;
        logDistance[i] += std::log(dx * dx + dy * dy);  // twice the log distance
      }
    }
    next = Farthest(logDistance, taken);
  }
  return order;
}
