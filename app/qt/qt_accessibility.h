// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told on Qt beyond the controls' names and descriptions: the main
// window is a frame and the drawing area a picture (the toolkit would call both a mere filler).

void InstallAccessibleRoles();
