// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The working as an HTML fragment for the page: a heading and paragraphs for each section,
// every formula a MathML <math> element (browsers render it and screen readers speak it),
// each line in its part's colour. The colours come from the page's style sheet, by class
// (working/tone_colours.h: ToneClass), so that the page needs no inline style.

#include <string>

#include "working/working.h"

std::string MathMlHtml(const Working& working);
