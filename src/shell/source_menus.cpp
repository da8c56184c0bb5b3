/*
 * The source menus of the operand selections. Each selection fills slot
 * SourceMenu with its items, shows it until the register it fills holds
 * something (or the user leaves with Esc or an extended key), and frees the
 * slot on every way out.
 */
#include "shell/source_menus.h"

#include <cstdint>
#include <utility>

#include "engine/polynomial.h"
#include "engine/root_set.h"
#include "pc/console.h"
#include "present/entry.h"
#include "present/text_entry.h"
#include "shell/colours.h"
#include "tui/fields.h"
#include "tui/menu.h"
#include "tui/message.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

enum Source : uint8_t { Closed = 0, Manual = 1, Memory = 2, Previous = 3, Text = 4 };
enum RootSource : uint8_t { RootsClosed = 0, RootsManual = 1, RootsMemory = 2, RootsText = 3 };

// Writes the prompt from column 1 and answers the row it stands on.
uint8_t WritePrompt(const std::string& prompt, PromptWrite how) {
  ReadCursor();
  MoveCursor(1, Screen.CursorY);
  if (how == PromptWrite::Text) {
    WriteText(prompt);
    ReadCursor();
    return Screen.CursorY;
  }
  // WriteLine leaves the cursor on the row below, also when it had to scroll.
  WriteLine(prompt);
  ReadCursor();
  return Screen.CursorY - 1;
}

void AddSourceItem(const std::string& text, char hotLetter, char number) {
  AddMenuItem(SourceMenu, text, std::string(1, hotLetter), ItemColour, KeyColour,
              std::string{number, hotLetter});
}

void FillPolynomialSources(const Workspace& workspace) {
  AddSourceItem("Manual Polynomial Entry", 'M', '1');
  AddSourceItem("Recall from Memory", 'R', '2');
  AddSourceItem("Use Previous Result", 'U', '3');
  if (workspace.ExtendedMode) {
    AddSourceItem("Text Polynomial Entry", 'T', '4');
  }
}

// Marks the command cancelled when a step was left with Esc in the
// extended mode; answers whether it was.
bool Cancelled(Workspace& workspace, bool left) {
  if (left && workspace.ExtendedMode) {
    workspace.CommandCancelled = true;
  }
  return workspace.CommandCancelled;
}

// A root entry has ended: a cancelled one cancels the command; answers the
// stop it met.
Refusal EntryEnded(Workspace& workspace, RootEntryEnd end) {
  Cancelled(workspace, !end.entered);
  return end.refusal;
}

uint8_t ChooseSource() {
  char Key = 0;
  uint8_t Scan = 0;
  uint8_t Choice = 0;
  PopUpMenu(SourceMenu, 1, 1, Key, Scan, Choice);
  return Choice;
}

// Replaces target by a copy of the memory the user names, unless it is empty.
void RecallPolynomial(Workspace& workspace, Polynomial& target, const std::string& prompt) {
  WriteLine("");
  int n = AskMemoryNumber(workspace, prompt, 9, PromptWrite::Line, RulesOf(workspace));
  if (Cancelled(workspace, n == 0)) {
    return;
  }
  if (PolyIsEmpty(workspace.P[n])) {
    ShowMessage("No Polynomial Stored in that Memory");
    return;
  }
  PolyFree(target);
  PolyCopy(target, workspace.P[n]);
}

// One operand: false when the user closed the menu without choosing.
bool SelectOperand(Workspace& workspace,
                   Polynomial& operand,
                   const std::string& title,
                   const std::string& prompt) {
  Menus[SourceMenu].Title = title;
  while (PolyIsEmpty(operand) && !workspace.CommandCancelled) {
    switch (ChooseSource()) {
      case Closed:
        Cancelled(workspace, true);
        return false;
      case Manual:
        Cancelled(workspace, !EnterPolynomial(workspace, operand, RulesOf(workspace)));
        break;
      case Text:
        Cancelled(workspace, !EnterPolynomialText(workspace, operand));
        break;
      case Memory:
        RecallPolynomial(workspace, operand, prompt);
        break;
      case Previous:
        PolyFree(operand);
        if (PolyIsEmpty(workspace.C)) {
          ShowMessage("No Previous Result to Use");
        } else {
          PolyCopy(operand, workspace.C);
        }
        break;
    }
  }
  return !workspace.CommandCancelled;
}

}  // namespace

