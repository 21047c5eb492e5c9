// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_cycles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/redraw.h"
#include "app/step_operations.h"
#include "fuzz/recording_area.h"
#include "fuzz/reference_cycle.h"
#include "geometry/errors.h"
#include "geometry/number_text.h"
#include "geometry/scene.h"
#include "render/cycle_window.h"
#include "tests/program_state.h"
#include "view/projection.h"

namespace {

// Takes the bytes up to the next line end, and the line end itself, off the front of rest.
std::string TakeLine(std::span<const std::uint8_t>& rest) {
  // A missing line end makes end the span's end, so the whole rest is the line; min(taken + 1,
  // size) then empties rest instead of stepping past it. With five bytes and the line end at index
  // 2, the line is bytes 0 and 1, and rest keeps bytes 3 and 4.
  const auto end = std::find(rest.begin(), rest.end(), static_cast<std::uint8_t>(kFuzzLineEnd));
  std::string line(rest.begin(), end);
  const auto taken = static_cast<std::size_t>(end - rest.begin());
  rest = rest.subspan(std::min(taken + 1, rest.size()));
  return line;
}

// The next byte, or 0 when the input has run out.
std::uint8_t TakeByte(std::span<const std::uint8_t>& rest) {
  // Giving 0 instead of failing lets a session cut short still decode: its missing bytes read as
  // zeros.
  if (rest.empty()) return 0;
  const std::uint8_t byte = rest.front();
  rest = rest.subspan(1);
  return byte;
}

// The regional separator for one session, put back however the session ends.
class SessionSeparator {
 public:
  // The current separator is captured in the initializer, before the body replaces it.
  explicit SessionSeparator(std::string separator) : previousSeparator_(DecimalSeparator()) {
    SetDecimalSeparator(std::move(separator));
  }
  // Runs when the session returns and also when a check failure unwinds it.
  ~SessionSeparator() { SetDecimalSeparator(previousSeparator_); }
  SessionSeparator(const SessionSeparator&) = delete;
  SessionSeparator& operator=(const SessionSeparator&) = delete;

 private:
  std::string previousSeparator_;
};

// The message box shows what(); an empty box would tell the user nothing.
CycleEnd Reported(const Exception& failure, CycleEnd end) {
  // Reported throws instead of returning, so an empty message fails the fuzz run rather than
  // counting as an ordinary end.
  if (std::string_view(failure.what()).empty()) {
    throw FuzzCheckFailure(std::string(Name(end)) + " with an empty message");
  }
  return end;
}

template <typename Cycle>
CycleEnd RunProgramCycle(Cycle&& cycle) {
  // Only these four failures become cycle ends; any other exception, a FuzzCheckFailure among
  // them, leaves the session.
  try {
    std::forward<Cycle>(cycle)();
  } catch (const EConvertError& failure) {
    return Reported(failure, CycleEnd::ConvertError);
  } catch (const EZeroDivide& failure) {
    return Reported(failure, CycleEnd::ZeroDivide);
  } catch (const EInvalidOp& failure) {
    return Reported(failure, CycleEnd::InvalidOp);
  } catch (const EOverflow& failure) {
    return Reported(failure, CycleEnd::Overflow);
  }
  return CycleEnd::Complete;
}

// Collects the differences of one cycle and fails with all of them.
class Comparison {
 public:
  explicit Comparison(std::size_t cycle) { out_ << "cycle " << cycle << ":"; }

