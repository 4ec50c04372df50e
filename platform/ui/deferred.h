// Event boundaries and what waits for them: objects freed once the event that
// asked for it has returned, and calls queued to run after the current event.
//
// Every Qt event the platform hands to a control runs inside a
// TEventDispatchScope naming that control. An object whose event (or one of
// whose children's or owned components' events) is being dispatched must not
// be destroyed under it: DeferredFree holds it until no such event runs.
//
//   void TMyForm::btnCloseClick(TObject* Sender) { DeferredFree(this); }
#pragma once

#include <functional>

class TObject;

class TEventDispatchScope {
public:
    explicit TEventDispatchScope(TObject* Target);
    // Frees the deferred objects that are no longer busy.
    ~TEventDispatchScope();
    TEventDispatchScope(const TEventDispatchScope&) = delete;
    TEventDispatchScope& operator=(const TEventDispatchScope&) = delete;
};

// Number of event dispatches in progress (nested ones count each).
int EventDispatchDepth();

// Frees Obj now when no event of it, of a control inside it or of a component
// it owns is being dispatched; otherwise once the last such event returns.
// An object freed meanwhile by other means is forgotten. Safe on nullptr.
void DeferredFree(TObject* Obj);
// Objects waiting in DeferredFree.
int DeferredFreeCount();

// Runs Call from the event loop after the current event has returned, inside
// the exception boundary. Needs the platform application.
void QueueCall(std::function<void()> Call);
