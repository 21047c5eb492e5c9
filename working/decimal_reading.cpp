// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/decimal_reading.h"

#include "geometry/number_text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<TypedDecimal> ReadTypedDecimal(std::string_view text,
                                             std::string_view decimalSeparator) {
  // The program's own parser decides what is a number; this reads only what it accepted, so
  // the two can never disagree on which texts are numbers.
  if (!IsNumberText(text, decimalSeparator)) return std::nullopt;

  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  TypedDecimal value;
  if (text[i] == '+' || text[i] == '-') value.negative = text[i++] == '-';

  std::string digits;
  long long fractionDigits = 0;
  while (i < n && IsDigit(text[i])) digits += text[i++];
  if (!decimalSeparator.empty() && text.substr(i).starts_with(decimalSeparator)) {
    i += decimalSeparator.size();
    for (; i < n && IsDigit(text[i]); ++i, ++fractionDigits) digits += text[i];
  }

  long long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (text[i] == '+' || text[i] == '-') negativeExponent = text[i++] == '-';
    for (; i < n && IsDigit(text[i]); ++i) {
      if (exponent < kExponentSaturation) exponent = exponent * 10 + (text[i] - '0');
    }
    if (exponent > kExponentSaturation) exponent = kExponentSaturation;
    if (negativeExponent) exponent = -exponent;
  }

  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return TypedDecimal{};  // zero, whatever its sign
  const std::size_t last = digits.find_last_not_of('0');
  value.digits = digits.substr(first, last - first + 1);
  const long long trailingZeros = static_cast<long long>(digits.size() - 1 - last);
  // The text's length bounds both counts, so the sum stays far inside long long.
  value.exponent = exponent - fractionDigits + trailingZeros;
  return value;
}
