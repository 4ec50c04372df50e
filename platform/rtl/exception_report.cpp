#include "platform/rtl/exception_report.h"

#include <cstdio>
#include <exception>

namespace {
TExceptionReporter gReporter = nullptr;

void WriteToStderr(const char* Message) noexcept { std::fprintf(stderr, "%s\n", Message); }
}  // namespace

void SetExceptionReporter(TExceptionReporter Reporter) { gReporter = Reporter; }

void ReportException(TObject* Sender) noexcept {
    const std::exception_ptr current = std::current_exception();
    if (!current) return;
    if (gReporter) return gReporter(Sender);
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& E) {
        WriteToStderr(E.what());
    } catch (...) {
        WriteToStderr("Unknown exception");
    }
}
