// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/reference_cycle.h"

#include <cmath>
#include <cstdint>

#include "fuzz/reference_arithmetic.h"
#include "fuzz/reference_number.h"

using reference::Add;
using reference::Div;
using reference::Mul;
using reference::Sub;

namespace {

// Pen colours, 0x00BBGGRR.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kPurple = 0x800080;
constexpr TColor kBlack = 0x000000;
constexpr TColor kLime = 0x00FF00;

struct V3 {
  double x, y, z;
};

// a × b, each component a difference of two products.
V3 Cross(const V3& a, const V3& b) {
  return {Sub(Mul(a.y, b.z), Mul(a.z, b.y)), Sub(Mul(a.z, b.x), Mul(a.x, b.z)),
          Sub(Mul(a.x, b.y), Mul(a.y, b.x))};
}

// (a.x·b.x + a.y·b.y) + a.z·b.z
double Dot(const V3& a, const V3& b) {
  return Add(Add(Mul(a.x, b.x), Mul(a.y, b.y)), Mul(a.z, b.z));
}

// Stage 1: the eighteen texts in reading order, stopping at the first that fails.
std::array<double, 18> ReadCoordinates(const CoordinateTexts& texts, std::string_view separator) {
  std::array<double, 18> values{};
  // The first text that is no number throws out of the loop, so later texts are not read and the
  // cycle ends before any scene value is written.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = ReferenceNumber(texts[i], separator);
  return values;
}

struct PlaneEq {
  V3 n;
  double d;
};

// N = (T2 − T1) × (T3 − T1), d = −(N·T1).
PlaneEq PlaneThrough(const double* p) {
  // Three points on one line give N = (0, 0, 0) and d = 0. Nothing here stops that; BuildScene's
  // first division then meets 0/0, an InvalidOp.
  const V3 t1{p[0], p[1], p[2]}, t2{p[3], p[4], p[5]}, t3{p[6], p[7], p[8]};
  const V3 u{Sub(t2.x, t1.x), Sub(t2.y, t1.y), Sub(t2.z, t1.z)};
  const V3 v{Sub(t3.x, t1.x), Sub(t3.y, t1.y), Sub(t3.z, t1.z)};
  const V3 n = Cross(u, v);
  return {n, -Dot(t1, n)};
}

// Point = factor·v + base, written x, y, z, then w; a failure leaves the components before it.
void WriteSum(HPoint& point, double factor, const V3& v, const V3& base) {
  point.x = Add(Mul(factor, v.x), base.x);
  point.y = Add(Mul(factor, v.y), base.y);
  point.z = Add(Mul(factor, v.z), base.z);
  point.w = 1.0;
}

// Point = base − factor·v, likewise.
void WriteDifference(HPoint& point, const V3& base, double factor, const V3& v) {
  point.x = Sub(base.x, Mul(factor, v.x));
  point.y = Sub(base.y, Mul(factor, v.y));
  point.z = Sub(base.z, Mul(factor, v.z));
  point.w = 1.0;
}

// Stage 2.
void BuildScene(TSceneTable& table, SceneGeometry& geometry, const std::array<double, 18>& in) {
  const PlaneEq p1 = PlaneThrough(&in[0]);
  const PlaneEq p2 = PlaneThrough(&in[9]);
  const double a1 = p1.n.x, b1 = p1.n.y, c1 = p1.n.z, d1 = p1.d;
  const double a2 = p2.n.x, b2 = p2.n.y, c2 = p2.n.z, d2 = p2.d;
  // e = N1 × N2 runs along the line where the planes meet. Its z component a1·b2 − a2·b1 is the
  // determinant that y0 and x0 divide by, with opposite sign for x0.
  const V3 e{Sub(Mul(b1, c2), Mul(c1, b2)), Sub(Mul(c1, a2), Mul(a1, c2)),
             Sub(Mul(a1, b2), Mul(a2, b1))};
  // (x0, y0, 0) lies on both planes, by Cramer's rule on a·x + b·y + d = 0 with z = 0. y0 is
  // divided first, so a zero determinant ends the cycle here. For example, the planes through
  // (0,0,0),(1,0,0),(0,1,0) and through (0,0,0),(0,1,0),(0,0,1) give N1 = (0,0,1), N2 = (1,0,0)
  // and e = (0,1,0); numerator and determinant are both 0, so the result is InvalidOp, and a
  // nonzero numerator would give ZeroDivide.
  const double y0 = Div(Sub(Mul(d1, a2), Mul(d2, a1)), Sub(Mul(a1, b2), Mul(a2, b1)));
  const double x0 = Div(Sub(Mul(d1, b2), Mul(d2, b1)), Sub(Mul(a2, b1), Mul(a1, b2)));
  const double eSquared = Add(Add(Mul(e.x, e.x), Mul(e.y, e.y)), Mul(e.z, e.z));
  const double p0DotE = Add(Add(Mul(x0, e.x), Mul(y0, e.y)), Mul(0.0, e.z));
  // t slides (x0, y0, 0) along e to c, the point of the line nearest the origin. extent is the
  // distance of c from the origin, but at least 200.
  const double t = Div(-p0DotE, eSquared);
  const V3 c{Add(Mul(t, e.x), x0), Add(Mul(t, e.y), y0), Add(Mul(t, e.z), 0.0)};
  const double cLength = std::sqrt(Add(Add(Mul(c.x, c.x), Mul(c.y, c.y)), Mul(c.z, c.z)));
  const double extent = cLength >= 200.0 ? cLength : 200.0;

  // Offsetting c by (extent / |e|²)·e puts points 0 and 1 at a distance of extent / |e| on either
  // side of c; points 10 and 11 lie three times as far.
  const double k1 = Div(extent, eSquared);
  WriteSum(table[0], k1, e, c);
  WriteDifference(table[1], c, k1, e);
  const double k3 = Div(Mul(3.0, extent), eSquared);
  WriteSum(table[10], k3, e, c);
  WriteDifference(table[11], c, k3, e);

  // u1 = N1 × e and u2 = N2 × e lie in planes 1 and 2, across the line. s and p scale them so that
  // the blue corners sit 10·extent / |u1| and the purple corners 5·extent / |u2| from each end
  // point.
  const V3 u1{Sub(Mul(b1, e.z), Mul(c1, e.y)), Sub(Mul(c1, e.x), Mul(a1, e.z)),
              Sub(Mul(a1, e.y), Mul(b1, e.x))};
  const V3 u2{Sub(Mul(b2, e.z), Mul(c2, e.y)), Sub(Mul(c2, e.x), Mul(a2, e.z)),
              Sub(Mul(a2, e.y), Mul(b2, e.x))};
  const double s = Div(Mul(10.0, extent), Dot(u1, u1));
  const double p = Div(Mul(5.0, extent), Dot(u2, u2));

  const V3 a{table[0].x, table[0].y, table[0].z};
  const V3 b{table[1].x, table[1].y, table[1].z};
  WriteSum(table[2], s, u1, a);
  WriteDifference(table[3], a, s, u1);
  WriteSum(table[4], s, u1, b);
  WriteDifference(table[5], b, s, u1);
  WriteSum(table[6], p, u2, a);
  WriteDifference(table[7], a, p, u2);
  WriteSum(table[8], p, u2, b);
  WriteDifference(table[9], b, p, u2);
  geometry = {{a1, b1, c1, d1}, {a2, b2, c2, d2}, {c.x, c.y, c.z}, {e.x, e.y, e.z}};
}

// Stage 3.
void ApplyDefaults(TViewState& view) {
  // The view gets its start values only while drawCount is still 1.0, so step presses made before
  // the first cycle that reaches this stage are overwritten. A cycle that fails in stage 1 or 2
  // leaves drawCount at 1.0.
  if (view.drawCount == 1.0) {
    view.alfa = -60.0;
    view.beta = 60.0;
    view.zoom = 200.0;
    view.distance = 300.0;
    view.shiftX = 100.0;
    view.shiftY = -250.0;
  }
  view.drawCount = view.drawCount + 1.0;
}

// For 90 degrees: 90 · 3.141592 = 282.74328, and times 1/180 that gives 1.570796.
double Radians(double degrees) { return Mul(Mul(degrees, 3.141592), 1.0 / 180.0); }

// Stage 4.
Matrix4 ViewMatrixOf(const TViewState& view) {
  const double a = Radians(view.alfa);
  const double b = Radians(view.beta);
  // The matrix entries use unchecked operators; sine and cosine of a finite angle stay within [−1,
  // 1], so these products stay finite.
  const double sa = std::sin(a), ca = std::cos(a), sb = std::sin(b), cb = std::cos(b);
  Matrix4 m;
  m.m[0] = {-sa, -ca * cb, -ca * sb, 0.0};
  m.m[1] = {ca, -sa * cb, -sa * sb, 0.0};
  m.m[2] = {0.0, sb, -cb, 0.0};
  m.m[3] = {0.0, 0.0, view.distance, 1.0};
  return m;
}

// p · M from the unchanged p; the point is replaced only once all four sums are formed.
void Transform(HPoint& p, const Matrix4& m) {
  double r[4];
  for (std::size_t j = 0; j < 4; ++j) {
    // Row vector times matrix: result j sums x·m[0][j], y·m[1][j], z·m[2][j] and w·m[3][j] left to
    // right, with every step checked. With the shift matrix this gives x + w·shiftX.
    r[j] = Add(Add(Add(Mul(p.x, m.m[0][j]), Mul(p.y, m.m[1][j])), Mul(p.z, m.m[2][j])),
               Mul(p.w, m.m[3][j]));
  }
  p = {r[0], r[1], r[2], r[3]};
}

Matrix4 ShiftMatrixOf(const TViewState& view) {
  Matrix4 m;
  m.m[0] = {1.0, 0.0, 0.0, 0.0};
  m.m[1] = {0.0, 1.0, 0.0, 0.0};
  m.m[2] = {0.0, 0.0, 1.0, 0.0};
  m.m[3] = {view.shiftX, view.shiftY, 0.0, 1.0};
  return m;
}

// Stage 5: each step over all twelve points before the next step.
void ProjectScene(ReferenceProgram& program) {
  TSceneTable& table = program.scene;
  for (HPoint& p : table) Transform(p, program.viewMatrix);
  for (HPoint& p : table) {
    // Dividing x and y by z / zoom yields x·zoom / z in two rounded steps. Zoom reaches 0 after
    // twenty ZoomDown presses from 200, and then the cycle ends as ZeroDivide, or as InvalidOp for
    // a point whose z is 0.
    const double depthOverZoom = Div(p.z, program.view.zoom);
    p.x = Div(p.x, depthOverZoom);
    p.y = Div(p.y, depthOverZoom);
  }
  for (HPoint& p : table) {
    p.x = Mul(p.x, 100.0);
    p.y = Mul(p.y, 100.0);
  }
  // The shift matrix is stored here, before stage 8 reads it; a cycle that stops earlier keeps the
  // previous shift matrix.
  program.shiftMatrix = ShiftMatrixOf(program.view);
  for (HPoint& p : table) Transform(p, program.shiftMatrix);
  for (HPoint& p : table) p.y = Mul(p.y, -1.0);
}

// Truncated toward zero, refused outside the signed 64-bit range, then its low 32 bits.
std::int32_t Pixel(double v) {
  const double t = std::trunc(v);
  // NaN fails both comparisons, so it is refused along with values at or beyond ±2^63.
  if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0)) {
    throw ReferenceStop{CycleEnd::InvalidOp};
  }
  // −1.7 truncates to −1; its 64-bit pattern masked to 32 bits is 4294967295, which is at least
  // 0x80000000, so 2^32 is taken off and the result is −1. Likewise 3000000000.5 gives
  // −1294967296.
  const auto low = static_cast<std::int64_t>(
      static_cast<std::uint64_t>(static_cast<std::int64_t>(t)) & 0xFFFFFFFFu);
  return static_cast<std::int32_t>(low >= 0x80000000LL ? low - 0x100000000LL : low);
}

