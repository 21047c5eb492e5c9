// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scene_description.h"

#include <gtest/gtest.h>

#include <string>

#include "app/redraw.h"
#include "program_state.h"
#include "render/cycle_window.h"

namespace {

HPoint At(double x, double y) { return {x, y, 0.0, 1.0}; }

// Screen tables laid out by hand on a 100 × 100 area.
TEST(DescribePicture, SaysWhichPartsLieOnTheArea) {
  TSceneTable scene{};
  scene[10] = At(10, 50);
  scene[11] = At(90, 50);  // the line: wholly on the area, its ends included
  scene[2] = At(20, 20);
  scene[3] = At(80, 20);
  scene[5] = At(80, 140);  // the first patch's outline leaves the area at the bottom
  scene[4] = At(20, 140);
  scene[6] = At(-50, -50);
  scene[7] = At(-10, -50);
  scene[9] = At(-10, -10);  // the second patch lies beyond the top-left corner
  scene[8] = At(-50, -10);
  TAxisTable axes{};
  axes[0] = At(-20, 50);
  axes[1] = At(100, 50);   // X: from off the area onto it
  axes[2] = At(-20, 200);  // Y: off the area all the way
  axes[3] = At(-20, -80);  // Z: likewise
  const SceneGeometry geometry{{2, -1, 0, 3.5}, {0, 0, -1, -0.25}, {0.5, -0, 1e-7}, {0, 0, 144}};

  EXPECT_EQ(DescribePicture(geometry, scene, axes, 100, 100, ","),
            "Ravnina 1: 2x - y + 3,5 = 0. Ravnina 2: -z - 0,25 = 0. Presečna premica gre skozi "
            "točko C (0,5; 0; 1e-07), ki je najbližja izhodišču, v smeri E (0; 0; 144). "
            "Na sliki: premica v celoti, ravnina 1 delno, ravnina 2 zunaj slike, os X delno, "
            "os Y zunaj slike, os Z zunaj slike.");
}

// A whole cycle on the headless area: x = 0 and y = 0 in the default view, where the Z axis,
// 500 pixels long upwards from (100, 250), leaves the area at its top.
TEST(DescribePicture, AfterACycle) {
  ResetProgramState();
  THeadlessWindow window(
      {"0", "0", "0", "0", "12", "0", "0", "0", "1", "0", "0", "0", "0", "0", "12", "1", "0", "0"});
  Redraw();
  EXPECT_EQ(DescribePicture(LastSceneGeometry, SceneTable, AxisTable, kDrawingAreaWidth,
                            kDrawingAreaHeight, "."),
            "Ravnina 1: 12x = 0. Ravnina 2: 12y = 0. Presečna premica gre skozi točko C "
            "(0; 0; 0), ki je najbližja izhodišču, v smeri E (0; 0; 144). Na sliki: premica v "
            "celoti, ravnina 1 v celoti, ravnina 2 v celoti, os X v celoti, os Y v celoti, "
            "os Z delno.");
}

}  // namespace
