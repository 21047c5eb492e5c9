// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An independent reference of the redraw cycle, written from the program's rules rather than
// from its code: plain doubles with every result tested, its own number reading and its own
// walk of the line rule. The fuzzer runs it beside the program and compares all they leave.

#include <array>
#include <string_view>

#include "fuzz/observed.h"
#include "fuzz/reference_surface.h"
#include "geometry/coordinate_input.h"
#include "geometry/scene.h"
#include "geometry/types.h"
#include "view/view_state.h"

inline constexpr int kReferenceAreaWidth = 585;
inline constexpr int kReferenceAreaHeight = 513;

// Everything a cycle reads or writes, at its start values.
struct ReferenceProgram {
  TViewState view{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0};
  TSceneTable scene{};
  SceneGeometry geometry{};  // the planes, the nearest point and the direction, once all is written
  Matrix4 viewMatrix{};
  Matrix4 shiftMatrix{};
  std::array<HPoint, 4> axes{};
  ReferenceSurface surface{kReferenceAreaWidth, kReferenceAreaHeight};
};

// One cycle on the given field texts; whatever it did before a failure stays, as in the program.
CycleEnd ReferenceRedraw(ReferenceProgram& program, const CoordinateTexts& texts,
                         std::string_view separator);

// A step button's change of the view, made before its cycle.
void ReferenceStep(ReferenceProgram& program, ViewStep step);
