// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/angle.h"

#include <optional>

namespace {

Integer PowerOfTwo(unsigned power) {
  Integer result = 0;
  boost::multiprecision::bit_set(result, power);
  return result;
}

// Fixed-point numbers: an Integer n stands for n / 2^bits. Each operation below truncates,
// losing less than one unit of the last place; the error bound where it is used counts them.
struct FixedPoint {
  unsigned bits = 0;
  Integer One() const { return PowerOfTwo(bits); }
  Integer Times(const Integer& a, const Integer& b) const { return (a * b) >> bits; }
  Integer Over(const Integer& a, const Integer& b) const { return (a << bits) / b; }
};

// arctan(1/n) for an integer n ≥ 2, by its series: a few hundred units of the last place off
// at most, well inside the margin below.
Integer ArctanOfInverse(const FixedPoint& f, unsigned n) {
  Integer power = f.One() / n;  // 1 / n^(2k+1)
  Integer sum = power;
  const unsigned nSquared = n * n;
  for (unsigned k = 1; power != 0; ++k) {
    power /= nSquared;
    const Integer term = power / (2 * k + 1);
    if (k % 2 == 1) {
      sum -= term;
    } else {
      sum += term;
    }
  }
  return sum;
}

// π = 16 arctan(1/5) − 4 arctan(1/239) (Machin).
Integer Pi(const FixedPoint& f) { return 16 * ArctanOfInverse(f, 5) - 4 * ArctanOfInverse(f, 239); }

// arctan t for 0 ≤ t ≤ 1. Three halvings, t → t / (1 + √(1 + t²)), bring t below
// tan(π/32) ≈ 0,1, where the series gains more than six bits a term.
Integer Arctan(const FixedPoint& f, Integer t) {
  constexpr int kHalvings = 3;
  for (int i = 0; i < kHalvings; ++i) {
    const Integer root = IntegerSquareRoot((f.One() << f.bits) + t * t);  // √(1 + t²)
    t = f.Over(t, f.One() + root);
  }
  const Integer tSquared = f.Times(t, t);
  Integer power = t;
  Integer sum = t;
  for (unsigned k = 1; power != 0; ++k) {
    power = f.Times(power, tSquared);
    const Integer term = power / (2 * k + 1);
    if (k % 2 == 1) {
      sum -= term;
    } else {
      sum += term;
    }
  }
  return sum << kHalvings;
}

// The degrees times 10^places rounded to an integer, when the value worked with this many bits
// lies far enough from a rounding boundary (…,xx5) that the rounding is certain.
std::optional<Integer> Rounded(const Integer& crossSquared, const Integer& absoluteDot,
                               unsigned bits, int places, bool certainOnly = true) {
  const FixedPoint f{bits};
  // φ = arctan(y / x) with y = √crossSquared and x = absoluteDot, taken as π/2 − arctan(x / y)
  // where y > x, so that the series' argument stays at most 1.
  const Integer y = IntegerSquareRoot(crossSquared << (2 * bits));  // y · 2^bits
  const Integer pi = Pi(f);
  Integer radians;
  if (y <= (absoluteDot << bits)) {
    radians = Arctan(f, y / absoluteDot);
  } else {
    radians = (pi >> 1) - Arctan(f, (absoluteDot << (2 * bits)) / y);
  }
  Integer scale = 180;
  for (int i = 0; i < places; ++i) scale *= 10;
  // The degrees times 10^places, in the fixed point, plus a half for the rounding.
  const Integer shifted = f.Over(radians * scale, pi) + (f.One() >> 1);
  // The steps above lose far less than 2^40 units of the last place: about a hundred for the
  // halvings and square roots, one per term of each series (times 16 for π), and those times
  // 18 000/π ≈ 5 730 in the scaling.
  const Integer margin = PowerOfTwo(40);
  const Integer fraction = shifted & (f.One() - 1);
  if (certainOnly && (fraction < margin || fraction > f.One() - margin)) return std::nullopt;
  return shifted >> bits;
}

std::string WithDecimals(const Integer& scaled, int places, std::string_view separator) {
  std::string digits = DecimalText(scaled);
  if (digits.size() <= static_cast<std::size_t>(places)) {
    digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
  }
  return digits.substr(0, digits.size() - static_cast<std::size_t>(places)) +
         std::string(separator) + digits.substr(digits.size() - static_cast<std::size_t>(places));
}

}  // namespace

std::string DegreesText(const Integer& crossSquared, const Integer& absoluteDot,
                        std::string_view decimalSeparator) {
  // 200 bits decide nearly every angle; 1 700 (about 500 digits) those within 10^-45 of a
  // boundary.
  if (auto h = Rounded(crossSquared, absoluteDot, 200, 2)) {
    return WithDecimals(*h, 2, decimalSeparator);
  }
  if (auto h = Rounded(crossSquared, absoluteDot, 1700, 2)) {
    return WithDecimals(*h, 2, decimalSeparator);
  }
  // Within 2^-1650 of a boundary …,xx5, and so far from every boundary of three decimals.
  return WithDecimals(*Rounded(crossSquared, absoluteDot, 1700, 3, false), 3, decimalSeparator);
}
