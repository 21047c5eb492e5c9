// SPDX-License-Identifier: GPL-3.0-or-later
// The scene as a link: written the same in every language, read with either separator, old
// links still open, and the view's doubles back bit for bit.
#include "app/scene_link.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "geometry/errors.h"
#include "geometry/number_text.h"

namespace {

// Builds a full CoordinateTexts from the leading texts a case names and sets every remaining slot
// to "0", so a case spells out only the fields it changes. The list may hold at most texts.size()
// entries.
CoordinateTexts Texts(std::initializer_list<const char*> first) {
  CoordinateTexts texts;
  std::size_t i = 0;
  for (const char* text : first) texts[i++] = text;
  for (; i < texts.size(); ++i) texts[i] = "0";
  return texts;
}

// Copies the double's bytes into a 64-bit integer, so a comparison checks the exact bits. Plain ==
// could not tell -0.0 from 0.0 or catch a last-bit difference.
std::uint64_t Bits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Fifteen zero fields. After the three leading texts they complete the eighteen texts a scene link
// carries.
constexpr const char* kZeros = "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0";  // fields 4 to 18

// A link is always written with a point as the decimal mark, whatever the writer's separator.
// Characters that would break a field, such as '+', blanks, ';', '%' and non-ASCII letters, are
// percent-encoded. The view is appended as six shortest round-trip numbers.
TEST(SceneLink, IsWrittenWithAPointAndTheViewsShortestTexts) {
  // 0.1 + 0.2 is not 0.3 in binary, so its shortest exact text needs seventeen digits,
  // 0.30000000000000004. 1e21 and -2.5e-7 check the exponent form.
  const TLinkView view{-50.0, 60.0, 200.0, 0.1 + 0.2, 1e21, -2.5e-7};
  const struct {
    const char* what;
    CoordinateTexts texts;
    const char* separator;
    std::optional<TLinkView> view;
    std::string link;
  } cases[] = {
      {"a comma becomes a point", Texts({"1,5", "-12,25", "3"}), ",", std::nullopt,
       std::string("1.5;-12.25;3;") + kZeros},
      {"a point stays", Texts({"1.5", "1e3", "+2"}), ".", std::nullopt,
       std::string("1.5;1e3;%2B2;") + kZeros},
      {"blanks, ';', '%' and letters are encoded", Texts({" 1 ", "a;b", "50%", "č"}), ".",
       std::nullopt, "%201%20;a%3Bb;50%25;%C4%8D;0;0;0;0;0;0;0;0;0;0;0;0;0;0"},
      {"an empty first field keeps its place", Texts({"", "2", "3"}), ".", std::nullopt,
       std::string(";2;3;") + kZeros},
      {"the view after the texts", Texts({"1"}), ",", view,
       std::string("1;0;0;") + kZeros + ";-50;60;200;0.30000000000000004;1e21;-2.5e-7"},
  };
  // The case's what text labels any failure, since the cases share one loop.
  for (const auto& c : cases) {
    EXPECT_EQ(WriteSceneLink(c.texts, c.separator, c.view), c.link) << c.what;
  }
  // An infinite view number must not be written as ";inf". A reader refuses "inf", as the Beta
  // case below shows, so such a link could not be opened again.
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(WriteSceneLink(Texts({}), ".", TLinkView{inf, 0, 0, 0, 0, 0}).find(";inf"),
            std::string::npos)
      << "no view that could not be read back";
}

// The separator is the reader's decimal mark. A leading '#' is skipped, and a link written with
// either '.' or ',' comes back in the reader's mark, old links with an encoded comma included.
// Percent sequences that do not decode stay as written. Raw bytes that are not UTF-8 become
// replacement characters.
TEST(SceneLink, IsReadInEveryLanguage) {
  // Six view numbers after the eighteen texts, so the cases that carry it report a view.
  const std::string view = ";-50;60;200;300;100;-250";
  const struct {
    const char* what;
    std::string link;
    const char* separator;
    CoordinateTexts texts;
    bool hasView;
  } cases[] = {
      {"a point for a comma reader", std::string("#1.5;-2;3;") + kZeros + view, ",",
       Texts({"1,5", "-2", "3"}), true},
      {"a comma for a point reader", std::string("1,5;-2;3;") + kZeros + view, ".",
       Texts({"1.5", "-2", "3"}), true},
      {"an old link, encoded comma", std::string("#1%2C5;-2;3;") + kZeros, ".",
       Texts({"1.5", "-2", "3"}), false},
      {"an old link in its own language", std::string("#1%2C5;-2;3;") + kZeros, ",",
       Texts({"1,5", "-2", "3"}), false},
      {"fewer items: the rest empty", "#1;2", ".", CoordinateTexts{"1", "2"}, false},
      {"no percent-encoding: as it stands", std::string("%zz;100%;%4;") + kZeros, ".",
       Texts({"%zz", "100%", "%4"}), false},
      {"bytes that are no UTF-8: as it stands", std::string("%FF;%C0%80;%ED%A0%80;") + kZeros, ".",
       Texts({"%FF", "%C0%80", "%ED%A0%80"}), false},
      {"raw bytes that are no UTF-8: each a replacement character",
       std::string("%FF\xB3;\xC0\x80;2;") + kZeros, ".",
       Texts({"%FF\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD", "2"}), false},
      {"markup is only text", std::string("%3Cb%3Ex;2;3;") + kZeros, ".", Texts({"<b>x", "2", "3"}),
       false},
  };
  // Checks the texts and only whether a view was found. CoordinateTexts{"1", "2"} leaves the other
  // slots as empty strings, which is how a short link reads.
  for (const auto& c : cases) {
    const TSceneLink scene = ReadSceneLink(c.link, c.separator);
    EXPECT_EQ(scene.texts, c.texts) << c.what;
    EXPECT_EQ(scene.view.has_value(), c.hasView) << c.what;
  }
  // View numbers take either decimal mark and exponent form: "6,5" gives 6.5 and "2e2" gives 200
  // under a point reader. The fifth number, "-0", must come back as negative zero.
  const TSceneLink read =
      ReadSceneLink(std::string("1;0;0;") + kZeros + ";-50;6,5;2e2;0;-0;1", ".");
  ASSERT_TRUE(read.view);
  EXPECT_EQ(read.view->alfa, -50.0);
  EXPECT_EQ(read.view->beta, 6.5);
  EXPECT_EQ(read.view->zoom, 200.0);
  // Compared by bits, because -0.0 == 0.0 would pass even if the sign were lost.
  EXPECT_EQ(Bits(read.view->shiftX), Bits(-0.0));
  EXPECT_EQ(read.view->shiftY, 1.0);
}

// A teacher's link may open the window with the working hidden; the word counts only after the
// eighteen texts or after the view, never in a field's place.
TEST(SceneLink, CarriesAHiddenWorking) {
  // The eighteen texts with 1 in the first field, the base every case extends.
  const std::string fields = std::string("1;0;0;") + kZeros;
  const std::string view = ";-50;60;200;300;100;-250";
  // The word sets workingHidden only where it follows all eighteen texts or the six view numbers.
  // In the last case it is the third of only three fields, so it stays a text and the link has no
  // view.
  const struct {
    std::string link;
    bool hidden;
    bool hasView;
    std::string thirdText;
  } cases[] = {
      {fields + ";brez-izracuna", true, false, "0"},
      {fields + view + ";brez-izracuna", true, true, "0"},
      {fields + view, false, true, "0"},
      {"1;0;brez-izracuna", false, false, "brez-izracuna"},
  };
  for (const auto& c : cases) {
    const TSceneLink scene = ReadSceneLink(c.link, ".");
    EXPECT_EQ(scene.workingHidden, c.hidden) << c.link;
    EXPECT_EQ(scene.view.has_value(), c.hasView) << c.link;
    EXPECT_EQ(scene.texts[2], c.thirdText) << c.link;
  }
  // The fourth argument true appends the word after the view, and reading that link back sets
  // workingHidden: a round trip.
  const std::string written =
      WriteSceneLink(Texts({"1"}), ".", TLinkView{-50, 60, 200, 300, 100, -250}, true);
  EXPECT_EQ(written, fields + view + ";brez-izracuna");
  EXPECT_TRUE(ReadSceneLink(written, ".").workingHidden);
}

// Each bad view raises EConvertError, and the message names the field. The order shows the six
// numbers are Alfa, Beta, zoom, distance, X shift and Y shift. Five or seven numbers are refused,
// as is a link longer than kMaxSceneLinkLength.
TEST(SceneLink, RefusesAViewItCannotTakeExactly) {
  const std::string fields = std::string("1;0;0;") + kZeros;
  const struct {
    std::string link;
    const char* message;
  } cases[] = {
      {fields + ";nan;0;0;0;0;0", "Povezava, Alfa: »nan« ni veljavno število."},
      {fields + ";0;inf;0;0;0;0", "Povezava, Beta: »inf« ni veljavno število."},
      {fields + ";0;0;1e400;0;0;0",
       "Povezava, Povečevanje: Rezultat je prevelik za predstavitev s številom."},
      {fields + ";0;0;0;;0;0", "Povezava, Razdalja: manjka število."},
      {fields + ";0;0;0;0;1.00000000000000000000000000000000;0",
       "Povezava, X smer: število je predolgo."},
      {fields + ";0;0;0;0;0;%3Cb%3E", "Povezava, Y smer: »<b>« ni veljavno število."},
      {fields + ";0;0;0;0;0", "Pogled v povezavi mora imeti šest števil."},
      {fields + ";0;0;0;0;0;0;0", "Pogled v povezavi mora imeti šest števil."},
      {fields + std::string(kMaxSceneLinkLength, ' '), "Povezava je predolga."},
  };
  // If ReadSceneLink returns, ADD_FAILURE records it. Only the link's first 80 characters are
  // shown, because the length case is very long.
  for (const auto& c : cases) {
    try {
      ReadSceneLink(c.link, ".");
      ADD_FAILURE() << c.link.substr(0, 80) << ": read";
    } catch (const EConvertError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// ShortestNumberText picks whichever of plain and exponent form is shorter, and keeps the plain
// form on a tie. "15000" and "1.5e4" are both five characters, so 15000 stays plain, while 150000
// becomes "1.5e5". Likewise 0.001 becomes "1e-3".
TEST(SceneLink, ViewNumbersReadBackBitForBit) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {100.0, "100"},
      {-250.0, "-250"},
      {0.1, "0.1"},
      {1234.5, "1234.5"},
      {1.2345678901234568e20, "123456789012345680000"},
      {1e21, "1e21"},
      {1500.0, "1500"},
      {15000.0, "15000"},
      {150000.0, "1.5e5"},
      {0.25, "0.25"},
      {0.001, "1e-3"},
      {-0.0000025391169657016232, "-2.5391169657016232e-6"},
      {1e-7, "1e-7"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e308"},
      {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
  };
  // The fixed cases include both zero signs, subnormal 5e-324, and the largest and smallest normal
  // doubles.
  for (const auto& c : cases) EXPECT_EQ(ShortestNumberText(c.value), c.text) << c.text;

  // Any finite double, every exponent: the text reads back to the same bits.
  std::mt19937_64 random(23);
  // Twenty thousand random bit patterns cover every exponent. Each finite value's text must parse
  // back to the same bits. The longest text, as for "-2.2250738585072014e-308", is 24 characters.
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = ShortestNumberText(value);
    ASSERT_EQ(Bits(ParseDecimal(text, ".")), bits) << text;
    ASSERT_LE(text.size(), 24u) << text;
  }
  // Only NaN is checked here.
  EXPECT_THROW(ShortestNumberText(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
}

}  // namespace
