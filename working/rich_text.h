// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working as rich text in the HTML subset Qt's text views understand: the plain text's
// formulas (a/b, √, (a; b; c)) with subscripts as <sub>, each line in its part's colour.

#include <string>

#include "working/working.h"

std::string RichText(const Working& working);
