// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scenes the window tests type into the eighteen fields, in reading order.

// The example of planes x = 0 and y = 0.
inline const char* const kPerpendicularPlanes[18] = {"0", "0", "0", "0", "1", "0", "0", "0", "1",
                                                     "0", "0", "0", "0", "0", "1", "1", "0", "0"};
// x = 0 and y = 0 again, with a point so far off that the second patch, seen from straight
// above, cannot become pixels: the cycle stops while drawing it.
inline const char* const kFarSecondPatch[18] = {"0", "0", "0", "0", "1", "0",     "0", "0", "1",
                                                "0", "0", "0", "0", "0", "1e-15", "1", "0", "0"};
// Planes x = 0 and x = 1: the cycle fails before drawing.
inline const char* const kParallelPlanes[18] = {"0", "0", "0", "0", "1", "0", "0", "0", "1",
                                                "1", "0", "0", "1", "1", "0", "1", "0", "1"};