  // Names are built only for a difference: most cycles have none, and naming every value
  // would cost more than comparing them.
  void Doubles(std::string_view what, double program, double reference) {
    if (Same(program, reference)) return;
    Differs(std::string(what), program, reference);
  }
  void Points(std::string_view what, std::span<const HPoint> program,
              std::span<const HPoint> reference) {
    // The reference is read at every index of the program's span, so it must hold at least as many
    // points.
    for (std::size_t i = 0; i < program.size(); ++i) {
      const std::array<double, 4> p = {program[i].x, program[i].y, program[i].z, program[i].w};
      const std::array<double, 4> r = {reference[i].x, reference[i].y, reference[i].z,
                                       reference[i].w};
      for (std::size_t k = 0; k < p.size(); ++k) {
        if (Same(p[k], r[k])) continue;
        // The index picks the letter of the coordinate, giving names such as SceneTable[3].y.
        Differs(std::string(what) + "[" + std::to_string(i) + "]." + "xyzw"[k], p[k], r[k]);
      }
    }
  }
  void Values(std::string_view what, std::span<const char* const> names,
              std::span<const double> program, std::span<const double> reference) {
    for (std::size_t i = 0; i < program.size(); ++i) {
      if (Same(program[i], reference[i])) continue;
      Differs(std::string(what) + "." + names[i], program[i], reference[i]);
    }
  }
  void Matrices(std::string_view what, const Matrix4& program, const Matrix4& reference) {
    for (std::size_t r = 0; r < 4; ++r) {
      for (std::size_t c = 0; c < 4; ++c) {
        if (Same(program.m[r][c], reference.m[r][c])) continue;
        Differs(std::string(what) + "[" + std::to_string(r) + "][" + std::to_string(c) + "]",
                program.m[r][c], reference.m[r][c]);
      }
    }
  }
  void Note(const std::string& difference) {
    out_ << "\n  " << difference;
    differs_ = true;
  }
  void Finish() const {
    if (differs_) throw FuzzCheckFailure(out_.str());
  }

 private:
  // Bit patterns are compared, so a NaN equals only a NaN with the same bits, and 0.0 and -0.0
  // differ.
  static bool Same(double program, double reference) {
    return std::bit_cast<std::uint64_t>(program) == std::bit_cast<std::uint64_t>(reference);
  }
  void Differs(const std::string& what, double program, double reference) {
    // Seventeen significant digits print two different doubles differently, so a last-bit
    // difference shows in the note.
    out_.precision(17);
    out_ << "\n  " << what << ": program " << program << ", reference " << reference;
    differs_ = true;
  }

  std::ostringstream out_;
  bool differs_ = false;
};

void CompareCalls(Comparison& comparison, const CanvasLog& program, const CanvasLog& reference) {
  // The mismatch search stays within the shorter log; when one log is a prefix of the other, at
  // equals common and the shorter side is described as "no call".
  const std::size_t common = std::min(program.size(), reference.size());
  const auto first = std::mismatch(
      program.begin(), program.begin() + static_cast<std::ptrdiff_t>(common), reference.begin());
  const auto at = static_cast<std::size_t>(first.first - program.begin());
  // Equal lengths with no mismatch in the common part mean the two cycles made the same calls.
  if (at == common && program.size() == reference.size()) return;
  const auto describe = [at](const CanvasLog& log) {
    return at < log.size() ? Describe(log[at]) : std::string("no call");
  };
  comparison.Note("call " + std::to_string(at) + " of the cycle: program " + describe(program) +
                  ", reference " + describe(reference) + " (" + std::to_string(program.size()) +
                  " and " + std::to_string(reference.size()) + " calls)");
}

void ComparePictures(Comparison& comparison, const TBitmap* program,
                     const ReferenceSurface& reference) {
  // A picture on only one side is noted, and the size and pixel checks are skipped.
  if ((program != nullptr) != reference.HasPicture()) {
    comparison.Note(std::string("picture: the program has ") + (program ? "one" : "none") +
                    ", the reference " + (reference.HasPicture() ? "one" : "none"));
    return;
  }
  if (program == nullptr) return;
  if (program->Width() != reference.PictureWidth() ||
      program->Height() != reference.PictureHeight()) {
    comparison.Note("picture size: program " + std::to_string(program->Width()) + " × " +
                    std::to_string(program->Height()) + ", reference " +
                    std::to_string(reference.PictureWidth()) + " × " +
                    std::to_string(reference.PictureHeight()));
    return;
  }
  const std::vector<TColor>& pixels = reference.Pixels();
  // The memcmp covers the common case of equal pictures; pixels are counted one by one only when
  // it finds a difference.
  if (pixels.empty() ||
      std::memcmp(program->Data(), pixels.data(), pixels.size() * sizeof(TColor)) == 0) {
    return;
  }
  std::size_t differing = 0;
  std::size_t first = pixels.size();
  // Every differing pixel is counted and the first kept; with width 585, index 1200 is reported as
  // (30, 2).
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (program->Data()[i] == pixels[i]) continue;
    ++differing;
    first = std::min(first, i);
  }
  const auto width = static_cast<std::size_t>(reference.PictureWidth());
  std::ostringstream note;
  // The stream starts in hex, yet the count and position are switched to decimal; only the two
  // pixel values print in hex.
  note << std::hex << "picture: " << std::dec << differing << " pixels differ, the first at ("
       << first % width << ", " << first / width << "): program 0x" << std::hex
       << program->Data()[first] << ", reference 0x" << pixels[first];
  comparison.Note(note.str());
}

