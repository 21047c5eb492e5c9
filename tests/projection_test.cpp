// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/projection.h"

#include <gtest/gtest.h>

#include <array>

#include "geometry/errors.h"
#include "program_state.h"

namespace {

// Each test starts from reset tables and the default view, so ViewState already holds the alfa,
// beta, zoom and distance that a first successful cycle would set.
class ProjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    SetDefaultView();
  }

  // ViewMatrix depends only on alfa, beta and distance, so it must be rebuilt after any of them
  // changes; zoom and shift are read later, in the projection itself.
  static void BuildMatrix() { BuildViewMatrix(ViewState.alfa, ViewState.beta, ViewState.distance); }

  // The scene table holding these world points first, the rest at the world origin.
  static void PlaceScene(std::initializer_list<Vec3> points) {
    // Filling first clears points left by an earlier call, so an empty list leaves all twelve
    // entries at the world origin with w set to 1.
    SceneTable.fill({0, 0, 0, 1});
    std::size_t i = 0;
    for (const Vec3& p : points) SceneTable[i++] = {p.x, p.y, p.z, 1};
  }

  // Screen points of the scene and the axes under the current view.
  struct Picture {
    TSceneTable scene;
    TAxisTable axes;
  };
  // Order matters: the matrix is built before ProjectScene reads it, and ProjectScene overwrites
  // SceneTable in place with screen points. The returned tables are snapshots that later calls
  // cannot change.
  static Picture Project(std::initializer_list<Vec3> points) {
    BuildMatrix();
    PlaceScene(points);
    ProjectScene();
    ProjectAxes();
    return {SceneTable, AxisTable};
  }
};

TEST_F(ProjectionTest, DefaultViewMatrix) {
  BuildMatrix();
  // With the default distance of 300, the translation row carries 300 in the depth column only.
  const double expected[4][4] = {{0.866025, -0.250000, -0.433013, 0},
                                 {0.500000, 0.433013, 0.750000, 0},
                                 {0, 0.866025, -0.500000, 0},
                                 {0, 0, 300, 1}};
  for (std::size_t r = 0; r < 4; ++r) {
    for (std::size_t c = 0; c < 4; ++c) {
      EXPECT_NEAR(ViewMatrix.m[r][c], expected[r][c], 5e-7) << r << ", " << c;
    }
  }
}

TEST_F(ProjectionTest, DefaultViewAxes) {
  // Axes do not depend on the scene, so an empty scene is enough; entry 0 is the axes origin and
  // entries 1 to 3 are the axis tips.
  const Picture picture = Project({});
  const std::array<std::array<double, 2>, 4> expected = {
      {{100, 250}, {533.013, 375.000}, {350.000, 33.494}, {100, -183.013}}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(picture.axes[i].x, expected[i][0], 5e-4) << i;
    EXPECT_NEAR(picture.axes[i].y, expected[i][1], 5e-4) << i;
  }
  // π is 3.141592 here, which shows in the sixth decimal.
  EXPECT_NEAR(picture.axes[1].y, 375.000094, 5e-7);
}

