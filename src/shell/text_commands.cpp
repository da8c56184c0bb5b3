/*
 * The text commands. A copy goes to the host's clipboard service whatever
 * the terminal, is listed on the screen in rows of 80 and printed as one
 * line while printing is on.
 */
#include "shell/text_commands.h"

#include <string>

#include "pc/host_link.h"
#include "present/display.h"
#include "present/poly_text.h"
#include "present/text_entry.h"
#include "shell/poly_commands.h"
#include "tui/message.h"
#include "tui/screen_draw.h"

namespace {

constexpr size_t kRowWidth = 80;

// C can be copied: it holds terms, all finite.
bool CopyableC(const Workspace& workspace) {
  if (PolyIsEmpty(workspace.C)) {
    ShowMessage("C is Empty.  Nothing to copy.");
    return false;
  }
  if (!PolynomialIsFinite(workspace.C)) {
    ShowMessage("Can not copy C: a coefficient is not a finite number");
    return false;
  }
  return true;
}

void CopyOut(Workspace& workspace, const std::string& title, const std::string& text) {
  HostCopyText(text);
  WriteLine("");
  WriteLine(title);
  for (size_t from = 0; from < text.size(); from += kRowWidth) {
    WriteLine(text.substr(from, kRowWidth));
  }
  if (workspace.PrintingOn) {
    PrintLine(workspace, text);
  }
}

}  // namespace

Refusal EnterPolynomialTextCommand(Workspace& workspace) {
  if (!EnterPolynomialText(workspace, workspace.C)) {
    return Refusal::None;
  }
  ShowC(workspace);
  return Refusal::None;
}

Refusal EnterRootsTextCommand(Workspace& workspace) {
  RootEntryEnd end =
      EnterRootsText(workspace, workspace.C, workspace.RootC, workspace.MaxDegree, workspace.Stop);
  if (end.entered) {
    ShowEnteredRoots(workspace);
  }
  return end.refusal;
}

Refusal CopyCAsTextCommand(Workspace& workspace) {
  if (CopyableC(workspace)) {
    CopyOut(workspace,
            "C copied as text:", TermsText(PolynomialTerms(workspace.C), workspace.C.letter));
  }
  return Refusal::None;
}

Refusal CopyCForNumpyCommand(Workspace& workspace) {
  if (!CopyableC(workspace)) {
    return Refusal::None;
  }
  if (workspace.C.first->order < 0) {
    ShowMessage("Can not copy C for numpy: C has negative powers");
    return Refusal::None;
  }
  CopyOut(workspace, "C copied for numpy:", NumpyListText(workspace.C));
  return Refusal::None;
}
