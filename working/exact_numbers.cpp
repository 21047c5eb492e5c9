// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/exact_numbers.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Primes below 4096, grouped so that each group's product fits in 64 bits: one long division
// per group tells which of its primes divide a number. Trial division by them keeps the cost
// of simplifying a root bounded for thousand-digit radicands, and simplifies fully every
// radicand below 4096³.
struct PrimeGroup {
  std::uint64_t product = 1;
  std::vector<unsigned> primes;
};

const std::vector<PrimeGroup>& SmallPrimeGroups() {
  static const std::vector<PrimeGroup> groups = [] {
    constexpr unsigned kBound = 4096;
    std::vector<bool> composite(kBound, false);
    std::vector<PrimeGroup> found(1);
    for (unsigned p = 2; p < kBound; ++p) {
      if (composite[p]) continue;
      for (unsigned q = p * p; q < kBound; q += p) composite[q] = true;
      if (found.back().product > UINT64_MAX / p) found.emplace_back();
      found.back().product *= p;
      found.back().primes.push_back(p);
    }
    return found;
  }();
  return groups;
}

// Whether the value may be a square: squares leave only certain remainders modulo 64, 63, 65
// and 11, which rule out all but about 1 in 150 other numbers without taking a root.
bool MayBeSquare(const Integer& value) {
  const auto r = Integer(value % 2882880u).convert_to<std::uint64_t>();  // 64 · 63 · 65 · 11
  const auto isResidue = [r](std::uint64_t m) {
    for (std::uint64_t x = 0; x < m; ++x) {
      if (x * x % m == r % m) return true;
    }
    return false;
  };
  return isResidue(64) && isResidue(63) && isResidue(65) && isResidue(11);
}

// How often the factor divides the value (> 0), with the value divided by it that often.
std::size_t TakeOut(Integer& value, unsigned factor) {
  std::size_t count = 0;
  while (value % factor == 0) {
    value /= factor;
    ++count;
  }
  return count;
}

// The digits of |value| with a decimal separator placed so that they mean
// |value| / 10^decimals; no trailing zeros after the separator.
std::string DecimalDigits(const Integer& value, std::size_t decimals, std::string_view separator) {
  std::string digits = DecimalText(Magnitude(value));
  if (decimals == 0) return digits;
  if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
  std::string result = digits.substr(0, digits.size() - decimals);
  std::string fraction = digits.substr(digits.size() - decimals);
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (!fraction.empty()) result += std::string(separator) + fraction;
  return result;
}

constexpr int kLimbDigits = 18;  // 10^18 < 2^63

// The digits of value < powers[level − 1]² (< 10^18 at level 0), exactly 18·2^level of them
// with leading zeros when padded.
void AppendDigits(const Integer& value, const std::vector<Integer>& powers, std::size_t level,
                  bool padded, std::string& text) {
  if (level == 0) {
    auto small = value.convert_to<std::uint64_t>();
    char digits[kLimbDigits];
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + small % 10);
      small /= 10;
    } while (small != 0);
    if (padded) text.append(static_cast<std::size_t>(kLimbDigits - count), '0');
    while (count > 0) text += digits[--count];
    return;
  }
  Integer high;
  Integer low;
  boost::multiprecision::divide_qr(value, powers[level - 1], high, low);
  if (padded || high != 0) {
    AppendDigits(high, powers, level - 1, padded, text);
    AppendDigits(low, powers, level - 1, true, text);
  } else {
    AppendDigits(low, powers, level - 1, false, text);
  }
}

}  // namespace

Integer Magnitude(const Integer& value) { return value < 0 ? Integer(-value) : value; }

Integer PowerOfTen(long long power) {
  Integer result = 1;
  Integer base = 10;
  for (auto e = static_cast<unsigned long long>(power); e != 0; e >>= 1) {
    if (e & 1) result *= base;
    if (e > 1) base *= base;
  }
  return result;
}

Integer FromDecimalDigits(std::string_view digits) {
  // Nine digits at a time: 10^9 fits every limb size.
  constexpr std::size_t kChunk = 9;
  Integer result = 0;
  std::size_t i = 0;
  for (std::size_t length = (digits.size() - 1) % kChunk + 1; i < digits.size();
       i += length, length = kChunk) {
    std::uint32_t chunk = 0;
    std::uint32_t chunkScale = 1;
    for (const char c : digits.substr(i, length)) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(c - '0');
      chunkScale *= 10;
    }
    result = result * chunkScale + chunk;
  }
  return result;
}

std::string DecimalText(const Integer& value) {
  // powers[k] = 10^(18·2^k); the magnitude lies below powers.back()².
  const Integer magnitude = Magnitude(value);
  std::vector<Integer> powers = {PowerOfTen(kLimbDigits)};
  while (magnitude >= powers.back() * powers.back())
    powers.push_back(powers.back() * powers.back());
  std::string text = value < 0 ? "-" : "";
  AppendDigits(magnitude, powers, powers.size(), false, text);
  return text;
}

