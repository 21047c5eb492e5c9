// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the message for a coordinate text that is not a number: what is wrong with it
// and, where a single character makes the difference, which character to use instead.

#include <string>
#include <string_view>

// The message for text that ParseDecimal refused with the given decimal separator. An empty or
// blank field is called empty; text that would be a number with the other decimal separator,
// or with the keyboard's minus instead of a typographic one, gets a hint naming the character.
std::string ConversionErrorMessage(std::string_view text, std::string_view decimalSeparator);