void Segment(ReferenceSurface& surface, const HPoint& from, const HPoint& to) {
  // Each endpoint fetches the canvas before its conversion. A refused coordinate therefore leaves
  // a logged GetCanvas, and a refused second endpoint leaves the MoveTo without its LineTo.
  surface.GetCanvas();
  const std::int32_t y1 = Pixel(from.y);
  const std::int32_t x1 = Pixel(from.x);
  surface.MoveTo(x1, y1);
  surface.GetCanvas();
  const std::int32_t y2 = Pixel(to.y);
  const std::int32_t x2 = Pixel(to.x);
  surface.LineTo(x2, y2);
}

void Pen(ReferenceSurface& surface, TColor colour) {
  surface.GetCanvas();
  surface.SetPenColor(colour);
}

// Stage 7: the red long segment, then the blue and the purple patch side by side.
void DrawScene(ReferenceSurface& surface, const TSceneTable& t) {
  // Points 0 and 1 are never drawn. Points 2 and 3 lie at one end and 4 and 5 at the other, so the
  // order 2, 3, 5, 4 walks each patch's outline rather than crossing it.
  Pen(surface, kRed);
  Segment(surface, t[10], t[11]);
  Pen(surface, kBlue);
  Segment(surface, t[2], t[3]);
  Segment(surface, t[3], t[5]);
  Segment(surface, t[5], t[4]);
  Segment(surface, t[4], t[2]);
  Pen(surface, kPurple);
  Segment(surface, t[6], t[7]);
  Segment(surface, t[7], t[9]);
  Segment(surface, t[9], t[8]);
  Segment(surface, t[8], t[6]);
}

