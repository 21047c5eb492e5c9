// SPDX-License-Identifier: GPL-3.0-or-later
// Finds where a picture lies, pixel for pixel, within a screenshot: for a window whose place
// the test cannot ask for (a Wayland compositor places windows itself and tells no client).
//
// Usage: find_picture SCREEN.ppm PICTURE.ppm
//   Prints "X Y", the picture's top-left pixel on the screen, and exits with 0; exits with 1
//   when the picture is nowhere on the screen whole and unchanged, with 2 on a bad file.
// Both files are binary PPM (P6) with 8 bits a channel, as ImageMagick's `convert` writes.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Image {
  std::size_t width = 0;
  std::size_t height = 0;
  std::vector<unsigned char> bytes;  // rows top to bottom, 3 bytes a pixel
  const unsigned char* Row(std::size_t y) const { return bytes.data() + y * width * 3; }
};

// The next header number, past white space and comments.
std::optional<std::size_t> HeaderNumber(std::istream& in) {
  for (int c = in.peek(); in && (std::isspace(c) || c == '#'); c = in.peek()) {
    if (c == '#') {
      std::string comment;
      std::getline(in, comment);
    } else {
      in.get();
    }
  }
  std::size_t value = 0;
  if (!(in >> value)) return std::nullopt;
  return value;
}

std::optional<Image> ReadPpm(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  if (!(in >> magic) || magic != "P6") return std::nullopt;
  const auto width = HeaderNumber(in);
  const auto height = HeaderNumber(in);
  const auto maximum = HeaderNumber(in);
  // A screenshot is far below these bounds; they keep width × height × 3 from overflowing.
  constexpr std::size_t kLargest = 1u << 15;
  if (!width || !height || maximum != 255u || *width == 0 || *height == 0 || *width > kLargest ||
      *height > kLargest) {
    return std::nullopt;
  }
  in.get();  // the one white space character before the pixels
  Image image{*width, *height, std::vector<unsigned char>(*width * *height * 3)};
  if (!in.read(reinterpret_cast<char*>(image.bytes.data()),
               static_cast<std::streamsize>(image.bytes.size()))) {
    return std::nullopt;
  }
  return image;
}

// The row with the most changes between neighbouring pixels: the one least likely to appear
// by chance elsewhere on the screen, so that few places need checking whole.
std::size_t MostVariedRow(const Image& picture) {
  std::size_t best = 0;
  std::size_t bestChanges = 0;
  for (std::size_t y = 0; y < picture.height; ++y) {
    const unsigned char* row = picture.Row(y);
    std::size_t changes = 0;
    for (std::size_t x = 1; x < picture.width; ++x) {
      changes += !std::equal(row + 3 * x, row + 3 * x + 3, row + 3 * (x - 1));
    }
    if (changes > bestChanges) {
      best = y;
      bestChanges = changes;
    }
  }
  return best;
}

bool LiesAt(const Image& screen, const Image& picture, std::size_t left, std::size_t top) {
  for (std::size_t y = 0; y < picture.height; ++y) {
    const unsigned char* want = picture.Row(y);
    if (!std::equal(want, want + picture.width * 3, screen.Row(top + y) + left * 3)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SCREEN.ppm PICTURE.ppm\n", argv[0]);
    return 2;
  }
  const auto screen = ReadPpm(argv[1]);
  const auto picture = ReadPpm(argv[2]);
  if (!screen || !picture) {
    std::fprintf(stderr, "%s: not a binary 8-bit PPM file\n", screen ? argv[2] : argv[1]);
    return 2;
  }
  if (picture->width > screen->width || picture->height > screen->height) return 1;
  const std::size_t key = MostVariedRow(*picture);
  const unsigned char* keyRow = picture->Row(key);
  const std::size_t keyLength = picture->width * 3;
  const std::boyer_moore_horspool_searcher searcher(keyRow, keyRow + keyLength);
  const std::size_t rowLength = screen->width * 3;
  for (std::size_t y = key; y + picture->height - key <= screen->height; ++y) {
    const unsigned char* row = screen->Row(y);
    for (auto hit = std::search(row, row + rowLength, searcher); hit != row + rowLength;
         hit = std::search(hit + 1, row + rowLength, searcher)) {
      const auto offset = static_cast<std::size_t>(hit - row);
      if (offset % 3 != 0) continue;
      const std::size_t left = offset / 3;
      if (LiesAt(*screen, *picture, left, y - key)) {
        std::printf("%zu %zu\n", left, y - key);
        return 0;
      }
    }
  }
  return 1;
}
