/*
 * The Aberth-Ehrlich iteration: Newton-polygon starts and Gauss-Seidel
 * sweeps with per-root freezing.
 */
#include "engine/aberth.h"

#include <cmath>
#include <vector>

#include "engine/scaled_horner.h"

namespace {

constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;
// Bini's offset of the starting angles, which keeps them off the real axis
// and off a symmetry of the coefficients.
constexpr long double kStartAngle = 0.7L;

// The vertices of the upper convex hull of (k, log |a[k]|) over the nonzero
// coefficients, from k = 0 to k = m, by the monotone chain.
std::vector<int> NewtonPolygon(const Complex a[], int m, const std::vector<long double>& height) {
  std::vector<int> hull;
  for (int k = 0; k <= m; ++k) {
    if (a[k].re == 0 && a[k].im == 0) {
      continue;
    }
    while (hull.size() >= 2) {
      const int i = hull[hull.size() - 2];
      const int j = hull.back();
      // j lies on or below the chord from i to k
      if ((height[j] - height[i]) * (k - i) <= (height[k] - height[i]) * (j - i)) {
        hull.pop_back();
      } else {
        break;
      }
    }
    hull.push_back(k);
  }
  return hull;
}

// Each hull edge from i to j gives j - i starts on the circle of radius
// (|a[i]| / |a[j]|)^(1 / (j - i)), their angles 2 pi l / (j - i) turned by
// 2 pi i / m + the offset.
void StartingPoints(const Complex a[], int m, Complex z[]) {
  std::vector<long double> height(m + 1, 0.0L);
  for (int k = 0; k <= m; ++k) {
    height[k] = std::log(ComplexAbs(a[k]));
  }
  const std::vector<int> hull = NewtonPolygon(a, m, height);
  int next = 0;
  for (size_t e = 0; e + 1 < hull.size(); ++e) {
    const int i = hull[e];
    const int count = hull[e + 1] - i;
    const long double radius = std::exp((height[i] - height[hull[e + 1]]) / count);
    const long double turn = kTwoPi * i / m + kStartAngle;
    for (int l = 0; l < count; ++l) {
      const long double angle = kTwoPi * l / count + turn;
      z[next++] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
  }
}

// The sum over j != i of 1 / (z[i] - z[j]).
Complex RepulsionSum(const Complex z[], int m, int i) {
  long double re = 0;
  long double im = 0;
  for (int j = 0; j < m; ++j) {
    if (j == i) {
      continue;
    }
    const long double dx = z[i].re - z[j].re;
    const long double dy = z[i].im - z[j].im;
    const long double inverse = 1 / (dx * dx + dy * dy);
    re += dx * inverse;
    im -= dy * inverse;
  }
  return {re, im};
}

// Moves z[i] by Aberth's correction and sets its inclusion radius,
// m (|P| + noise) / |P'| where it stood; true when it is to be frozen now.
bool AberthStep(const Complex a[], int m, Complex z[], int i, long double& radius) {
  const ScaledValue v = EvaluateScaled(a, m, z[i]);
  radius = m * (ComplexAbs(v.value) + v.noise) / ComplexAbs(v.derivative);
  if (v.value.re == 0 && v.value.im == 0) {
    return true;
  }
  const Complex logDerivative = ComplexDiv(v.derivative, v.value);
  const Complex denominator = ComplexSub(logDerivative, RepulsionSum(z, m, i));
  if (denominator.re != 0 || denominator.im != 0) {
    const Complex correction = ComplexDiv({1.0L, 0.0L}, denominator);
    if (std::isfinite(correction.re) && std::isfinite(correction.im)) {
      z[i] = ComplexSub(z[i], correction);
    }
  }
  return ComplexAbs(v.value) <= v.noise;
}

// The approximations whose inclusion discs overlap another's.
std::vector<int> Crowded(const Complex z[], int m, const std::vector<long double>& radius) {
  std::vector<bool> crowded(m, false);
  for (int i = 0; i < m; ++i) {
    for (int j = i + 1; j < m; ++j) {
      const long double reach = radius[i] + radius[j];
      const long double dx = z[i].re - z[j].re;
      const long double dy = z[i].im - z[j].im;
      if (!(dx * dx + dy * dy > reach * reach)) {
        crowded[i] = crowded[j] = true;
      }
    }
  }
  std::vector<int> indices;
  for (int i = 0; i < m; ++i) {
    if (crowded[i]) {
      indices.push_back(i);
    }
  }
  return indices;
}

// Once every approximation is frozen, those with overlapping discs take
// this many more sweeps: where roots are ill-conditioned, one may have
// frozen in the rounding band of a neighbour, and it moves on to the root
// left without one (roots on the unit circle at degree 1000: one root
// missed by 1.7 without them, none with).
constexpr int kCrowdedSweeps = 3;

}  // namespace

// The roots corpus of degrees 12 to 1000 needs at most 154 sweeps (roots on
// the unit circle at degree 1000), most polynomials 5 to 50.
int AberthSweepLimit(int m) {
  return 100 + m;
}

Refusal AberthRoots(const Complex a[], int m, Complex roots[], StopCheck& stop) {
  StartingPoints(a, m, roots);
  std::vector<bool> frozen(m, false);
  std::vector<long double> radius(m, 0.0L);
  int moving = m;
  for (int sweep = 0; sweep < AberthSweepLimit(m) && moving > 0; ++sweep) {
    for (int i = 0; i < m; ++i) {
      if (frozen[i]) {
        continue;
      }
      if (stop.Requested(m)) {
        return Refusal::Stopped;
      }
      if (AberthStep(a, m, roots, i, radius[i])) {
        frozen[i] = true;
        moving--;
      }
    }
  }
  if (moving > 0) {
    return Refusal::RootIterationsExceeded;
  }
  const std::vector<int> crowded = Crowded(roots, m, radius);
  for (int sweep = 0; sweep < kCrowdedSweeps; ++sweep) {
    for (int i : crowded) {
      if (stop.Requested(m)) {
        return Refusal::Stopped;
      }
      AberthStep(a, m, roots, i, radius[i]);
    }
  }
  return Refusal::None;
}
