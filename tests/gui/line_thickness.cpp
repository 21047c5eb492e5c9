// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how thick a line of one colour is in a screenshot: for each column (or row, for a
// line taller than wide) the number of its pixels. Prints the histogram as "thickness:count"
// pairs and succeeds when at least 97 % of the columns hold exactly the expected number and
// none holds more (where other lines cross it, it may be thinner).
// Usage: line_thickness picture.png RRGGBB expected-thickness

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdio>

#include "gui/line_runs.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s picture.png RRGGBB expected-thickness\n", argv[0]);
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 2;
  }
  const QColor colour(QStringLiteral("#") + QString::fromLatin1(argv[2]));
  const int expected = QString::fromLatin1(argv[3]).toInt();
  const LineRuns runs = MeasureLineRuns(image.convertToFormat(QImage::Format_RGB32), colour);
  int all = 0;
  for (const auto& [thickness, count] : runs.runs) {
    std::printf("%d:%d ", thickness, count);
    all += count;
  }
  std::printf("(pixels across the line : %s)\n", runs.wide ? "columns" : "rows");
  if (all == 0) return 1;
  const auto at = runs.runs.find(expected);
  const bool even = at != runs.runs.end() && at->second * 100 >= all * 97;
  return even && runs.runs.rbegin()->first <= expected ? 0 : 1;
}
