// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/angle.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <optional>

namespace {

// The degrees times 10^places rounded to an integer, when the value at this precision lies far
// enough from a rounding boundary (…,xx5) that the rounding is certain.
template <unsigned Digits>
std::optional<Integer> Rounded(const Integer& crossSquared, const Integer& absoluteDot, int places,
                               bool certainOnly = true) {
  using Float = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<Digits>>;
  // atan2 rather than acos of the cosine: well conditioned at every angle, also near 0°.
  const Float radians = atan2(sqrt(Float(crossSquared)), Float(absoluteDot));
  const Float pi = 4 * atan(Float(1));
  Float scaled = radians * 180 / pi;
  for (int i = 0; i < places; ++i) scaled *= 10;
  const Float nearest = floor(scaled + Float(0.5));
  // Digits − 10: margin for the few roundings of atan2, the division and the scaling.
  const Float margin = pow(Float(10), -static_cast<int>(Digits) + 10) * 100000;
  if (certainOnly && (abs(scaled + Float(0.5) - nearest) < margin ||
                      abs(scaled + Float(0.5) - nearest - 1) < margin)) {
    return std::nullopt;
  }
  return nearest.template convert_to<Integer>();
}

std::string WithDecimals(const Integer& scaled, int places, std::string_view separator) {
  std::string digits = scaled.str();
  if (digits.size() <= static_cast<std::size_t>(places)) {
    digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
  }
  return digits.substr(0, digits.size() - static_cast<std::size_t>(places)) +
         std::string(separator) + digits.substr(digits.size() - static_cast<std::size_t>(places));
}

}  // namespace

std::string DegreesText(const Integer& crossSquared, const Integer& absoluteDot,
                        std::string_view decimalSeparator) {
  if (auto h = Rounded<50>(crossSquared, absoluteDot, 2)) {
    return WithDecimals(*h, 2, decimalSeparator);
  }
  if (auto h = Rounded<500>(crossSquared, absoluteDot, 2)) {
    return WithDecimals(*h, 2, decimalSeparator);
  }
  // Within 10^-480 of a boundary …,xx5, and so far from every boundary of three decimals.
  return WithDecimals(*Rounded<500>(crossSquared, absoluteDot, 3, false), 3, decimalSeparator);
}
