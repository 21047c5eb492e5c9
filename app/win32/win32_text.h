// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program keeps text in UTF-8; Windows' W functions take UTF-16.

#include <string>
#include <string_view>

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
