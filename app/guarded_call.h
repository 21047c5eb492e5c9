// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The guard every click runs in, on every window layer: whatever the handler throws ends here
// and is reported, so that no exception ever unwinds through a toolkit's or the system's frames.

#include <exception>
#include <functional>

// Runs handler; what it throws goes to report (anything that is no std::exception as an
// unexpected failure). Never throws: a report that itself fails is dropped, as nothing more
// can be said then.
void CallGuarded(const std::function<void()>& handler,
                 const std::function<void(const std::exception&)>& report) noexcept;
