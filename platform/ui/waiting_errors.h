// The errors raised while an error box is up, waiting for boxes of their
// own: in the order they were first raised, a message raised again while it
// waits kept once with the number of times it came.
#pragma once

#include <deque>
#include <string>

class TWaitingErrors {
public:
    void Add(const std::string& Message);
    bool Empty() const { return FErrors.empty(); }
    // The first error, which then waits no more, as its box says it: the
    // message, and when it was raised more than once a line
    // "(raised N times)".
    std::string TakeFirst();

private:
    struct TError {
        std::string Message;
        int Count = 1;
    };
    std::deque<TError> FErrors;
};
