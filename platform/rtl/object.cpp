#include "platform/rtl/object.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/typinfo.h"

TObject::~TObject() {
    if (FWeak) FWeak->Target = nullptr;
}

namespace {
// The objects whose Free has not returned, innermost last.
thread_local std::vector<const TObject*> tBeingFreed;
std::atomic<TAfterFreeHook> gAfterFree{nullptr};

// Obj counts as being freed while the scope lasts, also when freeing raises.
class TBeingFreedScope {
public:
    explicit TBeingFreedScope(const TObject* Obj) { tBeingFreed.push_back(Obj); }
    ~TBeingFreedScope() { tBeingFreed.pop_back(); }
    TBeingFreedScope(const TBeingFreedScope&) = delete;
    TBeingFreedScope& operator=(const TBeingFreedScope&) = delete;
};
}  // namespace

bool FreeInProgress() { return !tBeingFreed.empty(); }

void SetAfterFreeHook(TAfterFreeHook Hook) { gAfterFree = Hook; }

void TObject::Free() {
    if (std::find(tBeingFreed.begin(), tBeingFreed.end(), this) != tBeingFreed.end()) return;
    {
        TBeingFreedScope freeing(this);
        BeforeDestruction();
        delete this;
    }
    if (tBeingFreed.empty())
        if (TAfterFreeHook hook = gAfterFree) hook();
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
