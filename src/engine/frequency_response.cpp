/*
 * Frequency response: direct evaluation at each sample, the pole-on-path
 * test, phase unwrapping, bisection of the half-power crossings, and the
 * roots that mark the picture and give the automatic range.
 */
#include "engine/frequency_response.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/evaluate.h"
#include "engine/root_finder.h"

namespace {

// Evaluates a ratio of polynomials along a path and condenses it to decibels and degrees, with NaN
// marking points where either polynomial vanishes. SampleResponse runs EvaluateResponse over a
// grid and unwraps the phases at the end; HalfPowerPoints then reads those samples and goes back
// to EvaluateResponse to narrow each crossing. NonzeroRoots and DecadeRange work apart from the
// samples, turning roots into a frequency range. Data passes only through arguments and results.
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
// An upper bound only: the bisection normally ends earlier, once no value lies between its two
// ends.
constexpr int kBisectionSteps = 200;

// The value of p at z, and whether it vanishes there: |p(z)| within
// PoleOnPathShare of the sum of |c_k| |z|^k, the size its rounding reaches.
struct PolyValue {
  Complex value;
  bool vanishes;
};

// r^n by squaring, for any integer n (r > 0).
long double IntegerPower(long double r, int n) {
  long double base = n < 0 ? 1 / r : r, power = 1;
  // The negation is done in unsigned arithmetic, so even the lowest int has a defined magnitude.
  // For n = -3, base starts as 1/r and m = 3 has both low bits set, giving (1/r) * (1/r)^2.
  for (unsigned m = n < 0 ? -static_cast<unsigned>(n) : n; m != 0; m >>= 1) {
    power = (m & 1) != 0 ? power * base : power;
    base *= base;
  }
  return power;
}

// The sum of |c_k| r^k over p's terms, by Horner's rule from the highest order down.
long double MagnitudeSum(const Polynomial& p, long double r) {
  long double sum = ComplexAbs(p.last->coef);
  for (const Term* t = p.last->prev; t != nullptr; t = t->prev) {
    // The gap between neighbouring orders sets the power, so absent orders cost no step. For 2x^-1
    // + 3x^2 at r = 2: 3 * 2^3 + 2 = 26, and the final factor 2^-1 gives 13. p must have at least
    // one term.
    sum = sum * IntegerPower(r, t->next->order - t->order) + ComplexAbs(t->coef);
  }
  return sum * IntegerPower(r, p.first->order);
}

PolyValue ValueAt(const Polynomial& p, Complex z) {
  Complex value{0, 0};
  PolyEvaluate(value, p, z);
  long double scale = MagnitudeSum(p, ComplexAbs(z));
  // The negated >= makes a NaN value count as vanishing, which a plain < would not. The test for
  // scale == 0 is needed because 0 >= 0 would otherwise pass as a usable value.
  return {value, !(ComplexAbs(value) >= PoleOnPathShare * scale) || scale == 0};
}

long double Decibels(Complex w) {
  return 20 * std::log10(ComplexAbs(w));
}

long double Degrees(Complex w) {
  return std::atan2(w.im, w.re) * 180 / kPi;
}

// Into (-180, 180].
long double WrapDegrees(long double degrees) {
  // std::round takes halves away from zero, so 180 becomes -180 here and the next line moves it
  // back to 180; 270 becomes -90.
  long double wrapped = degrees - 360 * std::round(degrees / 360);
  return wrapped <= -180 ? wrapped + 360 : wrapped;
}

// The k-th of count frequencies from low to high, computed from k alone.
long double SampleFrequency(FrequencyPath path,
                            long double low,
                            long double high,
                            int k,
                            int count) {
  // The ends are returned as given, since exp(log(low)) could differ from low by rounding.
  if (k == 0 || k == count - 1) {
    return k == 0 ? low : high;
  }
  long double t = static_cast<long double>(k) / (count - 1);
  if (path == FrequencyPath::ZPlane) {
    return low + t * (high - low);
  }
  // Even steps in the logarithm: low = 1, high = 100 and count = 3 give 10 for k = 1. Both ends
  // must be positive.
  return std::exp(std::log(low) + t * (std::log(high) - std::log(low)));
}

// Adds the wrapped difference to the previous unwrapped phase: 170 followed by -170 differs by
// -340, which wraps to 20, so the second becomes 190.
void UnwrapPhase(std::vector<ResponseValue>& samples) {
  bool started = false;
  long double previous = 0;
  for (ResponseValue& sample : samples) {
    // A gap leaves previous at the last phase with a value; taking the NaN over would spread it to
    // every later sample.
    if (std::isnan(sample.degrees)) {
      continue;
    }
    if (started) {
      sample.degrees = previous + WrapDegrees(sample.degrees - previous);
    }
    previous = sample.degrees;
    started = true;
  }
}

// Bisection of decibels - level between a and b (on opposite sides), in the
// variable the samples are spaced evenly in.
long double BisectCrossing(const TransferFunction& h,
                           FrequencyPath path,
                           long double level,
                           long double a,
                           long double b) {
  bool logarithmic = path == FrequencyPath::SPlane;
  long double u = logarithmic ? std::log(a) : a, v = logarithmic ? std::log(b) : b;
  auto side = [&](long double x) {
    long double f = logarithmic ? std::exp(x) : x;
    // A NaN compares false, so a point without a value counts as below the level.
    return EvaluateResponse(h, path, f).decibels >= level;
  };
  bool aboveAtU = side(u);
  for (int step = 0; step < kBisectionSteps; ++step) {
    long double middle = u + (v - u) / 2;
    // The midpoint rounds to an end once the two are neighbouring values, and further halving
    // would change nothing.
    if (middle == u || middle == v) {
      break;
    }
    // Keeps u on the side it started on and v on the other, so the crossing stays between them.
    if (side(middle) == aboveAtU) {
      u = middle;
    } else {
      v = middle;
    }
  }
  long double crossing = u + (v - u) / 2;
  return logarithmic ? std::exp(crossing) : crossing;
}

}  // namespace

