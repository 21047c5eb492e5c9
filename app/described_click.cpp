// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/described_click.h"

#include "app/scene_description.h"
#include "geometry/number_text.h"
#include "geometry/scene.h"
#include "view/projection.h"

void RunDescribed(const std::function<void()>& handler, const TDescribedArea& area) {
  // Read before the handler runs, so that a failure can tell whether the picture had already
  // changed.
  const unsigned long changesBefore = area.changes();
  try {
    handler();
  } catch (...) {
    if (area.changes() != changesBefore) area.describe(DescribeUnfinishedPicture());
    throw;
  }
  const TBitmap* picture = area.picture();
  // With no picture yet, the description is left as it was.
  if (picture == nullptr) return;
  area.describe(DescribePicture(LastSceneGeometry, SceneTable, AxisTable, picture->Width(),
                                picture->Height(), DecimalSeparator()));
}