constexpr std::array<const char*, 14> kGeometryNames = {
    "plane1.a",       "plane1.b",    "plane1.c",    "plane1.d",       "plane2.a",
    "plane2.b",       "plane2.c",    "plane2.d",    "nearestPoint.x", "nearestPoint.y",
    "nearestPoint.z", "direction.x", "direction.y", "direction.z"};

std::array<double, 14> GeometryValues(const SceneGeometry& g) {
  return {g.plane1.a,       g.plane1.b,    g.plane1.c,    g.plane1.d,       g.plane2.a,
          g.plane2.b,       g.plane2.c,    g.plane2.d,    g.nearestPoint.x, g.nearestPoint.y,
          g.nearestPoint.z, g.direction.x, g.direction.y, g.direction.z};
}

void CompareAfterCycle(std::size_t cycle, CycleEnd programEnd, CycleEnd referenceEnd,
                       RecordingArea& area, ReferenceProgram& reference) {
  Comparison comparison(cycle);
  // A different ending is noted, but comparison goes on, so the state differences it caused are
  // listed with it.
  if (programEnd != referenceEnd) {
    comparison.Note(std::string("ended: program ") + Name(programEnd) + ", reference " +
                    Name(referenceEnd));
  }
  const TViewState& v = ViewState;
  const TViewState& r = reference.view;
  comparison.Doubles("alfa", v.alfa, r.alfa);
  comparison.Doubles("beta", v.beta, r.beta);
  comparison.Doubles("zoom", v.zoom, r.zoom);
  comparison.Doubles("distance", v.distance, r.distance);
  comparison.Doubles("shiftX", v.shiftX, r.shiftX);
  comparison.Doubles("shiftY", v.shiftY, r.shiftY);
  comparison.Doubles("drawCount", v.drawCount, r.drawCount);
  comparison.Points("SceneTable", SceneTable, reference.scene);
  // Before the projection rounds them away, the differences of a scene's last bits show here.
  comparison.Values("LastSceneGeometry", kGeometryNames, GeometryValues(LastSceneGeometry),
                    GeometryValues(reference.geometry));
  comparison.Matrices("ViewMatrix", ViewMatrix, reference.viewMatrix);
  comparison.Matrices("ScreenShiftMatrix", ScreenShiftMatrix, reference.shiftMatrix);
  comparison.Points("AxisTable", AxisTable, reference.axes);
  CompareCalls(comparison, area.TakeLog(), reference.surface.TakeLog());
  ComparePictures(comparison, area.Picture(), reference.surface);
  // All notes of the cycle are thrown together in one failure.
  comparison.Finish();
}

}  // namespace

std::string FuzzNumberText(double value, const std::string& separator) {
  std::array<char, 64> buffer{};
  // to_chars gives the shortest text that reads back as the same double; infinities and NaNs come
  // out as letters with no '.', so they pass through unchanged.
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (error != std::errc()) throw std::logic_error("to_chars failed");
  std::string text;
  for (const char* c = buffer.data(); c != end; ++c) {
    // Only the decimal point is replaced, by the whole separator string: 0.5 with "," becomes
    // "0,5".
    if (*c == '.') {
      text += separator;
    } else {
      text += *c;
    }
  }
  return text;
}