Complex PathPoint(FrequencyPath path, long double f) {
  if (path == FrequencyPath::SPlane) {
    return {0, f};
  }
  return {std::cos(f), std::sin(f)};
}

ResponseValue EvaluateResponse(const TransferFunction& h, FrequencyPath path, long double f) {
  Complex z = PathPoint(path, f);
  PolyValue numerator = ValueAt(*h.numerator, z);
  // A missing denominator stands for 1, which contributes 0 dB and 0 degrees.
  PolyValue denominator =
      h.denominator != nullptr ? ValueAt(*h.denominator, z) : PolyValue{{1, 0}, false};
  if (numerator.vanishes || denominator.vanishes) {
    return {f, kNaN, kNaN};
  }
  // The difference of two phases can leave the half-open range, so it is wrapped again: 150 -
  // (-100) = 250 becomes -110.
  return {f, Decibels(numerator.value) - Decibels(denominator.value),
          WrapDegrees(Degrees(numerator.value) - Degrees(denominator.value))};
}

std::vector<ResponseValue> SampleResponse(const TransferFunction& h,
                                          FrequencyPath path,
                                          long double low,
                                          long double high,
                                          StopCheck& stop,
                                          int count) {
  int work = PolyMaxAbsOrder(*h.numerator) + 1 +
             (h.denominator != nullptr ? PolyMaxAbsOrder(*h.denominator) + 1 : 0);
  std::vector<ResponseValue> samples;
  samples.reserve(count);
  for (int k = 0; k < count; ++k) {
    // A stop discards the samples taken so far, so the caller gets an empty vector and never a
    // partial curve.
    if (stop.Requested(work)) {
      return {};
    }
    samples.push_back(EvaluateResponse(h, path, SampleFrequency(path, low, high, k, count)));
  }
  UnwrapPhase(samples);
  return samples;
}

HalfPower HalfPowerPoints(const TransferFunction& h,
                          FrequencyPath path,
                          const std::vector<ResponseValue>& samples) {
  // Stays at minus infinity when no sample has a value; the level is then minus infinity too, and
  // no crossing is reported.
  long double maximum = -std::numeric_limits<long double>::infinity();
  for (const ResponseValue& sample : samples) {
    maximum = std::isnan(sample.decibels) ? maximum : std::fmax(maximum, sample.decibels);
  }
  HalfPower points;
  points.level = maximum - 10 * std::log10(2.0L);
  for (size_t k = 1; k < samples.size(); ++k) {
    const ResponseValue &a = samples[k - 1], &b = samples[k];
    // A pair touching a gap is skipped, as there is no side to compare.
    if (std::isnan(a.decibels) || std::isnan(b.decibels)) {
      continue;
    }
    // A sample exactly at the level counts as above, the same rule BisectCrossing applies to its
    // midpoints.
    if ((a.decibels >= points.level) != (b.decibels >= points.level)) {
      points.frequencies.push_back(BisectCrossing(h, path, points.level, a.frequency, b.frequency));
    }
  }
  return points;
}

Refusal NonzeroRoots(const Polynomial& p,
                     int maxDegree,
                     StopCheck& stop,
                     std::vector<Complex>& roots) {
  roots.clear();
  if (PolyIsEmpty(p)) {
    return Refusal::None;
  }
  int lowest = p.first->order;
  if (p.last->order - lowest > maxDegree) {
    return Refusal::DegreeAboveLimit;
  }
  // One slot per order in the span, absent orders staying zero: orders -2 to 3 need 6 slots, with
  // order -2 at index 0.
  std::vector<Complex> coefficients(p.last->order - lowest + 1, Complex{0, 0});
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    coefficients[t->order - lowest] = t->coef;
  }
  // The degree passed to FindRoots is taken from the vector's size, so the top coefficient must be
  // nonzero. If all are zero the vector empties, n is -1 and no roots are sought.
  while (!coefficients.empty() && coefficients.back().re == 0 && coefficients.back().im == 0) {
    coefficients.pop_back();
  }
  int n = static_cast<int>(coefficients.size()) - 1;
  if (n < 1) {
    return Refusal::None;
  }
  // Results go to a separate buffer, so roots stays empty if FindRoots refuses.
  std::vector<Complex> found(n);
  int count = 0;
  Refusal refusal = FindRoots(n, coefficients.data(), RootSearchStart, RootTolerance,
                              RootMaxIterations, found.data(), count, stop);
  if (refusal != Refusal::None) {
    return refusal;
  }
  for (int i = 0; i < count; ++i) {
    CleanComplex(found[i]);
    // Zero roots can arise from stored zero coefficients at the low end. Dropping them keeps the
    // smallest modulus in DecadeRange above zero, as logarithmic spacing needs.
    if (found[i].re != 0 || found[i].im != 0) {
      roots.push_back(found[i]);
    }
  }
  return Refusal::None;
}

bool DecadeRange(const std::vector<Complex>& roots, long double& low, long double& high) {
  if (roots.empty()) {
    return false;
  }
  long double smallest = ComplexAbs(roots.front()), largest = smallest;
  for (Complex root : roots) {
    smallest = std::min(smallest, ComplexAbs(root));
    largest = std::max(largest, ComplexAbs(root));
  }
  // Moduli from 2 to 50 give the range 0.2 to 500.
  low = smallest / 10;
  high = largest * 10;
  return true;
}
