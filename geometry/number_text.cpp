// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "geometry/errors.h"

namespace {

// Past this many decimal orders of magnitude the result is surely beyond the double range
// (about 1.8e308, denormals down to 4.9e-324); keeps the exponent sum far from int64 limits.
constexpr long long kOrderLimit = 1000;
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Raised by the parser for text that is not a number; the public entry points turn it into the
// user's message, or into an answer.
struct NotANumber {};

[[noreturn]] void Reject(std::string_view) { throw NotANumber{}; }

double ParseOrReject(std::string_view text, std::string_view decimalSeparator) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;

  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  std::string digits;  // integer and fraction digits, without the separator
  long long fractionDigits = 0;
  while (i < n && IsDigit(text[i])) digits += text[i++];
  if (!decimalSeparator.empty() && text.substr(i).starts_with(decimalSeparator)) {
    i += decimalSeparator.size();
    while (i < n && IsDigit(text[i])) {
      digits += text[i++];
      ++fractionDigits;
    }
  }
  if (digits.empty()) Reject(text);

  long long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i == n || !IsDigit(text[i])) Reject(text);
    // Saturate: once the exponent outweighs every digit the text holds by more than the
    // limit, only its sign still matters. The cap grows with the digit count, so that a long
    // run of zeros cannot pull a saturated exponent back into range.
    const long long cap = static_cast<long long>(digits.size()) + 10 * kOrderLimit;
    while (i < n && IsDigit(text[i])) {
      if (exponent < cap) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (negativeExponent) exponent = -exponent;
  }
  while (i < n && IsBlank(text[i])) ++i;
  if (i != n) Reject(text);

  const std::size_t firstSignificant = digits.find_first_not_of('0');
  if (firstSignificant == std::string::npos) return negative ? -0.0 : 0.0;

  // The value lies in [10^(order-1), 10^order).
  const long long integerDigits = static_cast<long long>(digits.size()) - fractionDigits;
  const long long order = integerDigits - static_cast<long long>(firstSignificant) + exponent;
  if (order > kOrderLimit) throw EOverflow();
  if (order < -kOrderLimit) return negative ? -0.0 : 0.0;

  // Hand a canonical form to the correctly rounding standard conversion, which then never
  // sees a locale, a separator, inf, nan or hex.
  std::string canonical = digits.substr(firstSignificant);
  canonical += 'e';
  canonical += std::to_string(exponent - fractionDigits);
  double magnitude = 0.0;
#if defined(__cpp_lib_to_chars)
  const auto [end, error] =
      std::from_chars(canonical.data(), canonical.data() + canonical.size(), magnitude);
  if (error == std::errc::result_out_of_range) {
    // from_chars reports overflow and total underflow alike; the order tells them apart.
    if (order > 0) throw EOverflow();
    magnitude = 0.0;
  } else if (error != std::errc() || end != canonical.data() + canonical.size()) {
    Reject(text);
  }
#else
  // A standard library without from_chars for double (emscripten's): strtod, correctly
  // rounding too. The canonical form has no decimal point, so the C locale's never matters.
  // It gives infinity on overflow and zero or a denormal on underflow, as from_chars above.
  char* end = nullptr;
  magnitude = std::strtod(canonical.c_str(), &end);
  if (end != canonical.data() + canonical.size()) Reject(text);
  if (std::isinf(magnitude)) throw EOverflow();
#endif
  return negative ? -magnitude : magnitude;
}

}  // namespace

double ParseDecimal(std::string_view text, std::string_view decimalSeparator) {
  try {
    return ParseOrReject(text, decimalSeparator);
  } catch (const NotANumber&) {
    throw EConvertError("Besedilo ni število.");
  }
}

bool IsNumberText(std::string_view text, std::string_view decimalSeparator) {
  try {
    ParseOrReject(text, decimalSeparator);
  } catch (const NotANumber&) {
    return false;
  } catch (const EOverflow&) {  // a number all the same, only too large
  }
  return true;
}

namespace {
std::string& SeparatorSetting() {
  static std::string separator = ".";
  return separator;
}
}  // namespace

const std::string& DecimalSeparator() { return SeparatorSetting(); }

void SetDecimalSeparator(std::string separator) { SeparatorSetting() = std::move(separator); }

double StrToFloat(std::string_view text) { return ParseDecimal(text, DecimalSeparator()); }
