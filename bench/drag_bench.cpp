// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of a drag on the view: a recorded drag's pointer moves replayed through the main
// window over a minimal port on a screen at pixel ratio 2, each frame a whole cycle, its copy at
// the screen's resolution and the port's conversion of the changed part to a screen's byte
// order, as a front end shows it. The bar: 4 ms a frame.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/screen_pixels.h"
#include "geometry/number_text.h"
#include "view/view_state.h"

namespace {

// A port that keeps what it is given and converts the shown part, as the ports do.
class MinimalPort final : public TWindowPort {
 public:
  void CreateWindow(const TWindowLayout& layout) override {
    layout_ = &layout;
    texts_.assign(layout.components.size(), "");
  }
  void DestroyWindow() override { frame_ = nullptr; }
  void CreateControl(const TComponent&) override {}
  void SetTabOrder(const std::vector<const TComponent*>&) override {}
  std::string FieldText(const TComponent& field) const override {
    return texts_[layout_->RowOf(field)];
  }
  void SetFieldText(const TComponent& field, const std::string& text) override {
    texts_[layout_->RowOf(field)] = text;
  }
  void FocusField(const TComponent&, bool) override {}
  bool FieldTextFits(const TComponent&) const override { return true; }
  void SetToolTip(const TComponent&, const std::string&) override {}
  void ShowFieldStart(const TComponent&) override {}
  void OnClick(const TComponent&, std::function<void()> click) override {
    if (!draw) draw = std::move(click);  // the first button: the draw button
  }
  void OnFocusLost(const TComponent&, std::function<void()>) override {}
  void OnTextChanged(const TComponent&, std::function<void()>) override {}
  void OnEnter(const TComponent&, std::function<void()>) override {}
  void OnPointer(const TComponent&, std::function<void(const TPointerInput&)> f) override {
    pointer = std::move(f);
  }
  void OnWheel(const TComponent&, std::function<void(const TWheelInput&)>) override {}
  void OnViewKey(const TComponent&, std::function<void(TViewKey, bool)>) override {}
  void RequestFrame(std::function<void()> frame) override { frame_ = std::move(frame); }
  int AreaHeight(const TComponent& image) const override { return image.height; }
  void ShowPicture(const TComponent&, const TBitmap& picture, double,
                   const TRect& changed) override {
    shown_.Update(picture, changed);
    benchmark::DoNotOptimize(shown_.Data());
  }
  void ShowMessage(const std::string& message) override { messages.push_back(message); }
  void SetAccessibleDescription(const TComponent&, const std::string&) override {}
  void ShowWorking(const TComponent&, const Working&) override {}
  void SetControlShown(const TComponent&, bool) override {}
  bool IsChecked(const TComponent&) const override { return true; }
  void SetChecked(const TComponent&, bool) override {}
  void CopyToClipboard(const std::string&) override {}
  double ScreenScale() const override { return 2.0; }
  TScreenRoom ScreenRoom() const override { return {2.0, {0, 0, 4000, 3000}, {}}; }
  void SetWindowScale(double) override {}
  void OnScreenChanged(std::function<void()>) override {}
  std::string DecimalSeparator() const override { return "."; }
  int Run() override { return 0; }

  // The display's next frame.
  void NextFrame() {
    if (auto frame = std::exchange(frame_, nullptr)) frame();
  }

  std::function<void()> draw;
  std::function<void(const TPointerInput&)> pointer;
  std::vector<std::string> messages;

 private:
  const TWindowLayout* layout_ = nullptr;
  std::vector<std::string> texts_;
  std::function<void()> frame_;
  TScreenPixels shown_{TPixelOrder::Rgba};
};

// A drag recorded at 60 frames a second: a sweep across the picture and back, rising and
// falling, as a hand makes it (layout pixels of the drawing area).
constexpr std::array<std::array<int, 2>, 96> kRecordedDrag = {{
    {299, 259}, {318, 271}, {334, 283}, {350, 295}, {367, 305}, {383, 314}, {400, 325}, {415, 331},
    {432, 340}, {446, 343}, {461, 346}, {474, 349}, {484, 349}, {496, 350}, {507, 347}, {518, 342},
    {527, 336}, {533, 329}, {542, 322}, {547, 313}, {552, 302}, {557, 293}, {557, 281}, {560, 270},
    {561, 256}, {561, 244}, {557, 234}, {553, 222}, {548, 213}, {545, 203}, {539, 193}, {531, 187},
    {522, 180}, {514, 177}, {502, 173}, {490, 171}, {480, 172}, {467, 171}, {452, 175}, {437, 179},
    {423, 184}, {407, 193}, {391, 199}, {376, 211}, {358, 220}, {343, 232}, {327, 243}, {308, 254},
    {291, 267}, {276, 277}, {256, 288}, {240, 300}, {224, 310}, {206, 320}, {191, 328}, {178, 336},
    {161, 342}, {148, 344}, {135, 349}, {122, 351}, {108, 349}, {96, 348},  {86, 343},  {77, 339},
    {69, 332},  {60, 325},  {54, 317},  {49, 309},  {46, 296},  {42, 286},  {40, 274},  {41, 264},
    {40, 251},  {40, 238},  {44, 227},  {49, 216},  {51, 208},  {59, 197},  {66, 188},  {73, 185},
    {83, 178},  {91, 173},  {102, 172}, {115, 171}, {127, 170}, {141, 174}, {155, 177}, {170, 182},
    {183, 188}, {199, 194}, {214, 204}, {231, 215}, {250, 225}, {267, 238}, {284, 248}, {299, 259},
}};

// The example planes x = 0 and y = 0.
const char* const kScene[18] = {"0", "0", "0", "0", "1", "0", "0", "0", "1",
                                "0", "0", "0", "0", "0", "1", "1", "0", "0"};

void BM_DragFrame(benchmark::State& state) {
  SetDecimalSeparator(".");
  ViewState = {};
  MinimalPort port;
  TForm1 window(port);
  for (std::size_t i = 0; i < 18; ++i) window.CoordinateEdits()[i]->SetText(kScene[i]);
  port.draw();
  if (!port.messages.empty() || window.Image1->ScreenPicture() == nullptr) {
    std::fprintf(stderr, "drag_bench: the first picture was not drawn at pixel ratio 2\n");
    std::abort();
  }
  using Phase = TPointerInput::Phase;
  port.pointer({Phase::Press, 299, 259, false});
  std::size_t next = 1;
  for (auto _ : state) {
    // Two moves reach the port between frames; the frame draws the latest.
    const auto& [x, y] = kRecordedDrag[next];
    port.pointer({Phase::Move, x - 0.5, y - 0.5, false});
    port.pointer({Phase::Move, static_cast<double>(x), static_cast<double>(y), false});
    port.NextFrame();
    next = (next + 1) % kRecordedDrag.size();
  }
  port.pointer({Phase::Release, 299, 259, false});
  if (!port.messages.empty()) {
    std::fprintf(stderr, "drag_bench: a frame failed: %s\n", port.messages.front().c_str());
    std::abort();
  }
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
