// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/conversion_message.h"

#include <array>

#include "geometry/number_text.h"

namespace {

// Longer quoted texts are cut in the message so that the message box stays readable.
constexpr std::size_t kQuotedLengthLimit = 40;

// Dashes that look like a minus in a document but are not the keyboard's "-".
constexpr std::array<std::string_view, 7> kLookalikeMinuses = {
    "\u2212",  // minus sign
    "\u2013",  // en dash
    "\u2012",  // figure dash
    "\u2010",  // hyphen
    "\u2011",  // non-breaking hyphen
    "\uFE63",  // small hyphen-minus
    "\uFF0D",  // fullwidth hyphen-minus
};

std::string Quoted(std::string_view text) {
  if (text.size() <= kQuotedLengthLimit) return std::string(text);
  std::size_t cut = kQuotedLengthLimit;
  // Do not split a UTF-8 sequence: back up over continuation bytes.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "…";
}

bool IsBlankOnly(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string_view::npos;
       at = text.find(from, start)) {
    result += text.substr(start, at - start);
    result += to;
    start = at + from.size();
  }
  result += text.substr(start);
  return result;
}

std::string SeparatorName(std::string_view separator) {
  if (separator == ",") return "vejica (»,«)";
  if (separator == ".") return "pika (».«)";
  return "»" + std::string(separator) + "«";
}

// The first look-alike minus in the text, or an empty view.
std::string_view LookalikeMinusIn(std::string_view text) {
  std::size_t first = std::string_view::npos;
  std::string_view found;
  for (std::string_view dash : kLookalikeMinuses) {
    const std::size_t at = text.find(dash);
    if (at < first) {
      first = at;
      found = dash;
    }
  }
  return found;
}

std::string WithKeyboardMinus(std::string_view text) {
  std::string result(text);
  for (std::string_view dash : kLookalikeMinuses) result = ReplaceAll(result, dash, "-");
  return result;
}

// The other common separator if the text is a number with it in place of the regional one.
std::string_view MistakenSeparator(const std::string& text, std::string_view separator) {
  for (std::string_view other : {std::string_view("."), std::string_view(",")}) {
    if (other == separator || text.find(other) == std::string::npos) continue;
    if (IsNumberText(ReplaceAll(text, other, separator), separator)) return other;
  }
  return {};
}

}  // namespace

std::string ConversionErrorMessage(std::string_view text, std::string_view decimalSeparator) {
  if (IsBlankOnly(text)) return "Polje je prazno: vpišite število.";

  std::string message = "»" + Quoted(text) + "« ni veljavno število.";
  const std::string_view dash = LookalikeMinusIn(text);
  const std::string plain = dash.empty() ? std::string(text) : WithKeyboardMinus(text);
  const bool fixedByMinus = !dash.empty() && IsNumberText(plain, decimalSeparator);
  const std::string_view separator = MistakenSeparator(plain, decimalSeparator);
  if (!dash.empty() && (fixedByMinus || !separator.empty())) {
    message += " Za minus uporabite znak »-« s tipkovnice, ne »" + std::string(dash) + "«.";
  }
  if (!separator.empty()) {
    message += " Decimalno ločilo je " + SeparatorName(decimalSeparator) + ", ne »" +
               std::string(separator) + "«.";
  }
  return message;
}
