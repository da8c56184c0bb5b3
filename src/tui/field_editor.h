/*
 * The form-of-fields editor.
 *
 * A FieldForm lists up to 50 EditField records (Fields[0] is field 1), each a
 * one-line text at screen columns FirstCol..LastCol of Row, with a caption,
 * two bracket marks, its own colours and its own set of accepted characters.
 * The caller builds and owns the form and its fields; EditFields edits the
 * Text members in place. Coordinates are screen cells: the caller has set
 * the console window to the whole screen.
 */
#pragma once

#include <bitset>
#include <cstdint>
#include <string>

inline constexpr int kMaxFields = 50;
inline constexpr int kMaxFieldText = 80;

// Shown in the cells of a field beyond its text (the centred dot).
inline constexpr char FillChar = '\xFA';

using CharSet = std::bitset<256>;

struct EditField {
  std::string Label;     // at most 78 characters
  std::string Brackets;  // left and right mark
  CharSet Allowed;       // empty: the default set
  uint8_t FirstCol = 1;
  uint8_t LastCol = 1;
  uint8_t Row = 1;
  uint8_t Fg = 0;  // Fg and Bg both 0: light cyan on blue
  uint8_t Bg = 0;
  std::string Text;  // at most 80 characters
};

struct FieldForm {
  uint8_t StartField = 0;  // 0: the whole form; n: field n alone first
  uint8_t FieldCount = 0;
  EditField* Fields[kMaxFields] = {};
};

// How EditFields ended: the last field left with Enter or Tab, PgUp,
// another command key, or Esc where Esc ends it.
enum class FieldsEnd { LastField, PgUp, CommandKey, Escape };

// Edits the form until the last field is left with Enter or Tab or a command
// key is pressed; StartField is 0 on return. Esc does nothing unless
// escapeEnds (the extended mode).
FieldsEnd EditFields(FieldForm*& form, bool escapeEnds = false);

// Letters, digits, the blank, the punctuation marks but the at sign, and
// codes 127 to 255.
CharSet DefaultAllowed();

// A set holding each character of `chars`.
CharSet CharSetOf(const std::string& chars);
