// SPDX-License-Identifier: GPL-3.0-or-later
// Draws what the window shows after a sequence of button presses, without a window, and writes
// the drawing area as a PPM picture: the reference that a window test compares the screen with.
//
// Usage: reference_picture [--scale S] OUTPUT.ppm X1 Y1 Z1 ... (eighteen texts) [STEP ...]
//   STEP is a button's number, 1 to 13, pressed, or view=ALFA,BETA,ZOOM,DISTANCE,SHIFTX,SHIFTY,
//   the view a hand on the picture reached (after a first picture), drawn by one cycle; in the
//   order given. Texts use ".".
//   --scale S: the picture as a screen that enlarges the window by S shows it (S > 1).
// A press whose cycle fails is reported on standard error and the run goes on, as the window
// does after its message box.

#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>
#include <string>

#include "app/button_actions.h"
#include "app/redraw.h"
#include "render/cycle_window.h"
#include "render/scaled_canvas.h"
#include "view/view_state.h"

namespace {

// The drawing area as a window on an enlarging screen keeps it: the program's surface, and
// everything drawn on it drawn again at the screen's scale.
class ScaledArea final : public TDrawingArea {
 public:
  explicit ScaledArea(double scale) : scale_(scale) {}
  TRect GetClientRect() const override { return surface_.GetClientRect(); }
  TCanvas& GetCanvas() override {
    TCanvas& surface = surface_.GetCanvas();
    if (!screen_) {
      screen_ =
          std::make_unique<TScreenCopy>(ScaledCopy(*surface_.Picture(), scale_), scale_, surface);
    }
    return screen_->tee;
  }
  const TBitmap* Picture() const { return screen_ ? &screen_->bitmap : nullptr; }

 private:
  double scale_;
  TImageSurface surface_{kDrawingAreaWidth, kDrawingAreaHeight};
  std::unique_ptr<TScreenCopy> screen_;
};

}  // namespace

int main(int argc, char** argv) {
  double scale = 1.0;
  if (argc > 2 && std::strcmp(argv[1], "--scale") == 0) {
    scale = std::stod(argv[2]);
    argv += 2;
    argc -= 2;
  }
  if (argc < 2 + kCoordinateFieldCount || scale < 1.0) {
    std::fprintf(stderr, "usage: %s [--scale S] OUTPUT.ppm EIGHTEEN-TEXTS [STEP ...]\n", argv[0]);
    return 2;
  }
  ScaledArea scaled(scale);
  // The window draws on its own surface, or on the enlarging screen's area.
  const auto window = scale != 1.0 ? std::make_unique<THeadlessWindow>(scaled)
                                   : std::make_unique<THeadlessWindow>();
  for (int i = 0; i < kCoordinateFieldCount; ++i) {
    window->texts[static_cast<std::size_t>(i)] = argv[2 + i];
  }
  for (int i = 2 + kCoordinateFieldCount; i < argc; ++i) {
    if (std::strncmp(argv[i], "view=", 5) == 0) {
      double view[6];
      if (std::sscanf(argv[i] + 5, "%lf,%lf,%lf,%lf,%lf,%lf", &view[0], &view[1], &view[2],
                      &view[3], &view[4], &view[5]) != 6) {
        std::fprintf(stderr, "not a view: %s\n", argv[i]);
        return 2;
      }
      ViewState.alfa = view[0];
      ViewState.beta = view[1];
      ViewState.zoom = view[2];
      ViewState.distance = view[3];
      ViewState.shiftX = view[4];
      ViewState.shiftY = view[5];
      try {
        Redraw();
      } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[i], error.what());
      }
      continue;
    }
    const int button = std::stoi(argv[i]);
    if (button < 1 || button > kButtonCount) {
      std::fprintf(stderr, "no button %s\n", argv[i]);
      return 2;
    }
    try {
      PressButton(button);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "button %d: %s\n", button, error.what());
    }
  }

  const TBitmap* picture = scale != 1.0 ? scaled.Picture() : window->OwnSurface().Picture();
  if (picture == nullptr) {
    std::fprintf(stderr, "nothing was drawn\n");
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << "P6\n" << picture->Width() << ' ' << picture->Height() << "\n255\n";
  for (int y = 0; y < picture->Height(); ++y) {
    for (int x = 0; x < picture->Width(); ++x) {
      const TColor c = picture->Pixel(x, y);  // 0x00BBGGRR
      out.put(static_cast<char>(c & 0xFF));
      out.put(static_cast<char>((c >> 8) & 0xFF));
      out.put(static_cast<char>((c >> 16) & 0xFF));
    }
  }
  return out ? 0 : 1;
}
