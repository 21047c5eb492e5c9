// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/guarded_call.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry/errors.h"

namespace {

// Runs the handler under CallGuarded and collects the what() text of each error it hands the
// reporter, in order; an empty list means nothing was reported.
std::vector<std::string> ReportsOf(const std::function<void()>& handler) {
  std::vector<std::string> reports;
  CallGuarded(handler, [&](const std::exception& error) { reports.emplace_back(error.what()); });
  return reports;
}

TEST(CallGuarded, ReportsWhatTheHandlerThrowsAndNothingElse) {
  EXPECT_TRUE(ReportsOf([] {}).empty());
  EXPECT_EQ(ReportsOf([] { throw EZeroDivide("deljenje z nič"); }),
            std::vector<std::string>{"deljenje z nič"});
  // A thrown value that is not a std::exception, here the int 42, still reaches the reporter, as a
  // fixed Slovene message.
  EXPECT_EQ(ReportsOf([] { throw 42; }), std::vector<std::string>{"Nepričakovana napaka."});
}

TEST(CallGuarded, AFailingReportEndsInTheGuard) {
  bool reported = false;
  CallGuarded([] { throw std::runtime_error("first"); },
              [&](const std::exception&) {
                reported = true;
                // The reporter throws in turn; the test reaches its check only if CallGuarded
                // keeps this exception from escaping.
                throw std::bad_alloc();
              });
  EXPECT_TRUE(reported);
}

}  // namespace