// Stage 8.
void ProjectAxes(ReferenceProgram& program) {
  auto& axes = program.axes;
  // The axis points go through the same view and shift matrices as the scene, but with no
  // perspective division, so zoom does not affect them.
  axes[0] = {0.0, 0.0, 0.0, 1.0};
  axes[1] = {500.0, 0.0, 0.0, 1.0};
  axes[2] = {0.0, 500.0, 0.0, 1.0};
  axes[3] = {0.0, 0.0, 500.0, 1.0};
  for (HPoint& p : axes) Transform(p, program.viewMatrix);
  for (HPoint& p : axes) Transform(p, program.shiftMatrix);
  for (HPoint& p : axes) p.y = Mul(p.y, -1.0);
}

// Stage 9.
void DrawAxes(ReferenceSurface& surface, const std::array<HPoint, 4>& a) {
  Pen(surface, kBlack);
  Segment(surface, a[0], a[1]);
  Pen(surface, kBlack);
  Segment(surface, a[0], a[2]);
  Pen(surface, kLime);
  Segment(surface, a[0], a[3]);
}

}  // namespace

CycleEnd ReferenceRedraw(ReferenceProgram& program, const CoordinateTexts& texts,
                         std::string_view separator) {
  try {
    // A ReferenceStop from any stage becomes the return value; any other exception, such as
    // ReferenceNumber's logic_error, passes out to the caller.
    const std::array<double, 18> input = ReadCoordinates(texts, separator);
    BuildScene(program.scene, program.geometry, input);
    ApplyDefaults(program.view);
    program.viewMatrix = ViewMatrixOf(program.view);
    ProjectScene(program);
    // The area is cleared only after the scene is projected, so a failure in stages 1 to 5 makes
    // no FillRect.
    const TRect area = program.surface.GetClientRect();
    program.surface.GetCanvas();
    program.surface.FillRect(area);
    DrawScene(program.surface, program.scene);
    ProjectAxes(program);
    DrawAxes(program.surface, program.axes);
  } catch (const ReferenceStop& stop) {
    return stop.end;
  }
  return CycleEnd::Complete;
}

