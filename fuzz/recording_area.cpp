// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/recording_area.h"

#include <utility>

// This method is const yet writes the log, which is why log_ is mutable; the rectangle itself
// comes from the surface.
TRect RecordingArea::GetClientRect() const {
  log_.push_back({AreaCall::GetClientRect});
  return surface_.GetClientRect();
}

// Hands out the Recorder rather than the surface's own canvas, so every drawing call passes
// through it and is logged.
TCanvas& RecordingArea::GetCanvas() {
  log_.push_back({AreaCall::GetCanvas});
  surface_.GetCanvas();  // the persistent surface comes into being at the first fetch
  return canvas_;
}

CanvasLog RecordingArea::TakeLog() { return std::exchange(log_, {}); }

// Each Recorder call first appends its entry, with the rectangle's left, top, right, bottom as a,
// b, c, d, and only then forwards to the surface's canvas. The log therefore keeps the call even
// when forwarding throws.
void RecordingArea::Recorder::FillRect(const TRect& rect) {
  area_.log_.push_back({AreaCall::FillRect, rect.left, rect.top, rect.right, rect.bottom});
  area_.surface_.GetCanvas().FillRect(rect);
}

void RecordingArea::Recorder::SetPenColor(TColor colour) {
  area_.log_.push_back({AreaCall::SetPenColor, colour});
  area_.surface_.GetCanvas().SetPenColor(colour);
}

void RecordingArea::Recorder::MoveTo(std::int32_t x, std::int32_t y) {
  area_.log_.push_back({AreaCall::MoveTo, x, y});
  area_.surface_.GetCanvas().MoveTo(x, y);
}

void RecordingArea::Recorder::LineTo(std::int32_t x, std::int32_t y) {
  area_.log_.push_back({AreaCall::LineTo, x, y});
  area_.surface_.GetCanvas().LineTo(x, y);
}
