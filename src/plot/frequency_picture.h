/*
 * A frequency response planned and ready to draw: the path, the range, the
 * samples, the half-power points, the marks and the note; and the frequency
 * as the axis shows it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/frequency_response.h"

// A response ready to draw. Frequencies are w on the s-plane and theta in
// radians on the z-plane.
struct FrequencyPicture {
  const char* name = "C";
  FrequencyPath path = FrequencyPath::SPlane;
  long double low = 0, high = 0;
  std::vector<ResponseValue> samples;
  HalfPower halfPower;
  std::vector<long double> zeros, poles;  // mark frequencies inside the range
  std::string note;      // why the default range was taken, as the picture says it, or ""
  std::string noteLine;  // the same on the text screen
  bool stopped = false;  // the stop check ended the work
};

// The frequency as the axis shows it: w, or theta in units of pi.
long double AxisFrequency(FrequencyPath path, long double f);