// Each press moves one field by exactly 10 with unchecked arithmetic and leaves drawCount alone.
void ReferenceStep(ReferenceProgram& program, ViewStep step) {
  TViewState& v = program.view;
  switch (step) {
    case ViewStep::AlfaUp: v.alfa = v.alfa + 10.0; break;
    case ViewStep::AlfaDown: v.alfa = v.alfa - 10.0; break;
    case ViewStep::BetaUp: v.beta = v.beta + 10.0; break;
    case ViewStep::BetaDown: v.beta = v.beta - 10.0; break;
    case ViewStep::ZoomUp: v.zoom = v.zoom + 10.0; break;
    case ViewStep::ZoomDown: v.zoom = v.zoom - 10.0; break;
    case ViewStep::ShiftXUp: v.shiftX = v.shiftX + 10.0; break;
    case ViewStep::ShiftXDown: v.shiftX = v.shiftX - 10.0; break;
    case ViewStep::ShiftYUp: v.shiftY = v.shiftY + 10.0; break;
    case ViewStep::ShiftYDown: v.shiftY = v.shiftY - 10.0; break;
    case ViewStep::DistanceUp: v.distance = v.distance + 10.0; break;
    case ViewStep::DistanceDown: v.distance = v.distance - 10.0; break;
  }
}
