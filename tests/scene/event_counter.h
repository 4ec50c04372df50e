// Counts the events it receives, for tests of change and timer events.
#pragma once

#include "platform/rtl/object.h"

class TEventCounter : public TObject {
    SX_CLASS(TEventCounter, TObject)
public:
    void Notify(TObject* Sender) {
        ++Count;
        LastSender = Sender;
    }
    void Call() { ++Count; }

    int Count = 0;
    TObject* LastSender = nullptr;
};
