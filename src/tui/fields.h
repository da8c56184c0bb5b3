/*
 * Calculator-style numeric fields, drawn and read directly through the
 * video BIOS on page 0 and the BIOS keyboard service.
 *
 * An integer field grows leftwards from its rightmost cell; a real field
 * has its point fixed in one cell, the integer part growing leftwards from
 * the cell before it and the fraction (with an optional exponent) rightwards
 * from the cell after it. The text returned is exactly what was typed.
 */
#pragma once

#include <cstdint>
#include <string>

#include "tui/output_settings.h"

// How a field takes keys. Default: a key it can not take is ignored, a
// full field rings the bell while output.BeepOn is set, Esc does nothing.
// Extended: every key refused rings the bell and shows a one-line hint
// (tui/field_hint.h); a real field also takes an exponent right after the
// integer part ("1e-3"); Esc ends the field, which then answers false.
enum class FieldRules : uint8_t { Default, Extended };

// column, row: the field's rightmost cell; limit digits (a leading "-" adds
// one). Returns on Enter (true); limit 0 returns an empty text at once.
bool IntegerField(const OutputSettings& output,
                  std::string& text,
                  uint8_t column,
                  uint8_t row,
                  uint8_t attr,
                  uint8_t limit,
                  FieldRules rules = FieldRules::Default);
// column, row: the cell of the point; integerLimit digits before it,
// fractionLimit characters after it. Off the 80 x 25 screen it returns an
// empty text at once.
bool RealField(const OutputSettings& output,
               std::string& text,
               uint8_t column,
               uint8_t row,
               uint8_t attr,
               uint8_t integerLimit,
               uint8_t fractionLimit,
               FieldRules rules = FieldRules::Default);

// Leading blanks skipped; an incomplete text or an overflow gives 0.
long double TextToReal(const std::string& text);
// Optional sign and decimal digits; error set for anything else or a value
// outside the 16-bit range.
int16_t TextToInteger(const std::string& text, bool& error);
