// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a picture's drawing, replayed on a screen copy of any scale, against the oracle:
// the same drawing on a copy of that scale from the start.
#include "render/drawing_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render/scaled_canvas.h"

namespace {

constexpr int kWidth = 41;   // 51.25 pixels at 1.25: a copy that is not whole scaled pixels
constexpr int kHeight = 29;  // 36.25 at 1.25
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;

struct TLine {
  TColor colour;
  std::int32_t x0, y0, x1, y1;
};

// Draws the pictures one after another, each on a fill of the whole picture.
void Draw(TCanvas& canvas, const std::vector<std::vector<TLine>>& pictures) {
  for (const auto& lines : pictures) {
    canvas.FillRect({0, 0, kWidth, kHeight});
    for (const TLine& line : lines) {
      canvas.SetPenColor(line.colour);
      canvas.MoveTo(line.x0, line.y0);
      canvas.LineTo(line.x1, line.y1);
    }
  }
}

TEST(TDrawingRecord, ReplaysAsIfDrawnAtThatScaleFromTheStart) {
  const struct {
    const char* what;
    std::vector<std::vector<TLine>> pictures;
    std::size_t kept;  // steps left in the record
  } cases[] = {
      {"one picture", {{{kRed, 5, 5, 30, 20}, {kBlue, 0, 29, 39, 0}}}, 3},
      {"lines inside the picture go with the fill",
       {{{kRed, 5, 5, 30, 20}}, {{kBlue, 3, 4, 20, 25}}},
       2},
      {"lines that reach the copy's last column or row go with the fill too",
       {{{kRed, 10, 10, 60, 14}, {kRed, 10, 10, 13, 80}}, {{kBlue, 3, 4, 20, 25}}},
       2},
      {"lines far off the copy go", {{{kRed, 100, 10, 900, 14}, {kBlue, -50, -9, -3, -80}}, {}}, 1},
      {"a line from far away to inside, then another picture",
       {{{kRed, -2000000, 3, 39, 31}}, {{kBlue, 0, 0, 1, 1}}},
       2},
  };
  for (const auto& c : cases) {
    TDrawingRecord record(kWidth, kHeight);
    Draw(record, c.pictures);
    EXPECT_EQ(record.Size(), c.kept) << c.what;
    for (const double scale : {1.25, 1.4375, 1.5, 2.625, 3.0}) {
      TBitmap expected(ScaledLength(kWidth, scale), ScaledLength(kHeight, scale));
      TScaledCanvas drawn(expected, scale);
      Draw(drawn, c.pictures);
      TBitmap replayed(expected.Width(), expected.Height());
      TScaledCanvas replay(replayed, scale);
      record.Replay(replay);
      const std::size_t pixels = static_cast<std::size_t>(expected.Width() * expected.Height());
      EXPECT_TRUE(std::equal(expected.Data(), expected.Data() + pixels, replayed.Data()))
          << c.what << " at " << scale;
      // The pen and the position go on as the drawing left them.
      drawn.LineTo(kWidth / 2, kHeight / 2);
      replay.LineTo(kWidth / 2, kHeight / 2);
      EXPECT_TRUE(std::equal(expected.Data(), expected.Data() + pixels, replayed.Data()))
          << c.what << " at " << scale << ", then a line";
    }
  }
}

}  // namespace
