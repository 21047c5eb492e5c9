// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/working.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/number_text.h"
#include "working/decimal_reading.h"
#include "working/mathml.h"
#include "working/plain_text.h"
#include "working/rich_text.h"
#include "working/tone_colours.h"

namespace {

// Builds each field's label from its index: i / 9 picks the plane, i / 3 % 3 the point and i % 3
// the axis, so index 4 reads "Ravnina 1, T2, Y", as the unreadable-field message expects.
CoordinateFieldNames FieldNames() {
  CoordinateFieldNames names;
  const char* const axes[] = {"X", "Y", "Z"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    names[i] = "Ravnina " + std::to_string(i / 9 + 1) + ", T" + std::to_string(i / 3 % 3 + 1) +
               ", " + axes[i % 3];
  }
  return names;
}

// at() throws std::out_of_range when fewer texts are given than there are fields; any beyond them
// are ignored.
CoordinateTexts Texts(const std::vector<std::string>& texts) {
  CoordinateTexts result;
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = texts.at(i);
  return result;
}

// The separator governs both how the texts are read and how the working writes decimals, as the
// comma scene's "(−0,1; 0,3; 0)" shows.
std::string Plain(const std::vector<std::string>& texts, const char* separator = ".") {
  return PlainText(WorkOut(Texts(texts), separator, FieldNames()));
}

// A hand-checked scene and lines its working must hold, whole.
struct Scene {
  const char* name;
  std::vector<std::string> texts;
  const char* separator;
  std::vector<std::string> lines;
};

TEST(Working, HandCheckedScenes) {
  // In the first scene T₂ − T₁ = (4; 2; 1) and T₃ − T₁ = (5; 4; −1), whose cross product (−6; 9;
  // 6) shares the factor 3; the reduced normal (−2; 3; 2) at T₁ = (−5; −2; −1) gives d = 10 − 6 −
  // 2 = 2.
  const Scene scenes[] = {
      {"integers, the README's link",
       {"-5", "-2", "-1", "-1", "0", "0", "0", "2", "-2", "1", "-1", "-2", "3", "0", "2", "0", "0",
        "-4"},
       ".",
       {"T₂ − T₁ = (4; 2; 1)", "n₁ = (T₂ − T₁) × (T₃ − T₁) = (−6; 9; 6)",
        "Normalni vektor, okrajšan na tuja si cela števila: n₁ = (−2; 3; 2)",
        "Enačba ravnine: −2x + 3y + 2z = 2", "Enačba ravnine: −2x + z = −4",
        "s = n₁ × n₂ = (3; −2; 6)",
        "Točka premice, najbližja izhodišču (na obeh ravninah in s · P = 0): "
        "P = (92/49; 102/49; −12/49)",
        "Parametrične enačbe: x = 92/49 + 3t, y = 102/49 − 2t, z = −12/49 + 6t, t ∈ ℝ",
        "Kanonska oblika: (x − 92/49)/3 = (y − 102/49)/(−2) = (z + 12/49)/6",
        "Razdalja premice od izhodišča: |P| = 2√97/7",
        "cos φ = |n₁ · n₂|/(|n₁| · |n₂|) = 6/(√17 · √5) = 6√85/85", "φ ≈ 49.40°"}},
      // 0,1 is a tenth exactly: the normal (0; 0; 0,03) reduces to (0; 0; 1).
      {"decimals with a comma, negative zero",
       {"0", "0", "0", "1", "0", "0", "0", "1", "0", "0,1", "0", "-0", "0", "0,3", "0", "0", "0",
        "1"},
       ",",
       {"Enačba ravnine: z = 0", "Ravnina gre skozi izhodišče.", "T₂ − T₁ = (−0,1; 0,3; 0)",
        "n₂ = (T₂ − T₁) × (T₃ − T₁) = (0,3; 0,1; 0,03)",
        "Normalni vektor, okrajšan na tuja si cela števila: n₂ = (30; 10; 3)",
        "Enačba ravnine: 30x + 10y + 3z = 3", "P = (0,09; 0,03; 0)"}},
      {"decimals with a point, fractions that do not terminate",
       {"0", "0", "1", "1", "0", "1", "0", "1", "1", "0", "0", "0", "1.5", "0", "0", "0", "0", "3"},
       ".",
       {"Enačba ravnine: z = 1", "Enačba ravnine: −y = 0", "T₂ − T₁ = (1.5; 0; 0)",
        "s = n₁ × n₂ = (1; 0; 0)", "Parametrične enačbe: x = t, y = 0, z = 1, t ∈ ℝ",
        "Kanonska oblika: y = 0, z = 1", "Ravnini sta pravokotni: φ = 90°",
        "Slika ni izrisana, ker je premica vzporedna z ravnino XY: risanje potrebuje njeno "
        "presečišče z ravnino z = 0."}},
      {"thirds: x + y + z = 1 and x = y",
       {"1", "0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "1", "1", "0", "0", "0", "1"},
       ".",
       {"Enačba ravnine: x + y + z = 1", "Enačba ravnine: x − y = 0", "P = (1/3; 1/3; 1/3)",
        "Kanonska oblika: (x − 1/3)/1 = (y − 1/3)/1 = (z − 1/3)/(−2)",
        "Razdalja premice od izhodišča: |P| = √3/3", "φ = 90°"}},
      {"the line through the origin, 45°",
       {"0", "0", "0", "1", "0", "0", "0", "1", "1", "0", "0", "0", "1", "0", "0", "0", "0", "1"},
       ".",
       {"Enačba ravnine: −y + z = 0", "Enačba ravnine: −y = 0", "Premica gre skozi izhodišče.",
        "cos φ = |n₁ · n₂|/(|n₁| · |n₂|) = 1/(√2 · 1) = √2/2", "φ ≈ 45.00°"}},
      {"first plane's points on one line",
       {"0", "0", "0", "1", "1", "1", "2", "2", "2", "0", "0", "0", "1", "0", "0", "0", "1", "0"},
       ".",
       {"Točke T₁, T₂ in T₃ ležijo na isti premici, zato ravnine ne določajo.",
        "Ker vsaj ena ravnina ni določena, presečne premice ni."}},
      {"second plane's T1 and T3 the same point",
       {"0", "0", "0", "1", "0", "0", "0", "1", "0", "4", "5", "6", "0", "0", "0", "4", "5", "6"},
       ".",
       {"Točki T₁ in T₃ sovpadata, zato točke ravnine ne določajo."}},
      {"the same plane twice, the normal turned round",
       {"0", "0", "0", "1", "0", "0", "0", "1", "0", "5", "5", "0", "1", "0", "0", "0", "1", "0"},
       ".",
       {"Enačba ravnine: z = 0", "Enačba ravnine: −z = 0",
        "Normali sta vzporedni in obe enačbi opisujeta isto ravnino: ravnini sta enaki, zato se "
        "ne sekata v eni premici."}},
      {"parallel planes",
       {"0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "3", "1", "1", "3", "1", "2", "3"},
       ".",
       {"Enačba ravnine: z = 0", "Enačba ravnine: z = 3", "Ravnini sta vzporedni in se ne sekata.",
        "Razdalja med njima: d = |d₁ − d₂|/|n₁| = 3/1 = 3"}},
      {"parallel planes at an irrational distance",
       {"1", "0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "1", "-1", "0", "1", "0", "-1"},
       ".",
       {"Enačba ravnine: x + y + z = 1", "Enačba ravnine: x + y + z = 0",
        "Razdalja med njima: d = |d₁ − d₂|/|n₁| = 1/√3 = √3/3"}},
  };
  for (const Scene& scene : scenes) {
    const std::string text = Plain(scene.texts, scene.separator);
    for (const std::string& line : scene.lines) {
      // An expected line need only end a line of the working, so it may leave out the line's
      // leading words, as "P = (0,09; 0,03; 0)" does, but a value with more digits after it would
      // not match.
      EXPECT_NE(text.find(line + "\n"), std::string::npos)
          << scene.name << ": no line\n  " << line << "\nin\n"
          << text;
    }
  }
}

TEST(Working, NamesTheFieldThatCannotBeRead) {
  std::vector<std::string> texts(18, "1");
  texts[4] = "1,5";
  // Field 4 holds a comma while the separator is a point, so it cannot be read; the working then
  // holds only its heading and the one message, naming the field by its label from FieldNames.
  const Working working = WorkOut(Texts(texts), ".", FieldNames());
  EXPECT_EQ(working.unreadableField, 4);
  EXPECT_EQ(PlainText(working),
            "Izračun\nPolja »Ravnina 1, T2, Y« ni mogoče prebrati: »1,5« ni veljavno število. "
            "Decimalno ločilo je pika (».«), ne »,«.\n");
  // With field 4 readable again, an empty text in the last field is reported as that field.
  texts[4] = "1.5";
  texts[17] = "";
  EXPECT_EQ(WorkOut(Texts(texts), ".", FieldNames()).unreadableField, 17);
}

// The working reads exactly the texts the draw button reads, and their exact values.
TEST(ReadTypedDecimal, AcceptsWhatTheProgramAcceptsWithTheExactValue) {
  // The expected value: the sign, the significant digits without leading or trailing zeros, and
  // the power of ten they are multiplied by; zero has no digits, exponent 0 and no sign, even when
  // typed as "-0".
  struct Case {
    const char* text;
    const char* separator;
    bool negative;
    const char* digits;
    long long exponent;
  };
  // Worked through: "-2,5E-2" is −25 × 10⁻³ = −0.025 and "1200e+1" is 12 × 10³; an exponent too
  // large to hold becomes kExponentSaturation, unless the digits are zero.
  const Case cases[] = {
      {"0,1", ",", false, "1", -1},
      {"-0", ".", false, "", 0},
      {"  +12.500\t", ".", false, "125", -1},
      {",5", ",", false, "5", -1},
      {"5.", ".", false, "5", 0},
      {"-2,5E-2", ",", true, "25", -3},
      {"1200e+1", ".", false, "12", 3},
      {"000.00100", ".", false, "1", -3},
      {"1e-89000", ".", false, "1", -89000},
      {"0e99999999999999999999", ".", false, "", 0},
      {"7e99999999999999999999", ".", false, "7", kExponentSaturation},
  };
  for (const Case& c : cases) {
    const std::optional<TypedDecimal> value = ReadTypedDecimal(c.text, c.separator);
    ASSERT_TRUE(value) << c.text;
    EXPECT_EQ(value->negative, c.negative) << c.text;
    EXPECT_EQ(value->digits, c.digits) << c.text;
    EXPECT_EQ(value->exponent, c.exponent) << c.text;
  }
  // A wrong separator, a bare sign or separator, an exponent without digits, hex, words, inner
  // spaces, trailing letters and a Unicode minus must each be refused both here and by
  // IsNumberText, the check the draw button uses.
  for (const char* text : {"", " ", "1,5", "abc", "1e", "1e+", "+", ".", "1.2.3", "0x10", "inf",
                           "nan", "1 000", "−1", "1.5x"}) {
    EXPECT_EQ(ReadTypedDecimal(text, ".").has_value(), IsNumberText(text, ".")) << text;
    EXPECT_FALSE(ReadTypedDecimal(text, ".")) << text;
  }
}

// Every typed 1 becomes the factor, so the planes stay x + y + z = factor and x = y, and the
// nearest point has factor/3 in each coordinate.
std::vector<std::string> ScaledScene(const std::string& factor) {
  // x + y + z = 1 and x = y, every coordinate multiplied by the factor as typed.
  const char* const base[] = {"1", "0", "0", "0", "1", "0", "0", "0", "1",
                              "0", "0", "0", "1", "1", "0", "0", "0", "1"};
  std::vector<std::string> texts;
  for (const char* b : base) texts.push_back(b == std::string("1") ? factor : "0");
  return texts;
}

TEST(Working, LongNumbersAreExactOrSaidTooLong) {
  // A thousand-digit coordinate: exact, its digits all there.
  const std::string thousand = std::string(999, '7') + "1";
  // The thousand digits sum to 999 × 7 + 1 = 6994, not a multiple of 3, so P's coordinates stay
  // the fraction thousand/3.
  std::string text = Plain(ScaledScene(thousand));
  EXPECT_NE(text.find("Enačba ravnine: x + y + z = " + thousand + "\n"), std::string::npos);
  EXPECT_NE(text.find("P = (" + thousand + "/3; "), std::string::npos);

  // 1e308 is beyond nothing here; 1e-89000 beside 1, or eleven thousand digits, are.
  text = Plain(ScaledScene("1e308"));
  // 1e308 comes out as the exact integer, a 1 followed by all 308 zeros.
  EXPECT_NE(text.find("x + y + z = 1" + std::string(308, '0') + "\n"), std::string::npos);
  std::vector<std::string> mixed = ScaledScene("1");
  // Field 3 is the first plane's T2 X; 1e-89000 beside the other 1s, or eleven thousand nines,
  // must be refused with the "Števila so predolga" message rather than worked out, and within a
  // second.
  mixed[3] = "1e-89000";
  const std::string eleven = std::string(11000, '9');
  for (const std::vector<std::string>& texts : {mixed, ScaledScene(eleven)}) {
    const auto start = std::chrono::steady_clock::now();
    text = Plain(texts);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_NE(text.find("Števila so predolga"), std::string::npos) << text;
  }
}

TEST(Working, TheLongestExactNumbersFinishWithinASecond) {
  // Every field at the limit, digits that share no factors: the slowest the working gets.
  std::vector<std::string> texts;
  // Digit k of field i is '1' + (7k + 13i) mod 9, always 1 to 9, so no field has zeros to strip
  // and each keeps all kExactDigitLimit digits.
  for (int i = 0; i < 18; ++i) {
    std::string digits(kExactDigitLimit, '0');
    for (std::size_t k = 0; k < digits.size(); ++k) {
      digits[k] = static_cast<char>('1' + (k * 7 + static_cast<std::size_t>(i) * 13) % 9);
    }
    texts.push_back(digits);
  }
  const auto start = std::chrono::steady_clock::now();
  const std::string text = Plain(texts);
  // Numbers exactly at the limit must still be accepted, with no "predolga" message, and worked
  // out within a second.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(text.find("predolga"), std::string::npos);
}

// WCAG's relative luminance and contrast ratio.
double Luminance(std::uint32_t rgb) {
  double sum = 0;
  // Red, green and blue are the bytes shifted by 16, 8 and 0; each is linearised before weighting,
  // so white 0xFFFFFF gives 1.
  const double weights[] = {0.2126, 0.7152, 0.0722};
  for (int i = 0; i < 3; ++i) {
    const double c = ((rgb >> (16 - 8 * i)) & 0xFF) / 255.0;
    sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
  }
  return sum;
}

TEST(ToneColour, EveryToneReadsOnWhiteAndOnTheWindowsGrey) {
  for (const Tone tone : {Tone::Plain, Tone::Plane1, Tone::Plane2, Tone::Line}) {
    for (const std::uint32_t background : {0xFFFFFFu, 0xF0F0F0u}) {
      // The ratio puts the background above, so it holds only for tones darker than it; on
      // 0xF0F0F0, of luminance about 0.871, 4.5 needs a tone luminance of at most about 0.155,
      // stricter than about 0.183 on white.
      const double contrast = (Luminance(background) + 0.05) / (Luminance(ToneColour(tone)) + 0.05);
      EXPECT_GE(contrast, 4.5) << ToneColourText(tone) << " on " << background;
    }
  }
}

TEST(WorkingDisplays, OneContentThreeForms) {
  Working working;
  // Read from the expected outputs, the Number piece gives the sign, the factor 3, the number
  // under the root 6 and the denominator 7, making −3√6/7.
  working.sections.push_back({"Kot <1>",
                              Tone::Line,
                              {{Tone::Line,
                                {{PieceKind::Words, "a & b: ", "", {}, {}, {}},
                                 {PieceKind::Name, "n", "1", {}, {}, {}},
                                 {PieceKind::Operator, " = ", "", {}, {}, {}},
                                 {PieceKind::Number, "", "", {true, "3", "6", "7"}, {}, {}}}}}});
  // Only the plain text leaves "<", ">" and "&" as they are; both HTML forms escape them, and the
  // name's second part becomes a subscript in every form.
  EXPECT_EQ(PlainText(working), "Kot <1>\na & b: n₁ = −3√6/7\n");
  EXPECT_EQ(MathMlHtml(working),
            "<section><h3 class=\"tone-line\">Kot &lt;1&gt;</h3><p class=\"tone-line\">"
            "a &amp; b: <math><mrow><msub><mi>n</mi><mn>1</mn></msub><mo>=</mo><mrow><mo>−</mo>"
            "<mfrac><mrow><mn>3</mn><msqrt><mn>6</mn></msqrt></mrow><mn>7</mn></mfrac></mrow>"
            "</mrow></math></p></section>");
  // Rich text carries the tone as an inline colour, #b00000 for Tone::Line, where MathML uses a
  // tone-line class.
  EXPECT_EQ(RichText(working),
            "<h3 style=\"color:#b00000\">Kot &lt;1&gt;</h3><p style=\"color:#b00000\">a &amp; b: "
            "<i>n</i><sub>1</sub> = −3√6/7</p>");
}

// The coloured plain text (Windows' view) is the plain text line by line, each line in its tone.
TEST(WorkingDisplays, EachPlainLineCarriesItsTone) {
  Working working;
  working.sections.push_back(
      {"Ravnina 1", Tone::Plane1, {{Tone::Plane1, {{PieceKind::Words, "a", "", {}, {}, {}}}}}});
  // A heading's tone and its paragraphs' tones are independent: this heading is Plain while its
  // first line is Line.
  working.sections.push_back({"Kot",
                              Tone::Plain,
                              {{Tone::Line, {{PieceKind::Words, "b", "", {}, {}, {}}}},
                               {Tone::Plain, {{PieceKind::Words, "c", "", {}, {}, {}}}}}});
  std::string joined;
  std::vector<Tone> tones;
  // Two headings and three paragraph lines make five, yet six tones are expected: the third, in
  // Tone::Plain, comes between the sections and belongs to neither.
  ForEachPlainLine(working, [&](const std::string& line, Tone tone) {
    joined += line + '\n';
    tones.push_back(tone);
  });
  // Joining the visited lines with newlines must give PlainText exactly, so the coloured view
  // never differs from the plain one in its text.
  EXPECT_EQ(joined, PlainText(working));
  EXPECT_EQ(tones, (std::vector<Tone>{Tone::Plane1, Tone::Plane1, Tone::Plain, Tone::Plain,
                                      Tone::Line, Tone::Plain}));
}

}  // namespace
