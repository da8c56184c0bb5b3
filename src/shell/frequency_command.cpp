/*
 * The Frequency Response command. An empty operand is refused before the
 * questions, a range that is not 0 < w1 < w2 after them; the registers are
 * only read.
 */
#include "shell/frequency_command.h"

#include <string>

#include "engine/polynomial.h"
#include "pc/console.h"
#include "plot/frequency_plot.h"
#include "shell/shared_steps.h"
#include "tui/fields.h"
#include "tui/message.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

constexpr uint8_t kIntegerDigits = 10;
constexpr uint8_t kFractionChars = 20;

// A prompt and a real field after it; the text typed, "" for Enter alone.
std::string AskFrequency(const OutputSettings& output, const std::string& prompt) {
  WriteLine("");
  WriteText(prompt);
  ReadCursor();
  std::string text;
  RealField(output, text, Screen.CursorX + kIntegerDigits, Screen.CursorY, CurrentAttr,
            kIntegerDigits, kFractionChars);
  return text;
}

// The s-plane's range: Enter at w1 leaves it automatic.
bool AskRange(const OutputSettings& output, FrequencyRequest& request) {
  std::string low = AskFrequency(output, "Lowest  w (Enter for Automatic) : ");
  if (low.empty()) {
    return true;
  }
  request.automatic = false;
  request.low = TextToReal(low);
  request.high = TextToReal(AskFrequency(output, "Highest w                       : "));
  return request.low > 0 && request.high > request.low;
}

}  // namespace

Refusal FrequencyResponseCommand(Workspace& workspace) {
  WriteLine("");
  char what = BracketAnswer("Response of C, or of the Ratio A / B ? [ ]", "CA");
  FrequencyRequest request;
  request.maxDegree = workspace.MaxDegree;
  if (what == 'C') {
    if (PolyIsEmpty(workspace.C)) {
      ShowMessage("C is Empty.  Nothing to plot.");
      return Refusal::None;
    }
    request.h = {&workspace.C, nullptr};
    request.name = "C";
  } else {
    if (PolyIsEmpty(workspace.A) || PolyIsEmpty(workspace.B)) {
      ShowMessage("A or B is Empty.  Nothing to plot.");
      return Refusal::None;
    }
    request.h = {&workspace.A, &workspace.B};
    request.name = "A/B";
  }
  WriteLine("");
  char plane = BracketAnswer("s-Plane (j w) or z-Plane (Unit Circle) ? [ ]", "SZ");
  request.path = plane == 'S' ? FrequencyPath::SPlane : FrequencyPath::ZPlane;
  if (request.path == FrequencyPath::SPlane && !AskRange(workspace, request)) {
    ShowMessage("Can not plot: the Range must be 0 < w1 < w2.");
    return Refusal::None;
  }
  return PlotFrequencyResponse(workspace, request, workspace.Stop);
}
