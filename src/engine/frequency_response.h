/*
 * Frequency response of a transfer function H = N / D (D = 1 for a single
 * polynomial) along the imaginary axis, s = j*w for w > 0, or along the
 * upper half of the unit circle, z = e^(j*theta) for theta in 0..pi.
 *
 * Every sample is evaluated directly at its own point (the point is
 * computed from its index, never stepped): the magnitude in decibels,
 * 20 log10 |N| - 20 log10 |D|, and the phase arg N - arg D. A sample where
 * |D| is below 1e-12 times the sum of |d_k| |z|^k is a pole on the path, one
 * where |N| is below that share of its own sum a zero on the path: neither
 * has a finite value, and the plot leaves a gap there. The phase of a
 * sampled response is unwrapped: each sample's phase differs from the one
 * before by less than 180 degrees, the first lying in (-180, 180].
 *
 * The half-power points are where the magnitude crosses its sampled
 * maximum minus 10 log10 2 (3.0103 dB, the "-3 dB" of filter design): each
 * change of side between two neighbouring samples is bisected on the
 * function itself, in log w on the imaginary axis and in theta on the circle.
 */
#pragma once

#include <vector>

#include "engine/complex.h"
#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/stop_check.h"

enum class FrequencyPath { SPlane, ZPlane };

inline constexpr int ResponseSamples = 500;
inline constexpr long double PoleOnPathShare = 1e-12L;

// A transfer function: numerator, and denominator or none for 1. Both non-empty.
struct TransferFunction {
  const Polynomial* numerator = nullptr;
  const Polynomial* denominator = nullptr;
};

struct ResponseValue {
  long double frequency = 0;  // w, or theta in radians
  long double decibels = 0;   // NaN on a pole or a zero on the path
  long double degrees = 0;    // NaN there too
};

// The point of the path at frequency f: j*f or e^(j*f).
Complex PathPoint(FrequencyPath path, long double f);

// H at one frequency, its phase in (-180, 180].
ResponseValue EvaluateResponse(const TransferFunction& h, FrequencyPath path, long double f);

// count >= 2 samples from low to high (both included), evenly spaced in
// log f on the s-plane (0 < low < high) and in f on the z-plane; the phase
// unwrapped across the samples with a value.
std::vector<ResponseValue> SampleResponse(const TransferFunction& h,
                                          FrequencyPath path,
                                          long double low,
                                          long double high,
                                          StopCheck& stop,
                                          int count = ResponseSamples);

struct HalfPower {
  long double level = 0;                 // dB: the samples' maximum less 10 log10 2
  std::vector<long double> frequencies;  // where the magnitude crosses it, increasing
};

// Each crossing found by bisection to the precision of the extended real.
HalfPower HalfPowerPoints(const TransferFunction& h,
                          FrequencyPath path,
                          const std::vector<ResponseValue>& samples);

// The roots of p other than zero, p's negative orders cleared by the power of
// x that clears them; none for a constant or the zero polynomial. The root
// finder's refusal, or DegreeAboveLimit when the span of p's orders exceeds
// maxDegree; roots is then empty.
Refusal NonzeroRoots(const Polynomial& p,
                     int maxDegree,
                     StopCheck& stop,
                     std::vector<Complex>& roots);

// One decade below the smallest and above the largest modulus of the roots;
// false, the range untouched, when there are none.
bool DecadeRange(const std::vector<Complex>& roots, long double& low, long double& high);
