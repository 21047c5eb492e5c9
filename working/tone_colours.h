// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the working's text: the picture's hues (render/picture.h), each dark enough
// for a contrast of at least 4.5:1 on white and on the window's grey (#f0f0f0).

#include <cstdint>
#include <string>

#include "working/working_content.h"

// 0xRRGGBB.
inline constexpr std::uint32_t kPlainTextColour = 0x000000;
inline constexpr std::uint32_t kPlane1TextColour = 0x0000CC;  // blue, as the first plane
inline constexpr std::uint32_t kPlane2TextColour = 0x800080;  // purple, as the second plane
inline constexpr std::uint32_t kLineTextColour = 0xB00000;    // red, as the line

std::uint32_t ToneColour(Tone tone);

// "#rrggbb", for HTML and Qt's rich text.
std::string ToneColourText(Tone tone);

// The class a page's style sheet gives the tone's colour: "tone-plane1".
std::string ToneClass(Tone tone);
