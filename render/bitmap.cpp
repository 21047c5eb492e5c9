#include "render/bitmap.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Sets count pixels from first on to colour. Clearing the area is most of a redraw, and a
// plain loop of 4-byte stores runs at a third of the memory's speed, so the bulk goes out in
// 16-byte stores where the processor has them.
void FillPixels(TColor* first, std::size_t count, TColor colour) {
#if defined(__SSE2__)
  // Single pixels up to a 16-byte boundary, then aligned 64-byte groups, then the rest.
  while (count > 0 && reinterpret_cast<std::uintptr_t>(first) % 16 != 0) {
    *first++ = colour;
    --count;
  }
  const __m128i quad = _mm_set1_epi32(static_cast<int>(colour));
  for (; count >= 16; first += 16, count -= 16) {
    _mm_store_si128(reinterpret_cast<__m128i*>(first), quad);
    _mm_store_si128(reinterpret_cast<__m128i*>(first + 4), quad);
    _mm_store_si128(reinterpret_cast<__m128i*>(first + 8), quad);
    _mm_store_si128(reinterpret_cast<__m128i*>(first + 12), quad);
  }
#endif
  std::fill(first, first + count, colour);
}

}  // namespace

TBitmap::TBitmap(int width, int height, TColor fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void TBitmap::Fill(const TRect& rect, TColor colour) {
  const int left = std::clamp(rect.left, 0, width_);
  const int right = std::clamp(rect.right, 0, width_);
  const int top = std::clamp(rect.top, 0, height_);
  const int bottom = std::clamp(rect.bottom, 0, height_);
  if (left >= right || top >= bottom) return;
  const auto span = static_cast<std::size_t>(right - left);
  if (span == static_cast<std::size_t>(width_)) {
    // Whole rows lie next to each other: one run.
    FillPixels(pixels_.data() + Index(0, top), span * static_cast<std::size_t>(bottom - top),
               colour);
    return;
  }
  for (int y = top; y < bottom; ++y) FillPixels(pixels_.data() + Index(left, y), span, colour);
}
