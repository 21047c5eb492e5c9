// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scene_description.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "render/segment_clip.h"

namespace {

// Six significant digits: enough to tell the numbers a student types apart, short to listen
// to. (A view is said whole, to fifteen.)
std::string Number(double value, std::string_view separator, int digits = 6) {
  if (value == 0.0) value = 0.0;  // no "-0"
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  std::string text(buffer);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, separator);
  return text;
}

// a·x + b·y + c·z + d = 0 written as a student would: "2x - y + 3 = 0", "x = 0".
std::string Equation(const Plane& plane, std::string_view separator) {
  const double coefficients[] = {plane.a, plane.b, plane.c, plane.d};
  const char* const names[] = {"x", "y", "z", ""};
  std::string text;
  for (int i = 0; i < 4; ++i) {
    const double k = coefficients[i];
    if (k == 0.0) continue;
    const bool isConstant = names[i][0] == '\0';
    if (text.empty()) {
      if (k < 0) text += "-";
    } else {
      text += k < 0 ? " - " : " + ";
    }
    if (std::fabs(k) != 1.0 || isConstant) text += Number(std::fabs(k), separator);
    text += names[i];
  }
  if (text.empty()) text = "0";
  return text + " = 0";
}

std::string Triple(const Vec3& v, std::string_view separator) {
  // A semicolon between coordinates, since the decimal separator may be a comma.
  return "(" + Number(v.x, separator) + "; " + Number(v.y, separator) + "; " +
         Number(v.z, separator) + ")";
}

enum class Presence { None, Part, Whole };

// How much of the segment lies on the area [0, width] × [0, height].
Presence SegmentPresence(const HPoint& a, const HPoint& b, double width, double height) {
  const auto inside = [&](const HPoint& p) {
    return p.x >= 0.0 && p.x <= width && p.y >= 0.0 && p.y <= height;
  };
  if (inside(a) && inside(b)) return Presence::Whole;
  return ClipSegment(a.x, a.y, b.x, b.y, 0.0, 0.0, width, height) ? Presence::Part : Presence::None;
}

// A closed outline is whole only if every edge is, absent only if every edge is.
Presence OutlinePresence(const std::vector<Presence>& edges) {
  const bool all =
      std::all_of(edges.begin(), edges.end(), [](Presence e) { return e == Presence::Whole; });
  const bool none =
      std::all_of(edges.begin(), edges.end(), [](Presence e) { return e == Presence::None; });
  return all ? Presence::Whole : none ? Presence::None : Presence::Part;
}

std::string Words(Presence presence) {
  switch (presence) {
    case Presence::Whole: return "v celoti";
    case Presence::Part: return "delno";
    case Presence::None: break;
  }
  return "zunaj slike";
}

}  // namespace

std::string DescribeBlankPicture() {
  return "Slika je prazna. Vpišite koordinate treh točk vsake ravnine in pritisnite "
         "»Izriši presek ravnin«.";
}

std::string DescribeUnfinishedPicture() {
  return "Slika je nepopolna: risanje je ustavila napaka.";
}

std::string DescribePicture(const SceneGeometry& geometry, const TSceneTable& screenScene,
                            const TAxisTable& screenAxes, int width, int height,
                            std::string_view decimalSeparator) {
  const double w = width;
  const double h = height;
  const TSceneTable& s = screenScene;
  const auto edge = [&](std::size_t i, std::size_t j) { return SegmentPresence(s[i], s[j], w, h); };
  // The patches are drawn as the outlines 2–3–5–4 and 6–7–9–8, the line from 10 to 11.
  const Presence line = edge(10, 11);
  const Presence patch1 = OutlinePresence({edge(2, 3), edge(3, 5), edge(5, 4), edge(4, 2)});
  const Presence patch2 = OutlinePresence({edge(6, 7), edge(7, 9), edge(9, 8), edge(8, 6)});
  const auto axis = [&](std::size_t tip) {
    return SegmentPresence(screenAxes[0], screenAxes[tip], w, h);
  };

  const std::string_view sep = decimalSeparator;
  return "Ravnina 1: " + Equation(geometry.plane1, sep) +
         ". Ravnina 2: " + Equation(geometry.plane2, sep) +
         ". Presečna premica gre skozi točko C " + Triple(geometry.nearestPoint, sep) +
         ", ki je najbližja izhodišču, v smeri E " + Triple(geometry.direction, sep) +
         ". Na sliki: premica " + Words(line) + ", ravnina 1 " + Words(patch1) + ", ravnina 2 " +
         Words(patch2) + ", os X " + Words(axis(1)) + ", os Y " + Words(axis(2)) + ", os Z " +
         Words(axis(3)) + ".";
}

std::string DescribeView(const TViewState& view, std::string_view decimalSeparator) {
  const auto number = [&](double value) { return Number(value, decimalSeparator, 15); };
  return "Pogled: Alfa " + number(view.alfa) + ", Beta " + number(view.beta) + ", povečevanje " +
         number(view.zoom) + ", razdalja " + number(view.distance) + ", X smer " +
         number(view.shiftX) + ", Y smer " + number(view.shiftY) + ".";
}
