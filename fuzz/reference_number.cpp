// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/reference_number.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "fuzz/reference_arithmetic.h"

namespace {

// Only spaces and tabs count as blanks around a number; any other byte left over means the text is
// no number.
bool Blank(char c) { return c == ' ' || c == '\t'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void NotANumber() { throw ReferenceStop{CycleEnd::ConvertError}; }

}  // namespace

// Rebuilds the text as a C-locale string for strtod, always with a whole and a fraction part. With
// separator ",", " -3,5e2 " becomes "-3.5e2" and reads −350, ",5" becomes "0.5", and "7," becomes
// "7.0". Texts such as ",", "1e", "inf" or "0x1" end the cycle as ConvertError.
double ReferenceNumber(std::string_view text, std::string_view separator) {
  // strtod reads the point of the C locale; the fuzzer never sets another one.
  if (std::strcmp(std::localeconv()->decimal_point, ".") != 0) {
    throw std::logic_error("the reference reads numbers in the C locale only");
  }
  std::size_t i = 0;
  const auto digitsFrom = [&text, &i] {
    const std::size_t start = i;
    while (i < text.size() && Digit(text[i])) ++i;
    return std::string(text.substr(start, i - start));
  };

  while (i < text.size() && Blank(text[i])) ++i;
  std::string plain;  // the number for strtod: sign, digits, '.', digits, 'e', sign, digits
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
  const std::string whole = digitsFrom();
  std::string fraction;
  if (!separator.empty() && text.substr(i).starts_with(separator)) {
    i += separator.size();
    fraction = digitsFrom();
  }
  // A sign or separator with no digit on either side is no number.
  if (whole.empty() && fraction.empty()) NotANumber();
  plain += (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction);
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    plain += 'e';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    const std::string exponent = digitsFrom();
    if (exponent.empty()) NotANumber();
    plain += exponent;
  }
  while (i < text.size() && Blank(text[i])) ++i;
  if (i != text.size()) NotANumber();

  errno = 0;
  char* end = nullptr;
  // "1e400" comes back as infinity with ERANGE and ends the cycle as Overflow.
  const double value = std::strtod(plain.c_str(), &end);
  // The built string is entirely strtod syntax, so stopping short is an error in this reader. It
  // is thrown as logic_error, which passes out of ReferenceRedraw instead of counting as a cycle
  // end.
  if (end != plain.c_str() + plain.size()) {
    throw std::logic_error("strtod stopped early in " + plain.substr(0, 60));
  }
  // ERANGE also marks an underflow, which keeps its denormal or zero.
  if (errno == ERANGE && std::isinf(value)) throw ReferenceStop{CycleEnd::Overflow};
  return value;
}
