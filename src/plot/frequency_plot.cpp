/*
 * Planning a frequency response (roots, range, samples, half-power points),
 * and what it leaves on the text screen and the printer once drawn.
 */
#include "plot/frequency_plot.h"

#include <cmath>
#include <numbers>

#include "pc/console.h"
#include "plot/frequency_graph.h"
#include "present/display.h"
#include "tui/message.h"
#include "tui/number_text.h"

namespace {

// The top of the z-plane range and the fold in MarkFrequency share this value, so a root folded
// onto it still passes the inclusive upper test in Marks.
constexpr long double kPi = std::numbers::pi_v<long double>;

struct Roots {
  std::vector<Complex> zeros, poles;
  Refusal refusal = Refusal::None;  // the first refusal met
};

// Requires a numerator; a null denominator means H is a single polynomial and leaves the poles
// empty. NonzeroRoots fills the lists.
Roots RootsOf(const TransferFunction& h, int maxDegree, StopCheck& stop) {
  Roots roots;
  roots.refusal = NonzeroRoots(*h.numerator, maxDegree, stop, roots.zeros);
  if (h.denominator != nullptr) {
    Refusal refusal = NonzeroRoots(*h.denominator, maxDegree, stop, roots.poles);
    roots.refusal = roots.refusal == Refusal::None ? refusal : roots.refusal;
  }
  // One refused polynomial discards both lists, so neither the range nor the marks ever rest on
  // half of the roots.
  if (roots.refusal != Refusal::None) {
    roots.zeros.clear();
    roots.poles.clear();
  }
  return roots;
}

// Where a root marks the axis: |root|, or arg root for one on the upper half
// plane (the lower half's mirror images for real coefficients).
bool MarkFrequency(FrequencyPath path, Complex root, long double& f) {
  if (path == FrequencyPath::SPlane) {
    f = ComplexAbs(root);
    return true;
  }
  f = std::atan2(root.im, root.re);
  // atan2 gives -pi for a negative real root whose imaginary part is negative zero. Without the
  // fold the test below would drop it.
  f = f == -kPi ? kPi : f;
  // The root j gives pi/2 and is marked; its mirror image -j gives -pi/2 and is not.
  return f >= 0;
}

// Needs picture.path, low and high already set. Both ends count as inside, and equal frequencies
// are kept: on the s-plane -3+4j and -3-4j each add a mark at 5.
std::vector<long double> Marks(const FrequencyPicture& picture, const std::vector<Complex>& roots) {
  std::vector<long double> marks;
  for (Complex root : roots) {
    long double f = 0;
    if (MarkFrequency(picture.path, root, f) && f >= picture.low && f <= picture.high) {
      marks.push_back(f);
    }
  }
  return marks;
}

// Why the default range was taken: no roots, a degree above the limit, or a
// root search that failed.
void SetRangeNote(Refusal refusal, FrequencyPicture& picture) {
  if (refusal == Refusal::None) {
    picture.note = "NO ROOTS: RANGE 0.01 TO 100";
    picture.noteLine = "No Roots: Range 0.01 to 100.";
  } else if (refusal == Refusal::DegreeAboveLimit) {
    picture.note = "DEGREE ABOVE THE LIMIT: RANGE 0.01 TO 100";
    picture.noteLine = "Degree above the Limit: Range 0.01 to 100.";
  } else {
    picture.note = "ROOTS NOT FOUND: RANGE 0.01 TO 100";
    picture.noteLine = "Roots not Found: Range 0.01 to 100.";
  }
}

void ChooseRange(const FrequencyRequest& request, const Roots& roots, FrequencyPicture& picture) {
  // The z-plane ignores the request's own range and its automatic flag.
  if (request.path == FrequencyPath::ZPlane) {
    picture.low = 0;
    picture.high = kPi;
    return;
  }
  if (!request.automatic) {
    picture.low = request.low;
    picture.high = request.high;
    return;
  }
  std::vector<Complex> all = roots.zeros;
  all.insert(all.end(), roots.poles.begin(), roots.poles.end());
  // After a refusal the lists are empty and DecadeRange is not called. When it is called and
  // returns false, the refusal is still None, which SetRangeNote words as no roots.
  if (roots.refusal != Refusal::None || !DecadeRange(all, picture.low, picture.high)) {
    picture.low = kDefaultLowFrequency;
    picture.high = kDefaultHighFrequency;
    SetRangeNote(roots.refusal, picture);
  }
}

std::string NumberLine(const std::string& label, long double value) {
  return label + RealToText(value, 23, 0);
}

void WriteTextLines(const FrequencyPicture& picture) {
  const std::string label =
      picture.path == FrequencyPath::SPlane ? "-3 dB at w = " : "-3 dB at theta / pi = ";
  for (long double f : picture.halfPower.frequencies) {
    ConsoleWriteLine(NumberLine(label, AxisFrequency(picture.path, f)));
  }
  if (picture.halfPower.frequencies.empty()) {
    ConsoleWriteLine("No -3 dB Point in the Range.");
  }
  if (!picture.noteLine.empty()) {
    ConsoleWriteLine(picture.noteLine);
  }
}

}  // namespace

