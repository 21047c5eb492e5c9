// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two markup renderings of the working share.

#include <string>
#include <string_view>

// The text with &, <, > and " written as entities.
std::string EscapedHtml(std::string_view text);

// The text without the blanks around it.
std::string Trimmed(std::string_view text);
