/*
 * Small prompt steps several shell commands share.
 *
 * Each writes its prompt at the cursor in CurrentAttr and reads the keyboard
 * until it has an answer; none of them can be left early.
 */
#pragma once

#include <cstdint>
#include <string>

#include "tui/fields.h"
#include "tui/output_settings.h"

// Empty line, prompt, then a signed integer field whose rightmost cell lies
// `offset` columns right of the cursor, `digits` digits long. True when the
// text is a valid 16-bit integer, which goes to `order`. With the extended
// rules the field names the keys it refuses, and Esc answers false with
// escaped set.
bool AskOrder(const OutputSettings& output,
              const std::string& prompt,
              int offset,
              int digits,
              int16_t& order,
              FieldRules rules = FieldRules::Default,
              bool* escaped = nullptr);

// Writes a prompt ending in a one-character bracket pair ("[ ]") and shows
// each key typed, upper-cased, between the brackets until it is one of
// `accepted`; returns that character.
char BracketAnswer(const std::string& prompt, const std::string& accepted);

// One key, upper-cased (a to z); an extended key is taken whole and gives 0.
char ReadAnswerKey();

// Waits for one key, consumed whole (both codes of an extended key), or a click.
void WaitForKey();
