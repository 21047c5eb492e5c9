// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture in words, for a screen reader: what the drawing area shows after a cycle.

#include <string>
#include <string_view>

#include "geometry/scene.h"
#include "view/projection.h"
#include "view/view_state.h"

// Before the first picture.
std::string DescribeBlankPicture();

// After a cycle that stopped part-way through drawing.
std::string DescribeUnfinishedPicture();

// After a complete cycle: both planes' equations, the intersection line through its point C
// nearest the origin with direction E, and which of the line, the two patches and the three
// axes lie on the drawing area of the given size (wholly, partly or not at all). Takes the
// screen coordinates the cycle left in the tables; numbers use the given decimal separator.
std::string DescribePicture(const SceneGeometry& geometry, const TSceneTable& screenScene,
                            const TAxisTable& screenAxes, int width, int height,
                            std::string_view decimalSeparator);

// The view in words, said after a drag or a wheel's turn has changed it: "Pogled: Alfa −90,
// Beta 50, …". Numbers use the given decimal separator.
std::string DescribeView(const TViewState& view, std::string_view decimalSeparator);
