// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of a segment inside an axis-aligned box, by Liang and Barsky's clip: the one place
// that decides whether, and where, a segment meets a rectangle.

#include <optional>

struct TSegmentPart {
  double from;  // parameters along the segment, 0 at its start and 1 at its end
  double to;
};

// The part of the segment (x0, y0)–(x1, y1) inside [left, right] × [top, bottom], edges
// included; none where the segment misses the box or a coordinate is not finite.
std::optional<TSegmentPart> ClipSegment(double x0, double y0, double x1, double y1, double left,
                                        double top, double right, double bottom);
