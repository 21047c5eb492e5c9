// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/guarded_call.h"

#include <stdexcept>

void CallGuarded(const std::function<void()>& handler,
                 const std::function<void(const std::exception&)>& report) noexcept {
  try {
    // The inner try reports; the outer one catches a report that throws itself, so nothing escapes
    // this noexcept function to call std::terminate.
    try {
      handler();
    } catch (const std::exception& error) {
      report(error);
    } catch (...) {
      // A throw of something that is no std::exception is reported as a std::runtime_error
      // carrying a fixed text.
      report(std::runtime_error("Nepričakovana napaka."));
    }
  } catch (...) {
    // Reporting failed (out of memory, say).
  }
}
