/*
 * Where the operands come from: the source menus (pop-up slot 10, filled at
 * the start of each selection and freed on every way out) and the prompt
 * that asks for a memory number on its own row.
 */
#pragma once

#include <string>

#include "shell/workspace.h"
#include "tui/fields.h"

// Pop-up menu slot shared by every source menu.
inline constexpr int SourceMenu = 10;

// How a memory-number prompt is written.
enum class PromptWrite { Line, Text };

// Writes the prompt from column 1 of the cursor's row and reads up to two
// digits ending in `column` of the prompt's row, until they give 1 to 9;
// 0 when Esc cancelled it (the extended rules alone allow it).
int AskMemoryNumber(const OutputSettings& output,
                    const std::string& prompt,
                    int column,
                    PromptWrite how,
                    FieldRules rules = FieldRules::Default);

// The field rules of the workspace's mode.
FieldRules RulesOf(const Workspace& workspace);

// In the extended mode the source menus also offer the text entries
// (present/text_entry.h), and Esc anywhere in them cancels the command
// (workspace.CommandCancelled).

// Releases A and B and fills them for a two-operand command; Esc in a menu
// leaves the operand being chosen (and B) empty.
void SelectOperands(Workspace& workspace);

// "Enter Polynomial C": replaces C by an entry or a memory, or keeps it.
void SelectPolynomialC(Workspace& workspace);

// "Enter Roots": releases RootC and fills it by entry (which rebuilds C) or
// by taking a root memory's set. A stop of the entry's product is returned
// (present/entry.h).
Refusal SelectRootSource(Workspace& workspace);
