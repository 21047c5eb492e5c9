// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fuzzer bytes as a session of the main window, run through the program and through an
// independent reference of the redraw cycle side by side; after every cycle all they leave
// behind must agree.
//
// Byte format, lines ending with '\n':
//   line 0        the mode and the decimal separator. In the text mode the separator is ","
//                 when the line starts with a comma, else ".", and
//   lines 1 … 18  are the eighteen coordinate field texts at the start (any bytes but '\n');
//                 lines the input does not reach are empty texts.
//                 In the number mode line 0 starts with '#', the separator is "," when a comma
//                 follows the '#', else ".", and instead of lines 1 … 18 come 144 bytes (as far
//                 as the input reaches; the rest are 0): eighteen IEEE doubles, 8 bytes each,
//                 least significant byte first, any bit pattern. Each field gets the shortest
//                 text that reads back to its double (std::to_chars), with the separator in
//                 place of '.'; infinities and NaNs become "inf", "-inf", "nan", "-nan".
//                 Rounding arithmetic comes easily so: a mutated low byte is a long decimal.
//   the rest      actions, one byte each, taken as byte % 16; at most kFuzzMaxActions count:
//                   0 … 11  press the step button of that ViewStep (change, then a cycle)
//                   12, 15  press the draw button (a cycle)
//                   13      type into a field: the next byte % 18 chooses it, and the bytes up
//                           to the next '\n' become its whole text
//                   14      resize the drawing area: the next two bytes, times 4, are its new
//                           width and height in pixels
//
// Plain C++ without libFuzzer, so that a test can replay kept inputs.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "fuzz/observed.h"
#include "geometry/coordinate_input.h"
#include "view/view_state.h"

inline constexpr char kFuzzLineEnd = '\n';
inline constexpr std::size_t kFuzzMaxActions = 512;
inline constexpr int kFuzzActionKinds = 16;
inline constexpr int kFuzzResizeUnit = 4;

struct PressDraw {};
struct PressStep {
  ViewStep step;
};
struct TypeField {
  std::size_t field;
  std::string text;
};
struct ResizeArea {
  int width;
  int height;
};
using FuzzAction = std::variant<PressDraw, PressStep, TypeField, ResizeArea>;

struct FuzzSession {
  std::string separator = ".";
  CoordinateTexts texts;
  std::vector<FuzzAction> actions;
};

FuzzSession DecodeFuzzSession(std::span<const std::uint8_t> bytes);

// The number mode's text for one double: the shortest that reads back to it, separator for '.'.
std::string FuzzNumberText(double value, const std::string& separator);

inline constexpr char kFuzzNumberMode = '#';
inline constexpr std::size_t kFuzzNumberBytes = 8;

// The program and the reference disagreed, or a failure came without a message. Not an
// Exception: nothing catches it.
class FuzzCheckFailure : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Resets the program's module-level state, sets the separator, binds fake fields and a fresh
// 585 × 513 recording area, and plays the actions; after every cycle compares the program
// with the reference: how the cycle ended, ViewState with drawCount, SceneTable, the planes,
// nearest point and direction of the last scene built (LastSceneGeometry), ViewMatrix,
// ScreenShiftMatrix and AxisTable bit for bit, every call on the area and its canvas in order,
// and the picture. Returns how each cycle ended. FuzzCheckFailure on the first difference;
// any exception but the four the window reports passes out.
std::vector<CycleEnd> RunFuzzSession(const FuzzSession& session);

// DecodeFuzzSession, then RunFuzzSession.
std::vector<CycleEnd> RunFuzzInput(std::span<const std::uint8_t> bytes);
