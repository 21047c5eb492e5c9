// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: every input is one session of redraw cycles (see fuzz_cycles.h), run by the
// program and by the reference beside it. A cycle may end normally or with a failure the window
// reports; anything else — another exception, any difference from the reference in state,
// calls or pixels, a sanitizer report — ends the process and is a finding.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>

#include "fuzz/fuzz_cycles.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t kNumbers = 18;

// A short decimal near the value: 0.1, 7.3 or 299.17 are no doubles, so products and sums of
// such coordinates round, where byte mutations of a whole number seldom make them round.
double ShortDecimalNear(double value, std::minstd_rand& random) {
  const double scale = std::pow(10.0, static_cast<double>(random() % 3 + 1));
  const double step = static_cast<double>(static_cast<int>(random() % 41) - 20);
  if (!std::isfinite(value) || std::fabs(value) > 1e6) value = 0.0;
  return (std::round(value * scale) + step) / scale;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RunFuzzInput({data, size});
  return 0;
}

// Half the mutations of a number-mode input turn one of its doubles into a short decimal near
// it; everything else is libFuzzer's own.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  std::minstd_rand random(seed);
  const std::uint8_t* lineEnd = std::find(data, data + size, std::uint8_t{kFuzzLineEnd});
  const auto first = static_cast<std::size_t>(lineEnd - data) + 1;
  if (size == 0 || data[0] != kFuzzNumberMode || first + kNumbers * kFuzzNumberBytes > size ||
      random() % 2 == 0) {
    return LLVMFuzzerMutate(data, size, maxSize);
  }
  std::uint8_t* number = data + first + (random() % kNumbers) * kFuzzNumberBytes;
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < kFuzzNumberBytes; ++i) bits |= std::uint64_t{number[i]} << (8 * i);
  bits = std::bit_cast<std::uint64_t>(ShortDecimalNear(std::bit_cast<double>(bits), random));
  for (std::size_t i = 0; i < kFuzzNumberBytes; ++i) {
    number[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  return size;
}
