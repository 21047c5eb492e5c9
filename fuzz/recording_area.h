// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's drawing area as the fuzzer binds it: the real persistent surface, with every
// call the drawing makes on the area and its canvas written down on the way through.

#include "fuzz/observed.h"
#include "render/canvas.h"

class RecordingArea final : public TDrawingArea {
 public:
  RecordingArea(int width, int height) : surface_(width, height), canvas_(*this) {}

  TRect GetClientRect() const override;
  TCanvas& GetCanvas() override;

  void SetSize(int width, int height) { surface_.SetSize(width, height); }
  const TBitmap* Picture() const { return surface_.Picture(); }

  // The calls since the last TakeLog, which empties it.
  CanvasLog TakeLog();

 private:
  class Recorder final : public TCanvas {
   public:
    explicit Recorder(RecordingArea& area) : area_(area) {}
    void FillRect(const TRect& rect) override;
    void SetPenColor(TColor colour) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;

   private:
    RecordingArea& area_;
  };

  TImageSurface surface_;
  Recorder canvas_;
  mutable CanvasLog log_;
};
