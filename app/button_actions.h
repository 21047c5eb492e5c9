// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each of the main window's thirteen buttons does: Button1 runs a cycle; every other one
// changes one view parameter by ±10 and then runs a cycle.

#include <array>
#include <optional>

#include "view/view_state.h"

struct TButtonAction {
  const char* button;            // the component's name
  std::optional<ViewStep> step;  // none: the cycle alone
};

inline constexpr int kButtonCount = 13;

// Button1 to Button13, in that order.
inline constexpr std::array<TButtonAction, kButtonCount> kButtonActions = {{
    {"Button1", std::nullopt},
    {"Button2", ViewStep::AlfaUp},
    {"Button3", ViewStep::AlfaDown},
    {"Button4", ViewStep::BetaUp},
    {"Button5", ViewStep::BetaDown},
    {"Button6", ViewStep::ZoomUp},
    {"Button7", ViewStep::ZoomDown},
    {"Button8", ViewStep::ShiftXUp},
    {"Button9", ViewStep::ShiftXDown},
    {"Button10", ViewStep::ShiftYUp},
    {"Button11", ViewStep::ShiftYDown},
    {"Button12", ViewStep::DistanceUp},
    {"Button13", ViewStep::DistanceDown},
}};

// Does what the button of that number (1 to 13) does. The cycle's exception passes on.
void PressButton(int number);
