// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working beside the picture: from the eighteen field texts to a worked solution, in
// Slovene, exact, as structured content that each display renders (plain_text.h, mathml.h,
// rich_text.h). Written once here, without a toolkit.

#include <array>
#include <string>
#include <string_view>

#include "geometry/coordinate_input.h"
#include "working/decimal_reading.h"
#include "working/working_content.h"

// The fields' accessible names in reading order ("Ravnina 1, T1, X" …), as the window has them.
using CoordinateFieldNames = std::array<std::string, kCoordinateFieldCount>;

// The working for what is in the fields, the texts read with the given decimal separator
// exactly as the draw button reads them; numbers shown with the same separator.
Working WorkOut(const CoordinateTexts& texts, std::string_view decimalSeparator,
                const CoordinateFieldNames& fieldNames);
