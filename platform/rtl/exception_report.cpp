/*
 * A single process-wide reporter pointer, set by SetExceptionReporter, decides where
 * ReportException sends the exception in flight; with none set, WriteErrorToStderr prints it.
 */
#include "platform/rtl/exception_report.h"

#include <cstdio>
#include <exception>

namespace {
TExceptionReporter gReporter = nullptr;
}  // namespace

void SetExceptionReporter(TExceptionReporter Reporter) { gReporter = Reporter; }

void ReportException(TObject* Sender) noexcept {
    const std::exception_ptr current = std::current_exception();
    if (!current) return;
    if (gReporter) return gReporter(Sender);
    WriteErrorToStderr(current);
}

void WriteErrorToStderr(const std::exception_ptr& Error) noexcept {
    if (!Error) return;
    try {
        // Rethrowing is the only way to reach the exception's type and message; the catch-all
        // keeps the function noexcept.
        std::rethrow_exception(Error);
    } catch (const std::exception& E) {
        std::fprintf(stderr, "%s\n", E.what());
    } catch (...) {
        std::fprintf(stderr, "Unknown exception\n");
    }
}
