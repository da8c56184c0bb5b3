/*
 * The file path dialog.
 *
 * A full path has the form drive letter, colon, directories each followed
 * by "\", name, ".", extension. The dialog shows it split into four fields
 * (drive, path, name, extension) in a framed box at columns 15 to 73, rows
 * 10 to 14, edits them with the field editor, and assembles them again.
 */
#pragma once

#include <string>

#include "tui/field_editor.h"

// Lets the user edit `path`; PgUp keeps the old path once the form passes
// the check. The console window is the caller's again afterwards. With
// escapeCancels (the extended mode) Esc leaves the dialog at once, path
// unchanged, and the answer is false.
bool AskFilePath(std::string& path, bool escapeCancels = false);

// Checks and repairs the drive and path fields of the dialog's form; false
// (after a timed message) when the form must be edited again.
bool ValidatePathForm(FieldForm& form);
