// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Thickness of a drawn line in a picture: how many pixels of its colour each column (for a line
// wider than tall) or row (otherwise) holds, counted as a histogram.

#include <QColor>
#include <QImage>

#include <map>

struct LineRuns {
  bool wide = true;         // the line's pixels span more columns than rows
  std::map<int, int> runs;  // pixels of the colour in one column (or row) → how many
};

inline LineRuns MeasureLineRuns(const QImage& image, QColor colour) {
  const QRgb wanted = colour.rgb();
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != wanted) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  LineRuns result;
  if (right < 0) return result;
  result.wide = right - left >= bottom - top;
  const int lines = result.wide ? image.width() : image.height();
  const int length = result.wide ? image.height() : image.width();
  for (int i = 0; i < lines; ++i) {
    int lit = 0;
    for (int j = 0; j < length; ++j) {
      const QRgb p = result.wide ? image.pixel(i, j) : image.pixel(j, i);
      lit += p == wanted ? 1 : 0;
    }
    if (lit > 0) ++result.runs[lit];
  }
  return result;
}
