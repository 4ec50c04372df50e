#include "platform/ui/deferred.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"

namespace {
std::vector<TWeakRef<TObject>> gDispatchTargets;
std::vector<TWeakRef<TObject>> gPendingFrees;

// Target lies inside Obj: Obj itself, a component Obj owns, or a control on Obj.
bool Contains(TObject* Obj, TObject* Target) {
    for (TObject* t = Target; t;) {
        if (t == Obj) return true;
        auto* component = dynamic_cast<TComponent*>(t);
        if (!component) return false;
        auto* control = dynamic_cast<TControl*>(component);
        if (control && control->Parent() && Contains(Obj, control->Parent())) return true;
        t = component->Owner();
    }
    return false;
}

bool IsBusy(TObject* Obj) {
    return std::any_of(gDispatchTargets.begin(), gDispatchTargets.end(), [Obj](const TWeakRef<TObject>& target) {
        TObject* t = target.Get();
        return t && Contains(Obj, t);
    });
}

void FreeIdleObjects() {
    // Freeing may defer or free other objects: take one at a time.
    for (size_t i = 0; i < gPendingFrees.size();) {
        TObject* obj = gPendingFrees[i].Get();
        if (obj && IsBusy(obj)) {
            ++i;
            continue;
        }
        gPendingFrees.erase(gPendingFrees.begin() + static_cast<std::ptrdiff_t>(i));
        if (obj) GuardedCall(nullptr, [obj] { obj->Free(); });
        i = 0;
    }
}
}  // namespace

TEventDispatchScope::TEventDispatchScope(TObject* Target) { gDispatchTargets.emplace_back(Target); }

TEventDispatchScope::~TEventDispatchScope() {
    gDispatchTargets.pop_back();
    if (!gPendingFrees.empty()) FreeIdleObjects();
}

int EventDispatchDepth() { return static_cast<int>(gDispatchTargets.size()); }

void DeferredFree(TObject* Obj) {
    if (!Obj) return;
    if (!IsBusy(Obj)) {
        Obj->Free();
        return;
    }
    TWeakRef<TObject> ref(Obj);
    if (std::find(gPendingFrees.begin(), gPendingFrees.end(), ref) == gPendingFrees.end())
        gPendingFrees.push_back(ref);
}

int DeferredFreeCount() {
    return static_cast<int>(std::count_if(gPendingFrees.begin(), gPendingFrees.end(),
                                          [](const TWeakRef<TObject>& ref) { return ref.Get() != nullptr; }));
}

namespace {
// Calls are queued from worker threads too. The post is made under this lock
// and the call takes it before it runs, so what the poster allocated reaches
// the event loop through a lock the thread sanitizer sees; the toolkit's own
// queue lock is out of its sight.
std::mutex gQueueLock;
}  // namespace

void QueueCall(std::function<void()> Call) {
    if (!Call) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        GuardedCall(nullptr, Call);
        return;
    }
    std::lock_guard<std::mutex> posting(gQueueLock);
    QMetaObject::invokeMethod(
        app,
        [call = std::move(Call)] {
            { std::lock_guard<std::mutex> handedOver(gQueueLock); }
            GuardedCall(Application(), call);
        },
        Qt::QueuedConnection);
}
