// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing area, its persistent picture and its canvas as the reference cycle expects them,
// with the line rule walked pixel by pixel. Every call is written to a log in the same form as
// the program's recorded calls.

#include <cstdint>
#include <vector>

#include "fuzz/observed.h"
#include "render/bitmap.h"

class ReferenceSurface {
 public:
  ReferenceSurface(int width, int height) : areaWidth_(width), areaHeight_(height) {}

  // The area changes size; a picture, once made, keeps its own.
  void Resize(int width, int height);

  TRect GetClientRect();
  // The first fetch makes the picture, white, at the area's size at that moment.
  void GetCanvas();
  void FillRect(const TRect& rect);
  void SetPenColor(TColor colour);
  void MoveTo(std::int32_t x, std::int32_t y);
  void LineTo(std::int32_t x, std::int32_t y);

  bool HasPicture() const { return hasPicture_; }
  int PictureWidth() const { return pictureWidth_; }
  int PictureHeight() const { return pictureHeight_; }
  const std::vector<TColor>& Pixels() const { return pixels_; }

  // The calls since the last TakeLog, which empties it.
  CanvasLog TakeLog();

 private:
  void Light(std::int64_t x, std::int64_t y);
  // White from column left to right, row top to bottom, all within the picture.
  void FillWhite(int left, int top, int right, int bottom);

  int areaWidth_;
  int areaHeight_;
  bool hasPicture_ = false;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  std::vector<TColor> pixels_;
  TColor pen_ = 0x000000;  // a fresh pen is black
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  CanvasLog log_;
};
