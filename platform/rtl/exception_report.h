// The application's exception handler as the layers below the widget set
// reach it. Code that cannot pass an exception on (a component being freed)
// reports the one it is handling here; the platform application installs its
// handler, and without one the message goes to stderr.
#pragma once

#include <exception>

class TObject;

using TExceptionReporter = void (*)(TObject* Sender) noexcept;

// nullptr: the message goes to stderr.
void SetExceptionReporter(TExceptionReporter Reporter);

// Call inside a catch block: hands the exception being handled to the
// reporter. Does nothing outside a catch block; never throws.
void ReportException(TObject* Sender) noexcept;

// Writes the message of Error to stderr on a line of its own; nothing for
// nullptr. Never throws.
void WriteErrorToStderr(const std::exception_ptr& Error) noexcept;
