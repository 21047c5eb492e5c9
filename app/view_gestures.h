// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a hand on the drawing area does to the view, in the same whole units the step buttons
// use, so that every view reached stays whole, exact and writable in a link.

#include "app/view_input.h"
#include "view/view_state.h"

// A drag across the 585 pixels of the picture turns the view half a turn: 3.25 pixels a
// degree, 13 pixels for 4 degrees in whole numbers.
inline constexpr int kDragPixelsPerFourDegrees = 13;

// The whole degrees a drag of that many layout pixels turns, towards zero.
int DragDegrees(double pixels);

// The view a drag from `start` reaches when the pointer has gone (dx, dy) layout pixels from
// where it was pressed: a turn changes alfa (sideways) and beta (up and down) by whole
// degrees, a move shifts the picture by whole pixels after the pointer (y down on screen).
// Dragging right turns the scene's front to the right (alfa falls); dragging down tips its
// top towards the eye (beta falls). The other parameters stay as they are in `now`.
TViewState DraggedView(const TViewState& start, const TViewState& now, double dx, double dy,
                       bool moves);

// Wheel notches as the magnification buttons' whole steps: the fractions a trackpad reports
// are kept until they make a whole step, in either direction.
class TWheelSteps {
 public:
  // The whole steps these notches complete, with the sign of their direction.
  int Add(double notches);

 private:
  double rest_ = 0.0;  // always within (−1, 1)
};

// A pinch's change of spread as wheel notches: spreading the fingers 5 % is about one notch,
// and closing them as much undoes it.
double PinchNotches(double spread);

// The step button (2 to 13) that a view key, with or without Shift, presses; 0 for none.
// Arrows turn (Alfa, Beta) the way a drag does, Shift + arrows move the picture, + and −
// magnify and shrink, Page Up and Page Down change the distance.
int ButtonOfViewKey(TViewKey key, bool shift);

// What the drawing area's tooltip (and the page's keyboard help) says of all this.
inline constexpr const char* kViewByHandHelp =
    "Povlecite sliko, da jo zavrtite; s tipko Shift, z desnim ali srednjim gumbom ali z dvema "
    "prstoma jo premaknete. Kolesce ali razmik prstov sliko poveča ali pomanjša, s tipko Shift "
    "spremeni razdaljo. Tipke, ko ima slika fokus: puščici levo in desno vrtita okoli osi Z "
    "(Alfa), gor in dol spreminjata Beta, Shift s puščicami premika sliko, + in - povečujeta in "
    "pomanjšujeta, Page Up in Page Down spreminjata razdaljo.";
