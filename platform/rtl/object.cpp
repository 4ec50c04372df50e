#include "platform/rtl/object.h"

#include <atomic>
#include <map>
#include <mutex>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/typinfo.h"

namespace {
// An object whose destruction has begun on this thread and not ended.
struct TFreeing {
    const TObject* Object;
    const TFreeing* Outer;
    // Counted by its own destructor (DestructionBegins): its TObject part ends
    // the count. Otherwise the scope that counted it does.
    bool EndedByTheObject;
};
// A plain pointer rather than a container: objects with static storage are
// destroyed after the main thread's thread-local containers are.
thread_local const TFreeing* tInnermost = nullptr;
std::atomic<TDestructionsOverHook> gDestructionsOver{nullptr};

// Outer is the innermost destruction again; with none left, the hook hears it.
void EndFreeing(const TFreeing* Outer) noexcept {
    tInnermost = Outer;
    if (Outer) return;
    if (const TDestructionsOverHook hook = gDestructionsOver.load()) hook();
}

bool BeingFreed(const TObject* Obj) {
    for (const TFreeing* f = tInnermost; f; f = f->Outer)
        if (f->Object == Obj) return true;
    return false;
}

// Obj counts as being freed while the scope lasts, also when freeing raises,
// unless it already did when the scope began.
class TFreeingScope {
public:
    explicit TFreeingScope(const TObject* Obj) : FFreeing{Obj, tInnermost, false}, FCounts(!BeingFreed(Obj)) {
        if (FCounts) tInnermost = &FFreeing;
    }
    ~TFreeingScope() {
        if (FCounts) EndFreeing(FFreeing.Outer);
    }
    TFreeingScope(const TFreeingScope&) = delete;
    TFreeingScope& operator=(const TFreeingScope&) = delete;

private:
    TFreeing FFreeing;
    bool FCounts;
};

// The destroying deletes of TObject: the object's destruction counts as
// freeing, then its memory goes as the usual delete would free it.
template <class TDeallocate>
void DestroyAndDeallocate(TObject* Obj, TDeallocate Deallocate) {
    if (!Obj) return;
    // The whole object, wherever its TObject part lies in it.
    void* whole = dynamic_cast<void*>(Obj);
    {
        TFreeingScope freeing(Obj);
        Obj->~TObject();
    }
    Deallocate(whole);
}
}  // namespace

TObject::~TObject() {
    if (FWeak) FWeak->Target = nullptr;
    if (tInnermost && tInnermost->Object == this && tInnermost->EndedByTheObject) {
        const TFreeing* ended = tInnermost;
        EndFreeing(ended->Outer);
        delete ended;
    }
}

void TObject::DestructionBegins() {
    if (BeingFreed(this)) return;
    // Without memory it goes uncounted: a destructor must not throw.
    if (const TFreeing* f = new (std::nothrow) TFreeing{this, tInnermost, true}) tInnermost = f;
}

bool FreeInProgress() { return tInnermost != nullptr; }

void SetDestructionsOverHook(TDestructionsOverHook Hook) { gDestructionsOver = Hook; }

void TObject::Free() {
    if (BeingFreed(this)) return;
    TFreeingScope freeing(this);
    BeforeDestruction();
    delete this;
}

void TObject::operator delete(TObject* Obj, std::destroying_delete_t) {
    DestroyAndDeallocate(Obj, [](void* Memory) { ::operator delete(Memory); });
}

void TObject::operator delete(TObject* Obj, std::destroying_delete_t, std::align_val_t Alignment) {
    DestroyAndDeallocate(Obj, [Alignment](void* Memory) { ::operator delete(Memory, Alignment); });
}

std::shared_ptr<TWeakBlock> TObject::WeakBlock() const {
    if (!FWeak) FWeak = std::make_shared<TWeakBlock>(TWeakBlock{const_cast<TObject*>(this)});
    return FWeak;
}

TClassInfo::TClassInfo(const char* name, TClass parent, void (*fill)(TClassInfo&)) : Name(name), Parent(parent) {
    fill(*this);
}

TClassInfo::~TClassInfo() = default;

bool TClassInfo::InheritsFrom(TClass other) const {
    for (TClass c = this; c; c = c->Parent)
        if (c == other) return true;
    return false;
}

const TPropertyList& TClassInfo::Properties() const {
    std::call_once(PropsOnce, [this] {
        auto list = std::make_unique<TPropertyList>();
        if (Parent) list->CopyFrom(Parent->Properties());
        if (DeclareProperties) DeclareProperties(*list);
        list->BuildIndex();
        Props = std::move(list);
    });
    return *Props;
}

const TMethodList& TClassInfo::Methods() const {
    std::call_once(MethodsOnce, [this] {
        auto list = std::make_unique<TMethodList>();
        if (Parent) list->FItems = Parent->Methods().FItems;
        if (DeclareMethods) DeclareMethods(*list);
        Meths = std::move(list);
    });
    return *Meths;
}

TComponent* TClassInfo::CreateComponent(TComponent* owner) const {
    if (!NewComponent) throw EComponentError(std::string("Cannot create an instance of ") + Name);
    return NewComponent(owner);
}

namespace {
struct ClassRegistry {
    std::mutex Lock;
    std::map<std::string, TClass, CaseInsensitiveLess> Classes;
};
ClassRegistry& Registry() {
    static ClassRegistry r;
    return r;
}
}  // namespace

void RegisterClass(TClass c) {
    // Caught here rather than when a stored form first names the class.
    const bool streamedByFactory =
        c->InheritsFrom(TComponent::StaticClass()) || c->InheritsFrom(TCollectionItem::StaticClass());
    if (streamedByFactory && !c->Concrete && !c->Abstract)
        throw EComponentError(std::string("Cannot register ") + c->Name +
                              ": it has no public constructor taking its owner or collection");
    auto& r = Registry();
    std::lock_guard<std::mutex> g(r.Lock);
    r.Classes[c->Name] = c;
}

void UnRegisterClass(TClass c) {
    auto& r = Registry();
    std::lock_guard<std::mutex> g(r.Lock);
    auto it = r.Classes.find(c->Name);
    if (it != r.Classes.end() && it->second == c) r.Classes.erase(it);
}

TClass GetClass(std::string_view name) {
    auto& r = Registry();
    std::lock_guard<std::mutex> g(r.Lock);
    auto it = r.Classes.find(name);
    return it == r.Classes.end() ? nullptr : it->second;
}

std::vector<TClass> RegisteredClasses() {
    auto& r = Registry();
    std::lock_guard<std::mutex> g(r.Lock);
    std::vector<TClass> all;
    all.reserve(r.Classes.size());
    for (const auto& entry : r.Classes) all.push_back(entry.second);
    return all;
}

TClass FindClass(std::string_view name) {
    TClass c = GetClass(name);
    if (!c) throw EClassNotFound(FormatMsg(rtlmsg::ClassNotFound, {name}));
    return c;
}
