// SPDX-License-Identifier: GPL-3.0-or-later
// The exact working for what a student types (six significant digits) and for thousand-digit
// coordinates, from the field texts to the plain text and the MathML fragment:
//   build/bench/working_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "working/mathml.h"
#include "working/plain_text.h"
#include "working/working.h"

namespace {

CoordinateFieldNames Names() {
  CoordinateFieldNames names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = "Polje " + std::to_string(i + 1);
  return names;
}

// Coordinates with the given number of significant digits, two of them after the comma.
CoordinateTexts Scene(std::size_t digits) {
  std::mt19937 random(6);
  std::uniform_int_distribution<int> digit(0, 9);
  CoordinateTexts texts;
  for (std::string& text : texts) {
    text = random() % 2 ? "-" : "";
    text += static_cast<char>('1' + digit(random) % 9);
    for (std::size_t i = 1; i < digits; ++i) {
      if (i == digits - 2) text += ',';
      text += static_cast<char>('0' + digit(random));
    }
  }
  return texts;
}

void Working(benchmark::State& state) {
  const CoordinateTexts texts = Scene(static_cast<std::size_t>(state.range(0)));
  const CoordinateFieldNames names = Names();
  for (auto _ : state) {
    const ::Working working = WorkOut(texts, ",", names);
    benchmark::DoNotOptimize(PlainText(working));
    benchmark::DoNotOptimize(MathMlHtml(working));
  }
}
BENCHMARK(Working)->Arg(6)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
