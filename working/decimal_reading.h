// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A coordinate text read exactly, as the decimal the user typed: "0,1" is one tenth, not the
// double nearest to it.

#include <optional>
#include <string>
#include <string_view>

// The value ±digits × 10^exponent. Digits has no leading or trailing zeros and is empty for
// zero (a typed "-0" included, which is plain zero). The exponent saturates at
// ±kExponentSaturation, far beyond any value the working shows exactly.
struct TypedDecimal {
  bool negative = false;
  std::string digits;
  long long exponent = 0;
};

inline constexpr long long kExponentSaturation = 1'000'000'000'000LL;

// The text's exact value, for exactly the texts IsNumberText accepts with the separator;
// nothing for the others.
std::optional<TypedDecimal> ReadTypedDecimal(std::string_view text,
                                             std::string_view decimalSeparator);

// The longest coordinates the working computes exactly: when all eighteen written as integers
// over one power of ten would need more digits than this, the working says that the numbers
// are too long to show exactly, at once. Below it, the working takes well under a second.
inline constexpr long long kExactDigitLimit = 2000;
