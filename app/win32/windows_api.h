// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows' API for the port's files, without its CreateWindow macro, which would rename the
// port's operation of that name (the port calls CreateWindowExW itself).

#include <windows.h>

#undef CreateWindow