// The order matters: roots feed the range, the range filters the marks and bounds the sampling,
// and the half-power search works on the finished samples. A stop during the root search returns
// early with just the name and path set.
FrequencyPicture PlanFrequencyPicture(const FrequencyRequest& request, StopCheck& stop) {
  FrequencyPicture picture;
  picture.name = request.name;
  picture.path = request.path;
  Roots roots = RootsOf(request.h, request.maxDegree, stop);
  if (roots.refusal == Refusal::Stopped) {
    picture.stopped = true;
    return picture;
  }
  ChooseRange(request, roots, picture);
  picture.zeros = Marks(picture, roots.zeros);
  picture.poles = Marks(picture, roots.poles);
  picture.samples = SampleResponse(request.h, request.path, picture.low, picture.high, stop);
  // An empty sample list is taken as the sign that the stop check ended the sampling.
  picture.stopped = picture.samples.empty();
  picture.halfPower = HalfPowerPoints(request.h, request.path, picture.samples);
  return picture;
}

bool HasFiniteSample(const FrequencyPicture& picture) {
  for (const ResponseValue& sample : picture.samples) {
    // NaN decibels stand for a sample without a value; an empty list gives false.
    if (!std::isnan(sample.decibels)) {
      return true;
    }
  }
  return false;
}

// On the z-plane a sample at theta = pi/2 is listed as 0.5, matching the graph's axis.
std::string ResponseTableLine(FrequencyPath path, const ResponseValue& sample) {
  return RealToText(AxisFrequency(path, sample.frequency), 23, 0) + " " +
         RealToText(sample.decibels, 23, 0) + " " + RealToText(sample.degrees, 23, 0);
}

// Root refusals other than a stop are not returned; at most they show up as the picture's range
// note.
Refusal PlotFrequencyResponse(OutputSettings& output,
                              const FrequencyRequest& request,
                              StopCheck& stop) {
  FrequencyPicture picture = PlanFrequencyPicture(request, stop);
  // Must precede the finite-sample test, since a stopped picture has no samples and would wrongly
  // bring up that message.
  if (picture.stopped) {
    return Refusal::Stopped;
  }
  if (!HasFiniteSample(picture)) {
    ShowMessage("Can not plot a Response that is Zero or Infinite everywhere.");
    return Refusal::None;
  }
  DrawFrequencyGraph(output, picture);
  // Written after the graph call, which has closed graphics by then, so the lines land on the text
  // screen.
  WriteTextLines(picture);
  // A failed line switches printing off, and the lines after it stay unprinted.
  for (size_t k = 0; k < picture.samples.size() && output.PrintingOn; ++k) {
    PrintLine(output, ResponseTableLine(picture.path, picture.samples[k]));
  }
  return Refusal::None;
}
