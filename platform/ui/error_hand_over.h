// Errors that wait for the main thread's events before they reach the
// application's handler: those reported on another thread, and those
// reported while an object is being destroyed, whose error box's modal loop
// could free what the destruction still holds. Once events run, those that
// wait are handled together, in the order they came; what still waits when
// the program ends goes to stderr.
#pragma once

#include <exception>
#include <vector>

using TErrorsHandler = void (*)(const std::vector<std::exception_ptr>& Errors);

// From any thread; never throws. While the hand-over is closed the message
// goes to stderr at once.
void HandOverError(std::exception_ptr Error) noexcept;
// Once the platform application can run events: Handle gets what waits, on
// the main thread.
void OpenErrorHandOver(TErrorsHandler Handle);
// Handle gets what waits now, on the main thread, as it would once events
// run. Each error handed over queues a call to this: the first to run takes
// all that wait, the later ones find none. Inside a destruction on the main
// thread it leaves them waiting, and they are handed over from the events
// once the outermost destruction there ends.
void HandleErrorsHandedOver();
// As the program ends: what still waits is written to stderr.
void CloseErrorHandOver();
