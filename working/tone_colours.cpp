// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/tone_colours.h"

#include <cstdio>

// Plain and any value outside the listed cases fall through to the plain colour.
std::uint32_t ToneColour(Tone tone) {
  switch (tone) {
    case Tone::Plane1: return kPlane1TextColour;
    case Tone::Plane2: return kPlane2TextColour;
    case Tone::Line: return kLineTextColour;
    case Tone::Plain: break;
  }
  return kPlainTextColour;
}

std::string ToneColourText(Tone tone) {
  char text[8];
  // %06x writes six lower-case hex digits with leading zeros, so 0x0000CC becomes "#0000cc". Its
  // seven characters plus the terminator fill the eight-byte buffer.
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(ToneColour(tone)));
  return text;
}

// Falls back to the plain class the same way ToneColour falls back to the plain colour.
std::string ToneClass(Tone tone) {
  switch (tone) {
    case Tone::Plane1: return "tone-plane1";
    case Tone::Plane2: return "tone-plane2";
    case Tone::Line: return "tone-line";
    case Tone::Plain: break;
  }
  return "tone-plain";
}
