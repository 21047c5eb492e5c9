// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/segment_clip.h"

#include <algorithm>
#include <cmath>

std::optional<TSegmentPart> ClipSegment(double x0, double y0, double x1, double y1, double left,
                                        double top, double right, double bottom) {
  // Each pair p[i], q[i] stands for one edge (left, right, top, bottom): the point at parameter t
  // is on the inner side of that edge while t·p[i] ≤ q[i].
  const double dx = x1 - x0;
  const double dy = y1 - y0;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x0 - left, right - x0, y0 - top, bottom - y0};
  TSegmentPart part{0.0, 1.0};
  for (int i = 0; i < 4; ++i) {
    if (!std::isfinite(p[i]) || !std::isfinite(q[i])) return std::nullopt;
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return std::nullopt;  // parallel to this edge and outside it
      continue;
    }
    const double t = q[i] / p[i];
    // Negative p means the segment enters across this edge, so t raises the start; positive p
    // means it leaves, so t lowers the end. For example, x from −10 to 10 with left 0 gives p =
    // −20, q = −10, t = 0.5, so from becomes 0.5.
    if (p[i] < 0.0) {
      part.from = std::max(part.from, t);
    } else {
      part.to = std::min(part.to, t);
    }
  }
  // An equal from and to is kept, as the single point where the segment touches a corner or an
  // edge.
  if (part.from > part.to) return std::nullopt;
  return part;
}