FieldRules RulesOf(const Workspace& workspace) {
  return workspace.ExtendedMode ? FieldRules::Extended : FieldRules::Default;
}

int AskMemoryNumber(const OutputSettings& output,
                    const std::string& prompt,
                    int column,
                    PromptWrite how,
                    FieldRules rules) {
  while (true) {
    uint8_t row = WritePrompt(prompt, how);
    std::string text;
    if (!IntegerField(output, text, column, row, CurrentAttr, 2, rules)) {
      return 0;
    }
    bool error = false;
    int16_t n = TextToInteger(text, error);
    if (!error && n >= 1 && n <= kMemoryCount) {
      return n;
    }
  }
}

void SelectOperands(Workspace& workspace) {
  PolyFree(workspace.A);
  PolyFree(workspace.B);
  FillPolynomialSources(workspace);
  if (SelectOperand(workspace, workspace.A, "Polynomial A", "A = P [  ]")) {
    SelectOperand(workspace, workspace.B, "Polynomial B", "B = P [  ]");
  }
  FreeMenu(SourceMenu);
}

void SelectPolynomialC(Workspace& workspace) {
  FillPolynomialSources(workspace);
  Menus[SourceMenu].Title = "Polynomial C";
  uint8_t choice;
  do {
    choice = ChooseSource();
    if (choice == Manual) {
      PolyFree(workspace.C);
      Cancelled(workspace, !EnterPolynomial(workspace, workspace.C, RulesOf(workspace)));
    } else if (choice == Memory) {
      RecallPolynomial(workspace, workspace.C, "C = P [  ]");
    } else if (choice == Text) {
      Cancelled(workspace, !EnterPolynomialText(workspace, workspace.C));
    } else if (choice == Closed) {
      Cancelled(workspace, true);
    }
  } while (PolyIsEmpty(workspace.C) && !workspace.CommandCancelled &&
           (choice == Manual || choice == Memory || choice == Text));
  FreeMenu(SourceMenu);
}

Refusal SelectRootSource(Workspace& workspace) {
  Refusal refusal = Refusal::None;
  workspace.RootC.reset();
  AddSourceItem("Manual Root Entry", 'M', '1');
  AddSourceItem("Recall from Memory", 'R', '2');
  if (workspace.ExtendedMode) {
    AddSourceItem("Text Root Entry", 'T', '3');
  }
  Menus[SourceMenu].Title = "RootC Source";
  while (workspace.RootC == nullptr && !workspace.CommandCancelled) {
    uint8_t choice = ChooseSource();
    if (choice == RootsClosed) {
      Cancelled(workspace, true);
      break;
    }
    if (choice == RootsManual) {
      PolyFree(workspace.C);
      refusal = EntryEnded(workspace,
                           EnterRoots(workspace, workspace.C, workspace.RootC, workspace.MaxDegree,
                                      workspace.Stop, RulesOf(workspace)));
    } else if (choice == RootsText) {
      refusal = EntryEnded(workspace, EnterRootsText(workspace, workspace.C, workspace.RootC,
                                                     workspace.MaxDegree, workspace.Stop));
    } else if (choice == RootsMemory) {
      WriteLine("");
      int n = AskMemoryNumber(workspace, "A = R [  ]", 9, PromptWrite::Line, RulesOf(workspace));
      if (Cancelled(workspace, n == 0)) {
        break;
      }
      if (workspace.R[n] == nullptr) {
        ShowMessage("No Roots Stored in that Memory");
      } else {
        workspace.RootC = std::move(workspace.R[n]);
      }
    }
  }
  FreeMenu(SourceMenu);
  return refusal;
}