FuzzSession DecodeFuzzSession(std::span<const std::uint8_t> bytes) {
  FuzzSession session;
  const std::string mode = TakeLine(bytes);
  // In number mode the first character of the mode line is the mode marker, so the separator
  // choice reads the character after it.
  const bool numbers = mode.starts_with(kFuzzNumberMode);
  // A ',' in that place picks the comma; anything else, an empty line included, picks the point.
  session.separator = std::string_view(mode).substr(numbers ? 1 : 0).starts_with(',') ? "," : ".";
  for (std::string& text : session.texts) {
    // In text mode each field's text is one line of the input.
    if (!numbers) {
      text = TakeLine(bytes);
      continue;
    }
    std::uint64_t bits = 0;
    // Byte i fills bits 8i upward, so the bytes are read least significant first; bytes beyond the
    // input read as zero.
    for (std::size_t i = 0; i < kFuzzNumberBytes; ++i) {
      bits |= std::uint64_t{TakeByte(bytes)} << (8 * i);
    }
    text = FuzzNumberText(std::bit_cast<double>(bits), session.separator);
  }
  // The action count is capped, so an endless input still makes a bounded session.
  while (!bytes.empty() && session.actions.size() < kFuzzMaxActions) {
    // A kind below 12 is a view step by its value, 13 types into a field, 14 resizes the area, and
    // every other kind, 12 among them, presses draw.
    const int kind = TakeByte(bytes) % kFuzzActionKinds;
    if (kind < 12) {
      session.actions.emplace_back(PressStep{static_cast<ViewStep>(kind)});
    } else if (kind == 13) {
      // The field byte is reduced modulo the field count, so any byte names a field; the typed
      // text is the rest of the line.
      const std::size_t field = TakeByte(bytes) % kCoordinateFieldCount;
      session.actions.emplace_back(TypeField{field, TakeLine(bytes)});
    } else if (kind == 14) {
      // Each size byte counts resize units, so a zero byte gives a zero width or height.
      const int width = TakeByte(bytes) * kFuzzResizeUnit;
      const int height = TakeByte(bytes) * kFuzzResizeUnit;
      session.actions.emplace_back(ResizeArea{width, height});
    } else {
      session.actions.emplace_back(PressDraw{});
    }
  }
  return session;
}

std::vector<CycleEnd> RunFuzzSession(const FuzzSession& session) {
  // Global program state is reset so one session cannot carry into the next.
  ResetProgramState();
  RecordingArea area(kDrawingAreaWidth, kDrawingAreaHeight);
  // The window the session types into and the cycles draw on.
  THeadlessWindow window(area);
  CoordinateTexts& texts = window.texts;
  texts = session.texts;
  // The session's separator stays in force for all its cycles and is put back when the function
  // leaves, by failure too.
  const SessionSeparator separator(session.separator);
  ReferenceProgram reference;

  std::vector<CycleEnd> ends;
  // Each cycle runs the program, then the reference on the same texts, then compares both; the
  // count of ends so far is the cycle's number in any failure.
  const auto cycle = [&](auto&& programCycle) {
    const CycleEnd programEnd = RunProgramCycle(programCycle);
    const CycleEnd referenceEnd = ReferenceRedraw(reference, texts, session.separator);
    CompareAfterCycle(ends.size(), programEnd, referenceEnd, area, reference);
    ends.push_back(programEnd);
  };
  for (const FuzzAction& action : session.actions) {
    if (std::holds_alternative<PressDraw>(action)) {
      cycle([] { Redraw(); });
    } else if (const auto* press = std::get_if<PressStep>(&action)) {
      // The reference's view takes the step here; its redraw then runs inside the cycle, after the
      // program's StepView.
      ReferenceStep(reference, press->step);
      cycle([step = press->step] { StepView(step); });
    } else if (const auto* typing = std::get_if<TypeField>(&action)) {
      // Typing runs no cycle; the next draw or step reads the new text.
      texts[typing->field] = typing->text;
    } else if (const auto* resize = std::get_if<ResizeArea>(&action)) {
      // Both surfaces take the new size together, so their pictures stay comparable.
      area.SetSize(resize->width, resize->height);
      reference.surface.Resize(resize->width, resize->height);
    }
  }
  return ends;
}

std::vector<CycleEnd> RunFuzzInput(std::span<const std::uint8_t> bytes) {
  // Bytes are decoded into a session in full before any cycle runs.
  return RunFuzzSession(DecodeFuzzSession(bytes));
}
