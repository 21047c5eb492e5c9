// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/markup.h"

// Every character is copied except the four listed. An & is replaced like the others, so text that
// already contains entities is escaped a second time.
std::string EscapedHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// Only space characters are trimmed, not tabs or line breaks. Empty or all-space text gives an
// empty string.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}
