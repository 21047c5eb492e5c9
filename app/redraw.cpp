// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/redraw.h"

#include "geometry/scene.h"
#include "render/cycle_window.h"
#include "render/drawing.h"
#include "render/picture.h"
#include "view/projection.h"
#include "view/view_state.h"

SceneInput ReadCoordinates() { return ConvertCoordinates(CycleWindow().CoordinateFieldTexts()); }

// The steps run in this order because each uses what the one before it left: the view matrix is
// built from ViewState's angles and distance as they stand after the defaults are applied, and
// projection uses that matrix.
void Redraw() {
  const SceneInput input = ReadCoordinates();                           // 1
  BuildScene(input);                                                    // 2
  ApplyViewDefaults();                                                  // 3
  BuildViewMatrix(ViewState.alfa, ViewState.beta, ViewState.distance);  // 4
  ProjectScene();                                                       // 5
  // The surface is cleared only after stages 1–5, so a failure there leaves the previous picture
  // untouched.
  ClearSurface();                                                       // 6
  DrawScene();                                                          // 7
  ProjectAxes();                                                        // 8
  DrawAxes();                                                           // 9
}