TEST_F(ProjectionTest, DefaultViewScenePoints) {
  const Picture picture = Project({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  const std::array<std::array<double, 2>, 4> expected = {
      {{100, 250}, {157.818, 266.691}, {133.250, 221.204}, {100, 192.169}}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(picture.scene[i].x, expected[i][0], 5e-4) << i;
    EXPECT_NEAR(picture.scene[i].y, expected[i][1], 5e-4) << i;
  }
}

// Exact equality is intended: the origin is expected to map to (100, 250) bit for bit at every
// angle, including alfa 400, which is more than a full turn.
TEST_F(ProjectionTest, WorldOriginLandsOnTheAxesOriginInAnyView) {
  for (double alfa : {-60.0, 0.0, 35.0, 400.0}) {
    for (double beta : {-30.0, 60.0, 90.0}) {
      ViewState.alfa = alfa;
      ViewState.beta = beta;
      const Picture picture = Project({{0, 0, 0}});
      EXPECT_EQ(picture.scene[0].x, 100.0);
      EXPECT_EQ(picture.scene[0].y, 250.0);
      EXPECT_EQ(picture.axes[0].x, 100.0);
      EXPECT_EQ(picture.axes[0].y, 250.0);
    }
  }
}

// Zoom scales each offset from (100, 250). For example, the point (1, 0, 0), 57.818 right of the
// origin at zoom 200, would lie 115.636 right of it at zoom 400.
TEST_F(ProjectionTest, ZoomScalesTheSceneAndLeavesTheAxes) {
  const std::initializer_list<Vec3> points = {{1, 2, 3}, {-40, 7, 0.5}, {100, -100, 50}};
  const Picture before = Project(points);
  ViewState.zoom *= 2;
  const Picture after = Project(points);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(after.scene[i].x - 100, 2 * (before.scene[i].x - 100), 1e-9) << i;
    EXPECT_NEAR(after.scene[i].y - 250, 2 * (before.scene[i].y - 250), 1e-9) << i;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(after.axes[i].x, before.axes[i].x);
    EXPECT_EQ(after.axes[i].y, before.axes[i].y);
  }
}

// Distance only adds to the viewed depth, here by exactly 10, while the axis picture stays
// identical.
TEST_F(ProjectionTest, DistanceDeepensEveryPointAndLeavesTheAxes) {
  const HPoint p{12, -5, 40, 1};
  BuildMatrix();
  const double depth = TransformPoint(p, ViewMatrix).z;
  const TAxisTable axes = Project({}).axes;
  ViewState.distance += 10;
  BuildMatrix();
  EXPECT_EQ(TransformPoint(p, ViewMatrix).z, depth + 10);
  const TAxisTable movedAxes = Project({}).axes;
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(movedAxes[i].x, axes[i].x);
    EXPECT_EQ(movedAxes[i].y, axes[i].y);
  }
}

TEST_F(ProjectionTest, ShiftMovesEverythingByTenPixels) {
  const std::initializer_list<Vec3> points = {{1, 2, 3}, {-40, 7, 0.5}};
  const Picture before = Project(points);
  // Screen y grows downward, so shifting up by 10 lowers each y by 10 while x rises by 10.
  ViewState.shiftX += 10;  // right
  ViewState.shiftY += 10;  // up
  const Picture after = Project(points);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(after.scene[i].x, before.scene[i].x + 10, 1e-12);
    EXPECT_NEAR(after.scene[i].y, before.scene[i].y - 10, 1e-12);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(after.axes[i].x, before.axes[i].x + 10, 1e-12);
    EXPECT_NEAR(after.axes[i].y, before.axes[i].y - 10, 1e-12);
  }
}

// The throw comes only after every point has been transformed by ViewMatrix, which is why
// SceneTable[1] holds viewed rather than world coordinates.
TEST_F(ProjectionTest, ZoomZeroFailsAtTheFirstPointAfterViewingAllOfThem) {
  ViewState.zoom = 0;
  BuildMatrix();
  PlaceScene({{1, 0, 0}, {0, 1, 0}});
  EXPECT_THROW(ProjectScene(), EZeroDivide);
  // The viewing step had already run over all twelve points.
  const HPoint viewed = TransformPoint({0, 1, 0, 1}, ViewMatrix);
  EXPECT_EQ(SceneTable[1].x, viewed.x);
  EXPECT_EQ(SceneTable[1].z, viewed.z);
}

// Each zero divisor appears twice: once with a non-zero partner, expected as EZeroDivide, and once
// where the partner is also zero, expected as EInvalidOp.
TEST_F(ProjectionTest, DepthZeroFailures) {
  struct Row {
    const char* name;
    double zoom;
    Vec3 point;    // with the identity as view, x is xe and z the depth
    bool invalid;  // EInvalidOp rather than EZeroDivide
  };
  const Row rows[] = {
      {"zoom 0, ordinary depth", 0, {1, 2, 3}, false},
      {"zoom 0, depth 0", 0, {1, 2, 0}, true},
      {"depth 0, x non-zero", 200, {5, 1, 0}, false},
      {"depth 0, x 0", 200, {0, 1, 0}, true},
  };
  for (const Row& row : rows) {
    ViewState.zoom = row.zoom;
    // An identity matrix passes world coordinates through unchanged. It is reset on every row,
    // together with zoom and the scene, because the previous row's ProjectScene threw partway
    // through.
    ViewMatrix.m = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    PlaceScene({row.point});
    if (row.invalid) {
      EXPECT_THROW(ProjectScene(), EInvalidOp) << row.name;
    } else {
      EXPECT_THROW(ProjectScene(), EZeroDivide) << row.name;
    }
  }
}

}  // namespace
