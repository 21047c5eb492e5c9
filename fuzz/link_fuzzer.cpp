// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for the link reader (app/scene_link.h): any bytes, read as a link with either
// decimal separator, give a scene or a message for the user, never another exception, a crash
// or a hang. A scene read is written again and read back to the same texts and, bit for bit,
// the same view. A difference ends the process and is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "app/scene_link.h"
#include "geometry/errors.h"

namespace {

[[noreturn]] void Finding(const char* what) {
  std::fprintf(stderr, "link fuzzer: %s\n", what);
  std::abort();
}

bool SameView(const TLinkView& a, const TLinkView& b) {
  return std::memcmp(&a.alfa, &b.alfa, sizeof(double)) == 0 &&
         std::memcmp(&a.beta, &b.beta, sizeof(double)) == 0 &&
         std::memcmp(&a.zoom, &b.zoom, sizeof(double)) == 0 &&
         std::memcmp(&a.distance, &b.distance, sizeof(double)) == 0 &&
         std::memcmp(&a.shiftX, &b.shiftX, sizeof(double)) == 0 &&
         std::memcmp(&a.shiftY, &b.shiftY, sizeof(double)) == 0;
}

void ReadAndWriteAgain(std::string_view link, const char* separator) {
  TSceneLink scene;
  try {
    scene = ReadSceneLink(link, separator);
  } catch (const EConvertError& error) {
    if (error.what()[0] == '\0') Finding("a message without words");
    return;
  }
  const std::string again = WriteSceneLink(scene.texts, separator, scene.view);
  // Written with every byte encoded, a long link of raw bytes can outgrow what a link may be.
  if (again.size() > kMaxSceneLinkLength) return;
  const TSceneLink back = ReadSceneLink(again, separator);
  if (back.texts != scene.texts) Finding("texts written and read again differ");
  if (back.view.has_value() != scene.view.has_value()) Finding("the view came and went");
  if (scene.view && !SameView(*back.view, *scene.view)) Finding("the view's bits changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view link(reinterpret_cast<const char*>(data), size);
  ReadAndWriteAgain(link, ".");
  ReadAndWriteAgain(link, ",");
  return 0;
}