Integer GreatestCommonDivisor(Integer a, Integer b) {
  a = Magnitude(a);
  b = Magnitude(b);
  if (a < b) std::swap(a, b);
  // Knuth's Algorithm L, with leading parts below 2^31 so that no product leaves 64 bits.
  constexpr unsigned kLeadingBits = 31;
  while (b != 0) {
    if (boost::multiprecision::msb(a) < 64) {
      // Both fit in 64 bits: Euclid's steps on machine words.
      auto x = a.convert_to<std::uint64_t>();
      auto y = b.convert_to<std::uint64_t>();
      while (y != 0) x = std::exchange(y, x % y);
      return x;
    }
    const unsigned shift = static_cast<unsigned>(boost::multiprecision::msb(a)) + 1 - kLeadingBits;
    auto x = Integer(a >> shift).convert_to<std::int64_t>();
    auto y = Integer(b >> shift).convert_to<std::int64_t>();
    std::int64_t p = 1, q = 0, r = 0, t = 1;  // a' = p·a + q·b, b' = r·a + t·b
    while (y + r != 0 && y + t != 0) {
      const std::int64_t quotient = (x + p) / (y + r);
      if (quotient != (x + q) / (y + t)) break;
      p = std::exchange(r, p - quotient * r);
      q = std::exchange(t, q - quotient * t);
      x = std::exchange(y, x - quotient * y);
    }
    if (q == 0) {
      // The leading parts decided nothing (b much shorter than a): one step of Euclid's.
      a = std::exchange(b, Integer(a % b));
    } else {
      Integer next = p * a + q * b;
      b = r * a + t * b;
      a = std::move(next);
    }
  }
  return a;
}

Integer IntegerSquareRoot(const Integer& value) {
  if (value < 2) return value;
  // Start above the root, at 2^⌈(bits + 1)/2⌉; from there Newton's steps fall to ⌊√value⌋ and
  // the first that does not fall has reached it.
  const auto bits = boost::multiprecision::msb(value) + 1;
  Integer root = Integer(1) << ((bits + 1) / 2);
  while (true) {
    Integer next = (root + value / root) >> 1;
    if (next >= root) return root;
    root = std::move(next);
  }
}

Fraction Reduced(Integer numerator, Integer denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const Integer divisor = GreatestCommonDivisor(numerator, denominator);
  if (divisor > 1) {
    numerator /= divisor;
    denominator /= divisor;
  }
  return {std::move(numerator), std::move(denominator)};
}

Fraction Scaled(const Integer& value, long long power) {
  if (power >= 0) return {value * PowerOfTen(power), 1};
  return Reduced(value, PowerOfTen(-power));
}

RootNumber SquareRoot(const Integer& value) {
  if (value == 0) return {{0, 1}, 1};
  Integer rest = value;  // not yet divided by a small prime
  Integer outside = 1;
  Integer inside = 1;
  for (const PrimeGroup& group : SmallPrimeGroups()) {
    // Below p², rest has no square factor of p or a larger prime.
    if (rest < Integer(group.primes.front()) * group.primes.front()) break;
    const auto remainder = Integer(rest % group.product).convert_to<std::uint64_t>();
    for (const unsigned p : group.primes) {
      if (remainder % p != 0) continue;
      const std::size_t count = TakeOut(rest, p);
      for (std::size_t i = 0; i < count / 2; ++i) outside *= p;
      if (count % 2 == 1) inside *= p;
    }
  }
  if (MayBeSquare(rest)) {
    const Integer root = IntegerSquareRoot(rest);
    if (root * root == rest) return {{outside * root, 1}, std::move(inside)};
  }
  inside *= rest;
  return {{std::move(outside), 1}, std::move(inside)};
}

RootNumber SquareRootOf(const Fraction& value) {
  // √(a/b) = √(a·b)/b
  RootNumber root = SquareRoot(value.numerator * value.denominator);
  root.coefficient = Reduced(root.coefficient.numerator, value.denominator);
  return root;
}

ShownNumber Shown(const Integer& value) {
  return {value < 0, DecimalText(Magnitude(value)), "", ""};
}

ShownNumber Shown(const Fraction& value, std::string_view decimalSeparator) {
  // A denominator 2^a·5^b ends as a decimal with max(a, b) places.
  Integer rest = value.denominator;
  const std::size_t twos = TakeOut(rest, 2);
  const std::size_t fives = TakeOut(rest, 5);
  if (rest == 1) {
    Integer digits = value.numerator;
    for (std::size_t i = twos; i < fives; ++i) digits *= 2;
    for (std::size_t i = fives; i < twos; ++i) digits *= 5;
    return {value.numerator < 0, DecimalDigits(digits, std::max(twos, fives), decimalSeparator), "",
            ""};
  }
  return {value.numerator < 0, DecimalText(Magnitude(value.numerator)), "",
          DecimalText(value.denominator)};
}

ShownNumber Shown(const RootNumber& value, std::string_view decimalSeparator) {
  if (value.radicand == 1 || value.coefficient.numerator == 0) {
    return Shown(value.coefficient, decimalSeparator);
  }
  // With a root, always k√m/q: a decimal before a root reads badly.
  const Fraction& k = value.coefficient;
  ShownNumber shown = Shown(k.numerator);
  shown.root = DecimalText(value.radicand);
  if (k.denominator != 1) shown.denominator = DecimalText(k.denominator);
  return shown;
}
