/*
 * Key scripts for whole-program sessions of the shell tests. A script is
 * written as text (each byte a key, '\r' Enter, '\x1b' Esc) mixed with
 * named keys, or in the notation of key scripts; the helpers below spell the
 * usual entries. A session runs
 * the whole program until it exits or waits for a key the script lacks,
 * then frees the menus it left filled (a real run starts only once);
 * LastRun() holds its workspace.
 */
#pragma once

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/script/script_notation.h"
#include "support/last_run.h"
#include "support/session.h"
#include "tui/menu.h"

struct Script {
  std::vector<PcKey> keys;

  Script& operator<<(const std::string& text) {
    for (char c : text) {
      if (c == '\r') {
        keys.push_back(kEnterKey);
      } else if (c == '\x1b') {
        keys.push_back(kEscKey);
      } else {
        keys.push_back(PcKey{static_cast<uint8_t>(c), 0});
      }
    }
    return *this;
  }
  Script& operator<<(PcKey key) {
    keys.push_back(key);
    return *this;
  }
  // Keys in the notation of key scripts ("e m x 1<Enter>"); a mouse event
  // or <Break> has no place in this list of keys.
  Script& Keys(std::string_view notation) {
    std::vector<InputEvent> events;
    ScriptError error;
    if (!ParseScriptText(notation, events, error)) {
      throw std::invalid_argument(error.message);
    }
    for (const InputEvent& event : events) {
      if (event.kind != InputEvent::Kind::Key) {
        throw std::invalid_argument("not a key: " + InputNotation(event));
      }
      keys.push_back(event.key);
    }
    return *this;
  }
};

// One term in the dialog "Enter Complex Coefficient & Order".
inline std::string TermKeys(const std::string& re,
                            const std::string& im,
                            const std::string& order) {
  return re + "\r" + im + "\r" + order + "\r";
}

// Polynomial entry: the variable letter, the terms, then a zero coefficient.
inline std::string PolynomialKeys(char letter, const std::vector<std::string>& terms) {
  std::string keys(1, letter);
  for (const std::string& term : terms) {
    keys += term;
  }
  return keys + "\r\r";
}

// x^2 - 1 in the letter x.
inline std::string XSquaredMinusOne() {
  return PolynomialKeys('x', {TermKeys("1", "", "2"), TermKeys("-1", "", "0")});
}

// "Enter Roots", manual: alpha as the letter, the roots given as real
// parts, then a zero root.
inline std::string RootKeys(const std::vector<std::string>& roots) {
  std::string keys = "tm\r";
  for (const std::string& root : roots) {
    keys += root + "\r\r";
  }
  return keys + "\r\r";
}

inline SessionEnd RunProgram(const Script& script, const RunOptions& options = {}) {
  StartSession(script.keys);
  SessionEnd end = RunSession([&options] { RunOlvarAfresh(options); });
  for (int slot = 1; slot <= kMenuSlots; slot++) {
    FreeMenu(slot);
  }
  return end;
}

// The screen line of one term or root part, as the display writes it.
inline std::string NumberPart(long double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%18.8Lf", x);
  return text;
}

inline std::string TermRow(long double re, long double im, int order) {
  return NumberPart(re) + " + j" + NumberPart(im) + " \xE2^" + std::to_string(order);
}

inline std::string RootRow(long double re, long double im) {
  return NumberPart(re) + " + j" + NumberPart(im);
}

// Trimmed screen rows from..to.
inline std::vector<std::string> Rows(int from, int to) {
  std::vector<std::string> rows;
  for (int y = from; y <= to; y++) {
    rows.push_back(Trimmed(ScreenRow(y)));
  }
  return rows;
}

// The last `count` rows down to the lowest row holding text; with count 0,
// empty when the whole screen is blank.
inline std::vector<std::string> LastRows(size_t count) {
  int last = 25;
  while (last > 0 && Trimmed(ScreenRow(last)).empty()) {
    last--;
  }
  if (count == 0) {
    return last == 0 ? std::vector<std::string>{}
                     : std::vector<std::string>{Trimmed(ScreenRow(last))};
  }
  int first = std::max(1, last - static_cast<int>(count) + 1);
  return Rows(first, last);
}
