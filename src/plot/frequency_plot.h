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
#include "engine/root_set.h"
#include "plot/frequency_picture.h"
#include "tui/output_settings.h"

inline constexpr long double kDefaultLowFrequency = 0.01L;
inline constexpr long double kDefaultHighFrequency = 100;

struct FrequencyRequest {
  TransferFunction h;
  const char* name = "C";  // how H is named on the picture: "C", "A/B"
  FrequencyPath path = FrequencyPath::SPlane;
  bool automatic = true;  // s-plane: the range from the roots
  long double low = 0, high = 0;
  int maxDegree = DefaultMaxDegree;  // the run's root limit
};

FrequencyPicture PlanFrequencyPicture(const FrequencyRequest& request, StopCheck& stop);

// Whether any sample has a value (is neither a pole nor a zero on the path).
bool HasFiniteSample(const FrequencyPicture& picture);

// One line per sample, the axis frequency, dB and degrees in the exponent form.
std::string ResponseTableLine(FrequencyPath path, const ResponseValue& sample);

// Plans, refuses a response without any value with a message, draws it (a
// picture too while printing is on), then on the text screen the
// half-power points and the note; while printing is still on, the table.
// A stop draws nothing and is returned (Refusal::Stopped).
[[nodiscard]] Refusal PlotFrequencyResponse(OutputSettings& output,
                                            const FrequencyRequest& request,
                                            StopCheck& stop);
