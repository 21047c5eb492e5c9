// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scene_link.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "geometry/conversion_message.h"
#include "geometry/errors.h"
#include "geometry/number_text.h"

namespace {

constexpr std::size_t kViewItems = 6;
constexpr std::string_view kWorkingHiddenItem = "brez-izracuna";
// The view's items as the window's captions name them, in the link's order.
constexpr std::array<const char*, kViewItems> kViewNames = {"Alfa",     "Beta",   "Povečevanje",
                                                            "Razdalja", "X smer", "Y smer"};
constexpr std::array<double TLinkView::*, kViewItems> kViewMembers = {
    &TLinkView::alfa,     &TLinkView::beta,   &TLinkView::zoom,
    &TLinkView::distance, &TLinkView::shiftX, &TLinkView::shiftY};
// A double's shortest text is at most 24 characters ("-2.2250738585072014e-308"); a view item
// much longer than that no writer made.
constexpr std::size_t kMaxViewItemLength = 32;

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

std::string PercentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The length of the UTF-8 sequence that starts at `i` (no overlong forms, no surrogates,
// nothing above U+10FFFF), or 0 where none does.
std::size_t Utf8SequenceAt(std::string_view bytes, std::size_t i) {
  const auto c = static_cast<unsigned char>(bytes[i]);
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (c < 0x80) {
    return 1;
  } else if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
    code = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    code = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    code = c & 0x07;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  const std::uint32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool IsUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8SequenceAt(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// The bytes with each that is not part of UTF-8 replaced by U+FFFD, as a browser decodes them:
// a field holds text, and the text written again reads back the same.
std::string AsUtf8(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8SequenceAt(bytes, i);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out += bytes.substr(i, length);
      i += length;
    }
  }
  return out;
}

// The item's text: percent-decoded where it is percent-encoding of UTF-8, else as it stands
// (as UTF-8).
std::string Decoded(std::string_view item) {
  std::string out;
  for (std::size_t i = 0; i < item.size(); ++i) {
    if (item[i] != '%') {
      out += item[i];
      continue;
    }
    if (i + 2 >= item.size() || HexValue(item[i + 1]) < 0 || HexValue(item[i + 2]) < 0) {
      return AsUtf8(item);
    }
    out += static_cast<char>(HexValue(item[i + 1]) * 16 + HexValue(item[i + 2]));
    i += 2;
  }
  return IsUtf8(out) ? out : AsUtf8(item);
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty() || from == to) return std::string(text);
  std::string out;
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string_view::npos;
       at = text.find(from, start)) {
    out.append(text.substr(start, at - start));
    out.append(to);
    start = at + from.size();
  }
  out.append(text.substr(start));
  return out;
}

// Either decimal separator becomes `separator`.
std::string WithSeparator(std::string_view text, std::string_view separator) {
  std::string out;
  for (const char c : text) {
    if (c == '.' || c == ',') {
      out += separator;
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::string_view> Items(std::string_view link) {
  std::vector<std::string_view> items;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = link.find(';', start);
    items.push_back(link.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return items;
    start = end + 1;
  }
}

double ViewValue(std::string_view item, std::size_t index) {
  const std::string prefix = std::string("Povezava, ") + kViewNames[index] + ": ";
  if (item.size() > kMaxViewItemLength) throw EConvertError(prefix + "število je predolgo.");
  const std::string text = WithSeparator(Decoded(item), ".");
  if (text.find_first_not_of(" \t") == std::string::npos) {
    throw EConvertError(prefix + "manjka število.");
  }
  try {
    return ParseDecimal(text, ".");
  } catch (const EConvertError&) {
    throw EConvertError(prefix + ConversionErrorMessage(text, "."));
  } catch (const EOverflow& error) {
    throw EConvertError(prefix + error.what());
  }
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool ReadsBackTo(const std::string& text, double value) {
  try {
    return SameBits(ParseDecimal(text, "."), value);
  } catch (const EOverflow&) {
    return false;  // rounded up beyond the largest double
  }
}

// The digits of `value` to `precision` significant digits and the decimal exponent of the first.
struct TDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

TDigits DigitsOf(double value, int precision) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
  TDigits d;
  const char* p = buffer;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  // The C library writes the locale's decimal point; only the digits and the exponent count.
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits += *p;
  }
  if (*p == 'e') d.exponent = static_cast<int>(std::strtol(p + 1, nullptr, 10));
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The shorter of plain decimals and an exponent; plain decimals where both are as long.
std::string Written(const TDigits& d) {
  const std::string sign = d.negative ? "-" : "";
  const auto count = static_cast<int>(d.digits.size());
  std::string exponent = sign + d.digits[0];
  if (count > 1) exponent += "." + d.digits.substr(1);
  exponent += "e" + std::to_string(d.exponent);
  std::string plain;
  if (d.exponent < 0) {
    plain = sign + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  } else if (const int whole = d.exponent + 1; count <= whole) {
    plain = sign + d.digits + std::string(static_cast<std::size_t>(whole - count), '0');
  } else {
    plain = sign + d.digits.substr(0, static_cast<std::size_t>(whole)) + "." +
            d.digits.substr(static_cast<std::size_t>(whole));
  }
  return plain.size() <= exponent.size() ? plain : exponent;
}

}  // namespace

std::string ShortestNumberText(double value) {
  if (!std::isfinite(value)) throw std::domain_error("no number text for inf or NaN");
  // 17 significant digits always read back; the first precision that does is the shortest.
  for (int precision = 1; precision < 17; ++precision) {
    const std::string text = Written(DigitsOf(value, precision));
    if (ReadsBackTo(text, value)) return text;
  }
  return Written(DigitsOf(value, 17));
}

std::string WriteSceneLink(const CoordinateTexts& texts, std::string_view separator,
                           const std::optional<TLinkView>& view, bool workingHidden) {
  std::string link;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) link += ';';  // an empty first text too: each text keeps its place
    link += PercentEncoded(Replaced(texts[i], separator, "."));
  }
  const bool finite = view && std::isfinite(view->alfa) && std::isfinite(view->beta) &&
                      std::isfinite(view->zoom) && std::isfinite(view->distance) &&
                      std::isfinite(view->shiftX) && std::isfinite(view->shiftY);
  if (finite) {
    for (const auto member : kViewMembers) link += ";" + ShortestNumberText((*view).*member);
  }
  if (workingHidden) link += ";" + std::string(kWorkingHiddenItem);
  return link;
}

TSceneLink ReadSceneLink(std::string_view link, std::string_view separator) {
  if (link.starts_with('#')) link.remove_prefix(1);
  if (link.size() > kMaxSceneLinkLength) throw EConvertError("Povezava je predolga.");
  std::vector<std::string_view> items = Items(link);
  const std::size_t fields = kCoordinateFieldCount;
  TSceneLink scene;
  if ((items.size() == fields + 1 || items.size() == fields + kViewItems + 1) &&
      items.back() == kWorkingHiddenItem) {
    scene.workingHidden = true;
    items.pop_back();
  }
  if (items.size() > fields && items.size() != fields + kViewItems) {
    throw EConvertError("Pogled v povezavi mora imeti šest števil.");
  }
  for (std::size_t i = 0; i < fields && i < items.size(); ++i) {
    scene.texts[i] = WithSeparator(Decoded(items[i]), separator);
  }
  if (items.size() == fields + kViewItems) {
    TLinkView view;
    for (std::size_t i = 0; i < kViewItems; ++i)
      view.*kViewMembers[i] = ViewValue(items[fields + i], i);
    scene.view = view;
  }
  return scene;
}
