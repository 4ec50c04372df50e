// What code that cannot pass an exception on reports.
#include "platform/rtl/exception_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/rtl/sysutils.h"

namespace {
void PrintWhatTheReporterHears(TObject*) noexcept {
    try {
        throw;
    } catch (const std::exception& E) {
        std::fprintf(stderr, "heard: %s\n", E.what());
    } catch (...) {
        std::fprintf(stderr, "heard something\n");
    }
}

// The reporter alone hears it; with none set the message goes to the error
// output, once, and nothing breaks. In a child process: the reporter is the
// whole program's, and the one the suite runs with sends to the event loop.
TEST(ExceptionReportTest, WhatIsReportedReachesTheReporterElseTheErrorOutputOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct TCase {
        const char* Name;
        TExceptionReporter Reporter;
        std::function<void()> Raise;
        // What is written last before the program goes on; Once comes in it
        // and nowhere else.
        std::string Written;
        std::string Once;
    };
    const TCase cases[] = {
        {"no reporter", nullptr, [] { throw EConvertError("\"abc\" is not a number"); }, "\"abc\" is not a number\n",
         "is not a number"},
        {"no reporter, no message", nullptr, [] { throw 7; }, "Unknown exception\n", "Unknown exception"},
        {"a reporter", &PrintWhatTheReporterHears, [] { throw EConvertError("\"abc\" is not a number"); },
         "heard: \"abc\" is not a number\n", "is not a number"},
        {"nothing raised", nullptr, [] {}, "", "went on"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto writtenOnce = ::testing::Truly([&c](const std::string& Written) {
            const std::string last = c.Written + "went on\n";
            const size_t first = Written.find(c.Once);
            return Written.ends_with(last) && first != std::string::npos &&
                   Written.find(c.Once, first + 1) == std::string::npos;
        });
        EXPECT_EXIT(
            {
                SetExceptionReporter(c.Reporter);
                try {
                    c.Raise();
                } catch (...) {
                    ReportException(nullptr);
                }
                // Outside a catch block: nothing to report.
                ReportException(nullptr);
                std::fprintf(stderr, "went on\n");
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), writtenOnce);
    }
}
}  // namespace
