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
#include "shell/colours.h"
#include "tui/fields.h"
#include "tui/menu.h"
#include "tui/message.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

enum Source : uint8_t { Closed = 0, Manual = 1, Memory = 2, Previous = 3 };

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

void FillPolynomialSources() {
  AddSourceItem("Manual Polynomial Entry", 'M', '1');
  AddSourceItem("Recall from Memory", 'R', '2');
  AddSourceItem("Use Previous Result", 'U', '3');
}

uint8_t ChooseSource() {
  char Key = 0;
  uint8_t Scan = 0;
  uint8_t Choice = 0;
  PopUpMenu(SourceMenu, 1, 1, Key, Scan, Choice);
  return Choice;
}

// Replaces target by a copy of the memory the user names, unless it is empty.
void RecallPolynomial(const Workspace& workspace, Polynomial& target, const std::string& prompt) {
  WriteLine("");
  int n = AskMemoryNumber(workspace, prompt, 9, PromptWrite::Line);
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
  while (PolyIsEmpty(operand)) {
    switch (ChooseSource()) {
      case Closed:
        return false;
      case Manual:
        EnterPolynomial(workspace, operand);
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
  return true;
}

}  // namespace

int AskMemoryNumber(const OutputSettings& output,
                    const std::string& prompt,
                    int column,
                    PromptWrite how) {
  while (true) {
    uint8_t row = WritePrompt(prompt, how);
    std::string text;
    IntegerField(output, text, column, row, CurrentAttr, 2);
    bool error = false;
    int16_t n = TextToInteger(text, error);
    if (!error && n >= 1 && n <= MemoryCount) {
      return n;
    }
  }
}

void SelectOperands(Workspace& workspace) {
  PolyFree(workspace.A);
  PolyFree(workspace.B);
  FillPolynomialSources();
  if (SelectOperand(workspace, workspace.A, "Polynomial A", "A = P [  ]")) {
    SelectOperand(workspace, workspace.B, "Polynomial B", "B = P [  ]");
  }
  FreeMenu(SourceMenu);
}

void SelectPolynomialC(Workspace& workspace) {
  FillPolynomialSources();
  Menus[SourceMenu].Title = "Polynomial C";
  uint8_t choice;
  do {
    choice = ChooseSource();
    if (choice == Manual) {
      PolyFree(workspace.C);
      EnterPolynomial(workspace, workspace.C);
    } else if (choice == Memory) {
      RecallPolynomial(workspace, workspace.C, "C = P [  ]");
    }
  } while (PolyIsEmpty(workspace.C) && (choice == Manual || choice == Memory));
  FreeMenu(SourceMenu);
}

void SelectRootSource(Workspace& workspace) {
  workspace.RootC.reset();
  AddSourceItem("Manual Root Entry", 'M', '1');
  AddSourceItem("Recall from Memory", 'R', '2');
  Menus[SourceMenu].Title = "RootC Source";
  while (workspace.RootC == nullptr) {
    uint8_t choice = ChooseSource();
    if (choice == Closed) {
      break;
    }
    if (choice == Manual) {
      PolyFree(workspace.C);
      EnterRoots(workspace, workspace.C, workspace.RootC);
    } else if (choice == Memory) {
      WriteLine("");
      int n = AskMemoryNumber(workspace, "A = R [  ]", 9, PromptWrite::Line);
      if (workspace.R[n] == nullptr) {
        ShowMessage("No Roots Stored in that Memory");
      } else {
        workspace.RootC = std::move(workspace.R[n]);
      }
    }
  }
  FreeMenu(SourceMenu);
}
