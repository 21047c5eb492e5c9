// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene as a link's text (what follows '#' in a page's address), so that a picture can be
// sent: the eighteen field texts and the view that drew the picture. The same in every browser
// language: written with '.' as the decimal separator, read with '.' or ','.
//
// The text is items separated by ';', each percent-encoded (every byte but A-Z, a-z, 0-9 and
// "-._~" as %XX):
//   items 1 … 18   the field texts in reading order (see CoordinateTexts);
//   items 19 … 24  the view: alfa, beta, zoom, distance, shiftX, shiftY, each the shortest text
//                  that reads back to the program's double.
// A link of eighteen items (or fewer: the fields it does not reach are empty) has no view; so
// were the links written before the view travelled, with the texts in the writer's language.
// An item that is not percent-encoding is its own text. After the texts, or after the view, a
// last item "brez-izracuna" opens the window with the working hidden (for a class that works it
// out first); without it, the working shows.
//
// Example: 1;0;0;0;1;0;0;0;1;0;0;0;1;1;0;0;0;1.5;-50;60;200;300;100;-250

#include <optional>
#include <string>
#include <string_view>

#include "geometry/coordinate_input.h"

// The view a link carries: what decides the picture besides the scene.
struct TLinkView {
  double alfa = 0.0;
  double beta = 0.0;
  double zoom = 0.0;
  double distance = 0.0;
  double shiftX = 0.0;
  double shiftY = 0.0;
};

struct TSceneLink {
  CoordinateTexts texts;  // with the reader's decimal separator
  std::optional<TLinkView> view;
  bool workingHidden = false;
};

// Longer links are refused: no address a person sends is this long.
inline constexpr std::size_t kMaxSceneLinkLength = 8192;

// The link for field texts written with `separator`, and the view, if any and finite.
std::string WriteSceneLink(const CoordinateTexts& texts, std::string_view separator,
                           const std::optional<TLinkView>& view, bool workingHidden = false);

// The scene in a link, a leading '#' or not; its texts get `separator` for either decimal
// separator. Raises EConvertError, its message for the user, for a link that is too long, has
// a view of other than six items, or a view item that is not a finite number (or longer than
// any the writer makes). Field texts are not judged here: the draw button does that.
TSceneLink ReadSceneLink(std::string_view link, std::string_view separator);

// The shortest text, with '.', that ParseDecimal reads back to exactly this double;
// std::domain_error for infinities and NaN.
std::string ShortestNumberText(double value);
