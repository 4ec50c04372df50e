// Notices that reach a list of receivers which the notices themselves may
// change: a receiver may detach, attach another or free the sender.
#pragma once

#include <vector>

#include "platform/rtl/object.h"

// Calls Notify(Item) for each item of List as the list was when the call
// began, that still exists and for which Attached(Item) holds; stops once
// Sender is freed.
template <class TSender, class TItem, class FAttached, class FNotify>
void NotifyEach(TSender* Sender, const std::vector<TItem*>& List, FAttached Attached, FNotify Notify) {
    TWeakRef<TSender> alive(Sender);
    const std::vector<TWeakRef<TItem>> items(List.begin(), List.end());
    for (const TWeakRef<TItem>& ref : items) {
        if (!alive) return;
        if (TItem* item = ref.Get(); item && Attached(*item)) Notify(*item);
    }
}
