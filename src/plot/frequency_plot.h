/*
 * Frequency response plots: H = C, or H = A / B, sampled along s = j*w
 * (w1..w2 on a log axis) or z = e^(j*theta) (theta 0..pi), drawn as the
 * magnitude in dB above and the unwrapped phase in degrees below on one
 * frequency axis, with the zeros and poles marked at w = |root| (theta =
 * arg root) and the half-power points found and written on the picture.
 *
 * The automatic range of the s-plane runs from a decade below the smallest
 * to a decade above the largest nonzero modulus of the roots of H's
 * polynomials; without such roots, or with a polynomial above the run's
 * degree limit, it is 0.01 to 100 and the picture says why.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/frequency_response.h"
#include "tui/output_settings.h"

inline constexpr long double DefaultLowFrequency = 0.01L;
inline constexpr long double DefaultHighFrequency = 100;

struct FrequencyRequest {
  TransferFunction h;
  const char* name = "C";  // how H is named on the picture: "C", "A/B"
  FrequencyPath path = FrequencyPath::SPlane;
  bool automatic = true;  // s-plane: the range from the roots
  long double low = 0, high = 0;
  int maxDegree = 11;  // the run's limit for the root finder
};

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

FrequencyPicture PlanFrequencyPicture(const FrequencyRequest& request);

// Whether any sample has a value (is neither a pole nor a zero on the path).
bool HasFiniteSample(const FrequencyPicture& picture);

// The frequency as the axis shows it: w, or theta in units of pi.
long double AxisFrequency(FrequencyPath path, long double f);

// One line per sample, the axis frequency, dB and degrees in the exponent form.
std::string ResponseTableLine(FrequencyPath path, const ResponseValue& sample);

// Plans, refuses a response without any value with a message, draws it (a
// picture too while printing is on), then on the text screen the
// half-power points and the note; while printing is still on, the table.
void PlotFrequencyResponse(OutputSettings& output, const FrequencyRequest& request);
