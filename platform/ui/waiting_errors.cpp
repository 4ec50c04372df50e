/*
 * Keeps waiting errors in a deque in the order first raised, folding a repeated message into its
 * count by a linear search, and hands them out from the front.
 */
#include "platform/ui/waiting_errors.h"

#include <algorithm>
#include <utility>

void TWaitingErrors::Add(const std::string& Message) {
    const auto same = std::find_if(FErrors.begin(), FErrors.end(),
                                   [&](const TError& Error) { return Error.Message == Message; });
    if (same != FErrors.end())
        ++same->Count;
    else
        FErrors.push_back({Message});
}

std::string TWaitingErrors::TakeFirst() {
    // Nothing waiting answers an empty string.
    if (FErrors.empty()) return {};
    TError first = std::move(FErrors.front());
    FErrors.pop_front();
    if (first.Count == 1) return first.Message;
    // Example: a message added three times comes with "(raised 3 times)" on its own line.
    return first.Message + "\n(raised " + std::to_string(first.Count) + " times)";
}
