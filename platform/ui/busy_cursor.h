// The busy pointer while long work runs on the user-interface thread:
//
//   {
//       TBusyCursor busy;
//       Picture = Decode(FileName);
//   }   // the pointer is back, also when Decode threw
//
// The pointer changes over every window of the program, whatever each control
// shows of its own. Guards nest; the pointer comes back when the last ends.
#pragma once

#include "platform/ui/input_types.h"

class TBusyCursor {
public:
    // Shows the busy pointer, then lets the windows repaint what is pending
    // (a dialog closed just before leaves its place to paint) without taking
    // any input, so the work that follows runs behind a painted window.
    // Without a platform application it does nothing.
    TBusyCursor();
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    bool FShown = false;
};

// The pointer shown over every window in place of the controls' own:
// crHourGlass while a TBusyCursor lives, crDefault when there is none.
TCursor ScreenCursor();
