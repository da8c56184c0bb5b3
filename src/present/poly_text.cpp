/*
 * The text form of polynomials and root lists: a recursive-descent reader
 * over the text with one position, stopping at the first fault, and the
 * writer whose output the reader takes back to the same bits.
 *
 * A sign written before a real applies to its real part, before an
 * imaginary to its imaginary part, before a parenthesised value to both, so
 * "-5" is -5 + 0i and "-2i" is 0 - 2i exactly.
 */
#include "present/poly_text.h"

#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "pc/dos/dos_number.h"

namespace {

constexpr int kMostDigits = 21;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsImaginaryUnit(char c) {
  return c == 'i' || c == 'j';
}

bool IsVariableLetter(char c) {
  return IsAsciiLetter(c) && !IsImaginaryUnit(c) && c != 'e' && c != 'E';
}

bool IsPositiveZero(long double x) {
  return x == 0 && !std::signbit(x);
}

struct Reader {
  explicit Reader(const std::string& whole) : text(whole) {}
  const std::string& text;
  size_t pos = 0;
  bool failed = false;
  size_t column = 0;
  std::string reason;

  char Peek(size_t ahead = 0) const { return pos + ahead < text.size() ? text[pos + ahead] : 0; }
  bool AtEnd() const { return pos >= text.size(); }
  void SkipBlanks() {
    while (!AtEnd() && (text[pos] == ' ' || text[pos] == '\t')) {
      ++pos;
    }
  }
  // Records the first fault only; answers false for the caller to return.
  bool Fail(size_t at, const std::string& why) {
    if (!failed) {
      failed = true;
      column = at;
      reason = why;
    }
    return false;
  }
};

// Digits with an optional point and exponent, converted whole.
bool ReadNumber(Reader& r, long double& value) {
  size_t start = r.pos;
  while (IsDigit(r.Peek()) || r.Peek() == '.') {
    ++r.pos;
  }
  if ((r.Peek() == 'e' || r.Peek() == 'E') && r.pos > start) {
    size_t letter = r.pos++;
    if (r.Peek() == '+' || r.Peek() == '-') {
      ++r.pos;
    }
    if (!IsDigit(r.Peek())) {
      return r.Fail(letter, "Expected the digits of the exponent");
    }
    while (IsDigit(r.Peek())) {
      ++r.pos;
    }
  }
  switch (ParseRealStrict(std::string_view(r.text).substr(start, r.pos - start), value)) {
    case RealStatus::Ok:
      return true;
    case RealStatus::NotANumber:
      return r.Fail(start, "Not a number");
    case RealStatus::ExponentRange:
      return r.Fail(start, "Exponent outside -4999 to 4999");
    case RealStatus::Overflow:
      return r.Fail(start, "Number too large");
    case RealStatus::Underflow:
      return r.Fail(start, "Number too small: it would become 0");
  }
  return false;
}

bool StartsNumber(char c) {
  return IsDigit(c) || c == '.';
}

// A real, an imaginary (a real then i or j) or i or j alone, with the sign
// negative applied to the part written. Nothing read answers false unfailed.
bool ReadAtom(Reader& r, bool negative, Complex& value) {
  value = MakeComplex(0, 0);
  long double magnitude = 1;
  bool imaginary = false;
  if (StartsNumber(r.Peek())) {
    if (!ReadNumber(r, magnitude)) {
      return false;
    }
    size_t afterNumber = r.pos;
    r.SkipBlanks();
    imaginary = IsImaginaryUnit(r.Peek());
    if (!imaginary) {
      r.pos = afterNumber;
    }
  } else if (IsImaginaryUnit(r.Peek())) {
    imaginary = true;
  } else {
    return false;
  }
  if (imaginary) {
    ++r.pos;
  }
  long double part = negative ? -magnitude : magnitude;
  (imaginary ? value.im : value.re) = part;
  return true;
}

// value := value + add, part by part; a part written first is taken as it is.
bool AddParts(Reader& r, size_t at, Complex& value, Complex add, bool& reHeld, bool& imHeld) {
  bool addsRe = !IsPositiveZero(add.re) || std::signbit(add.re);
  bool addsIm = !IsPositiveZero(add.im) || std::signbit(add.im);
  if (addsRe) {
    value.re = reHeld ? value.re + add.re : add.re;
    reHeld = true;
  }
  if (addsIm) {
    value.im = imHeld ? value.im + add.im : add.im;
    imHeld = true;
  }
  if (!std::isfinite(value.re) || !std::isfinite(value.im)) {
    return r.Fail(at, "Sum too large");
  }
  return true;
}

// A "+" or "-" and the blanks after it; false when there is none.
bool ReadSign(Reader& r, bool& negative) {
  if (r.Peek() != '+' && r.Peek() != '-') {
    return false;
  }
  negative = r.Peek() == '-';
  ++r.pos;
  r.SkipBlanks();
  return true;
}

// A sum of signed reals and imaginaries without a variable: "1+2i", "-i".
bool ReadValue(Reader& r, Complex& value) {
  value = MakeComplex(0, 0);
  bool reHeld = false;
  bool imHeld = false;
  bool first = true;
  for (;;) {
    r.SkipBlanks();
    size_t start = r.pos;
    bool negative = false;
    if (!ReadSign(r, negative) && !first) {
      return true;
    }
    Complex atom;
    if (!ReadAtom(r, negative, atom)) {
      return r.Fail(r.pos, "Expected a number, i or j");
    }
    if (!AddParts(r, start, value, atom, reHeld, imHeld)) {
      return false;
    }
    first = false;
  }
}

bool ReadParenthesised(Reader& r, Complex& value) {
  ++r.pos;  // the "("
  if (!ReadValue(r, value)) {
    return false;
  }
  r.SkipBlanks();
  if (r.Peek() != ')') {
    return r.Fail(r.pos, "Expected )");
  }
  ++r.pos;
  return true;
}

Complex Negated(Complex c) {
  return MakeComplex(-c.re, -c.im);
}

// The power after the letter: "^k" or "**k"; 1 when none is written.
bool ReadPower(Reader& r, int16_t& order) {
  order = 1;
  r.SkipBlanks();
  if (r.Peek() == '^') {
    ++r.pos;
  } else if (r.Peek() == '*' && r.Peek(1) == '*') {
    r.pos += 2;
  } else {
    return true;
  }
  r.SkipBlanks();
  size_t start = r.pos;
  bool negative = r.Peek() == '-';
  if (r.Peek() == '+' || r.Peek() == '-') {
    ++r.pos;
  }
  if (!IsDigit(r.Peek())) {
    return r.Fail(r.pos, "Expected the digits of the power");
  }
  long magnitude = 0;
  while (IsDigit(r.Peek())) {
    magnitude = std::min(magnitude * 10 + (r.Peek() - '0'), 100000L);
    ++r.pos;
  }
  long power = negative ? -magnitude : magnitude;
  if (power < MinOrder || power > MaxOrder) {
    return r.Fail(start, "Power outside -32768 to 32767");
  }
  order = static_cast<int16_t>(power);
  return true;
}

// The variable letter, the same in every term.
bool ReadLetter(Reader& r, unsigned char& letter) {
  char c = r.Peek();
  if (!IsVariableLetter(c)) {
    return r.Fail(r.pos, "e, i and j can not be the variable");
  }
  if (letter != 0 && static_cast<unsigned char>(c) != letter) {
    return r.Fail(r.pos,
                  std::string("A second variable: the variable is ") + static_cast<char>(letter));
  }
  letter = static_cast<unsigned char>(c);
  ++r.pos;
  return true;
}

// One term after its sign: coefficient, variable and power, each optional
// but not both of the first two.
bool ReadTerm(Reader& r, bool negative, unsigned char& letter, TextTerm& term) {
  term.coef = MakeComplex(negative ? -1 : 1, 0);
  term.order = 0;
  bool hasCoefficient = false;
  if (r.Peek() == '(') {
    if (!ReadParenthesised(r, term.coef)) {
      return false;
    }
    term.coef = negative ? Negated(term.coef) : term.coef;
    hasCoefficient = true;
  } else if (StartsNumber(r.Peek()) || IsImaginaryUnit(r.Peek())) {
    if (!ReadAtom(r, negative, term.coef)) {
      return false;
    }
    hasCoefficient = true;
  }
  r.SkipBlanks();
  bool times = r.Peek() == '*' && r.Peek(1) != '*';
  if (times && hasCoefficient) {
    ++r.pos;
    r.SkipBlanks();
  }
  if (!IsAsciiLetter(r.Peek())) {
    if (!hasCoefficient || times) {
      return r.Fail(r.pos, hasCoefficient ? "Expected the variable"
                                          : "Expected a number, i, j or the variable");
    }
    return true;
  }
  return ReadLetter(r, letter) && ReadPower(r, term.order);
}

bool AddTerm(Reader& r, size_t at, std::map<int, Complex>& sums, const TextTerm& term) {
  auto [place, added] = sums.emplace(term.order, term.coef);
  if (!added) {
    place->second = ComplexAdd(place->second, term.coef);
    if (!std::isfinite(place->second.re) || !std::isfinite(place->second.im)) {
      return r.Fail(at, "Sum too large");
    }
  }
  return true;
}

void ReadSum(Reader& r, TextReading& reading) {
  std::map<int, Complex> sums;
  bool first = true;
  while (!r.failed) {
    r.SkipBlanks();
    if (r.AtEnd() && !first) {
      break;
    }
    size_t start = r.pos;
    bool negative = false;
    if (!ReadSign(r, negative) && !first) {
      r.Fail(r.pos, "Expected + or -");
      break;
    }
    TextTerm term{};
    if (ReadTerm(r, negative, reading.letter, term)) {
      AddTerm(r, start, sums, term);
    }
    first = false;
  }
  for (const auto& [order, coef] : sums) {
    reading.terms.push_back({coef, static_cast<int16_t>(order)});
  }
}

// Comma-separated values up to `close` (0: the end of the text); each
// value's column in starts.
void ReadValues(Reader& r, char close, std::vector<Complex>& values, std::vector<size_t>& starts) {
  for (;;) {
    r.SkipBlanks();
    starts.push_back(r.pos);
    Complex value;
    if (r.Peek() == '(' ? !ReadParenthesised(r, value) : !ReadValue(r, value)) {
      return;
    }
    values.push_back(value);
    r.SkipBlanks();
    if (r.Peek() == ',') {
      ++r.pos;
    } else if (close == 0 ? r.AtEnd() : r.Peek() == close) {
      return;
    } else {
      r.Fail(r.pos, close == ']' ? "Expected , or ]" : "Expected ,");
      return;
    }
  }
}

void ReadList(Reader& r, TextReading& reading) {
  ++r.pos;  // the "["
  std::vector<Complex> values;
  std::vector<size_t> starts;
  ReadValues(r, ']', values, starts);
  if (r.failed) {
    return;
  }
  ++r.pos;  // the "]"
  r.SkipBlanks();
  if (!r.AtEnd()) {
    r.Fail(r.pos, "Nothing may follow ]");
    return;
  }
  if (values.size() > static_cast<size_t>(MaxOrder) + 1) {
    r.Fail(starts[0], "More than 32768 coefficients");
    return;
  }
  for (size_t k = 0; k < values.size(); ++k) {
    reading.terms.push_back({values[values.size() - 1 - k], static_cast<int16_t>(k)});
  }
}

TextReading Finish(const Reader& r, TextReading reading) {
  reading.ok = !r.failed;
  if (r.failed) {
    reading.terms.clear();
    reading.roots.clear();
    reading.letter = 0;
    reading.column = r.column;
    reading.reason = r.reason;
  }
  return reading;
}

bool SameBits(long double a, long double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

// Whether text reads back as x in the C locale, whatever the user's (the C
// library hands out its one C locale object; nothing is made each time).
bool ReadsBackAs(const char* text, long double x) {
  locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  bool same = SameBits(strtold_l(text, nullptr, cLocale), x);
  freelocale(cLocale);
  return same;
}

// The fewest significant digits that read back as x; an integer below
// 10^21 in all its digits.
std::string NumberText(long double x) {
  char text[64];
  if (x == std::truncl(x) && std::fabs(x) < 1e21L) {
    std::snprintf(text, sizeof text, "%.*Lg", kMostDigits, x);
    return text;
  }
  for (int digits = 1; digits <= kMostDigits; ++digits) {
    std::snprintf(text, sizeof text, "%.*Lg", digits, x);
    if (ReadsBackAs(text, x)) {
      break;
    }
  }
  return text;
}

// A coefficient: a real, an imaginary with `unit`, or both in parentheses.
std::string CoefficientText(Complex c, char unit) {
  if (IsPositiveZero(c.im)) {
    return NumberText(c.re);
  }
  if (IsPositiveZero(c.re)) {
    return NumberText(c.im) + unit;
  }
  std::string text = "(";
  text += NumberText(c.re);
  text += std::signbit(c.im) ? '-' : '+';
  text += NumberText(std::fabs(c.im));
  text += unit;
  text += ')';
  return text;
}

}  // namespace

TextReading ReadPolynomialText(const std::string& text) {
  Reader r(text);
  TextReading reading;
  r.SkipBlanks();
  if (r.AtEnd()) {
    r.Fail(r.pos, "Empty text");
  } else if (r.Peek() == '[') {
    ReadList(r, reading);
  } else {
    ReadSum(r, reading);
  }
  return Finish(r, std::move(reading));
}

TextReading ReadRootsText(const std::string& text, int maxRoots) {
  Reader r(text);
  TextReading reading;
  r.SkipBlanks();
  if (r.AtEnd()) {
    r.Fail(r.pos, "Empty text");
    return Finish(r, std::move(reading));
  }
  std::vector<size_t> starts;
  ReadValues(r, 0, reading.roots, starts);
  if (!r.failed && static_cast<int>(reading.roots.size()) > maxRoots) {
    r.Fail(starts[maxRoots], "More roots than the limit of " + std::to_string(maxRoots));
  }
  return Finish(r, std::move(reading));
}

std::string TermsText(const std::vector<TextTerm>& terms, unsigned char letter) {
  char variable = IsVariableLetter(static_cast<char>(letter)) ? static_cast<char>(letter) : 'x';
  std::string text;
  for (auto t = terms.rbegin(); t != terms.rend(); ++t) {
    std::string coefficient = CoefficientText(t->coef, 'i');
    std::string power;
    if (t->order != 0) {
      power = t->order == 1 ? std::string(1, variable)
                            : std::string(1, variable) + "^" + std::to_string(t->order);
      if (coefficient == "1" || coefficient == "-1") {
        coefficient.pop_back();
      }
    }
    bool negative = !coefficient.empty() && coefficient[0] == '-';
    if (!text.empty()) {
      text += negative ? " - " : " + ";
    } else if (negative) {
      text += "-";
    }
    text += (negative ? coefficient.substr(1) : coefficient) + power;
  }
  return text.empty() ? "0" : text;
}

std::vector<TextTerm> PolynomialTerms(const Polynomial& p) {
  std::vector<TextTerm> terms;
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    terms.push_back({t->coef, t->order});
  }
  return terms;
}

std::string NumpyListText(const Polynomial& p) {
  std::string text = "[";
  const Term* t = p.last;
  for (int order = p.last != nullptr ? p.last->order : 0; order >= 0; --order) {
    Complex c = MakeComplex(0, 0);
    if (t != nullptr && t->order == order) {
      c = t->coef;
      t = t->prev;
    }
    text += CoefficientText(c, 'j') + (order > 0 ? ", " : "");
  }
  return text + "]";
}

bool PolynomialIsFinite(const Polynomial& p) {
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    if (!std::isfinite(t->coef.re) || !std::isfinite(t->coef.im)) {
      return false;
    }
  }
  return true;
}
