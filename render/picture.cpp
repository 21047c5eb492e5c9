// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/picture.h"

#include "geometry/scene.h"
#include "render/drawing.h"
#include "view/projection.h"

namespace {

// Each segment starts with its own move.
void Segment(const HPoint& from, const HPoint& to) { DrawSegment(from.x, from.y, to.x, to.y); }

// Four separate sides, each starting with its own move.
void Patch(const HPoint& a, const HPoint& b, const HPoint& c, const HPoint& d) {
  // The fourth side closes the patch back at a.
  Segment(a, b);
  Segment(b, c);
  Segment(c, d);
  Segment(d, a);
}

}  // namespace

void DrawScene() {
  const TSceneTable& t = SceneTable;
  SetPenColor(kLineColour);
  // Drawn first, the intersection line lies under both patches where they cross it.
  Segment(t[10], t[11]);
  SetPenColor(kPlane1Colour);
  Patch(t[2], t[3], t[5], t[4]);
  SetPenColor(kPlane2Colour);
  Patch(t[6], t[7], t[9], t[8]);
}

void DrawAxes() {
  const TAxisTable& a = AxisTable;
  SetPenColor(kAxisXYColour);
  Segment(a[0], a[1]);
  SetPenColor(kAxisXYColour);
  Segment(a[0], a[2]);
  // Drawn last, the Z axis lies over X and Y at their shared origin a[0].
  SetPenColor(kAxisZColour);
  Segment(a[0], a[3]);
}
