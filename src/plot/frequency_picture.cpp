/*
 * The axis frequency: the s-plane's w as it is, the z-plane's theta in
 * units of pi.
 */
#include "plot/frequency_picture.h"

#include <numbers>

long double AxisFrequency(FrequencyPath path, long double f) {
  return path == FrequencyPath::SPlane ? f : f / std::numbers::pi_v<long double>;
}
