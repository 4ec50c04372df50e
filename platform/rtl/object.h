// The object base with class references, weak handles and the streaming class
// registry.
//
// Every class of the system declares itself with SX_CLASS(Name, Parent) in its
// body. That gives it a class reference (TClass) with its name, parent, virtual
// creation with an owner (components) or a collection (collection items), and
// the published property and method tables that streaming, dotted property
// paths, animations and the inspector read.
//
//   class TsxThing : public TsxVisualObject {
//       SX_CLASS(TsxThing, TsxVisualObject)          // what follows is public
//       explicit TsxThing(TComponent* AOwner);       // the constructor streams use
//       static void DeclareProperties(TPropertyList& p);
//   protected:
//       ~TsxThing() override;                        // scene objects: Free() only
//   };
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TObject;
class TComponent;
class TCollection;
class TCollectionItem;
class TPersistent;
class TPropertyList;
class TMethodList;
struct TClassInfo;
struct TPropInfo;
enum TTypeKind : int;

using TClass = const TClassInfo*;

struct TClassInfo {
    TClassInfo(const char* name, TClass parent, void (*fill)(TClassInfo&));
    ~TClassInfo();
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    const char* Name;
    TClass Parent;
    bool Abstract = false;
    // Creatable: not abstract, and a component or collection item class has
    // the public constructor that streams create it with.
    bool Concrete = false;
    // Set only for concrete classes that have the matching constructor.
    TComponent* (*NewComponent)(TComponent* owner) = nullptr;
    TCollectionItem* (*NewItem)(TCollection* collection) = nullptr;
    TPersistent* (*NewPersistent)() = nullptr;
    void (*DeclareProperties)(TPropertyList&) = nullptr;
    void (*DeclareMethods)(TMethodList&) = nullptr;
    // A component class that overrides Notification (itself or through a base
    // below TComponent), so its components hear what their owner hears.
    bool HearsNotifications = false;

    std::string ClassName() const { return Name; }
    bool InheritsFrom(TClass other) const;
    // Published properties, parent's first, in declaration order.
    const TPropertyList& Properties() const;
    const TMethodList& Methods() const;
    // Virtual creation; EComponentError for a class that cannot be created so.
    TComponent* CreateComponent(TComponent* owner) const;

    mutable std::once_flag PropsOnce;
    mutable std::unique_ptr<TPropertyList> Props;
    mutable std::once_flag MethodsOnce;
    mutable std::unique_ptr<TMethodList> Meths;
};

// The property table of class T while T declares it: every accessor must be a
// member of T or of a base of T, and every default is of the property's own
// value type (both checked at compile time). The builders are defined in
// typinfo.h; SX_CLASS names this type TPropertyList inside the class.
template <class T>
class TPropertyListOf {
public:
    explicit TPropertyListOf(TPropertyList& list) : FList(list) {}

    template <class G, class S = std::nullptr_t>
    auto Integer(const char* name, G get, S set = nullptr);
    template <class G, class S = std::nullptr_t>
    auto Bool(const char* name, G get, S set = nullptr);
    template <class G, class S = std::nullptr_t>
    auto Enum(const char* name, G get, S set = nullptr);
    template <class G, class S = std::nullptr_t>
    auto Set(const char* name, G get, S set = nullptr);
    template <class G, class S = std::nullptr_t>
    auto Float(const char* name, G get, S set = nullptr);
    template <class G, class S = std::nullptr_t>
    auto String(const char* name, G get, S set = nullptr);
    template <class G, class S = std::nullptr_t>
    auto WideString(const char* name, G get, S set = nullptr);
    // A persistent sub-object the class owns; streamed as its properties under
    // dotted names. The setter, when given, copies the value (Assign).
    template <class G, class S = std::nullptr_t>
    auto Object(const char* name, G get, S set = nullptr);
    // A reference to a component the class does not own; streamed by name.
    template <class G, class S = std::nullptr_t>
    auto Component(const char* name, G get, S set = nullptr);
    // An event field (TEvent<...>) or getter/setter pair of one.
    template <class G, class S = std::nullptr_t>
    auto Event(const char* name, G get, S set = nullptr);

private:
    template <class G, class S>
    auto OrdinalProp(const char* name, G get, S set, TTypeKind kind);
    template <class Str, class G, class S, class Getter, class Setter>
    auto TextProp(const char* name, G get, S set, TTypeKind kind, Getter TPropInfo::*getField,
                  Setter TPropInfo::*setField);
    template <class G, class S>
    auto ClassProp(const char* name, G get, S set, bool reference);

    TPropertyList& FList;
};

namespace rtl_detail {
template <class T>
TComponent* NewComponentOf(TComponent* owner) { return new T(owner); }
template <class T>
TCollectionItem* NewItemOf(TCollection* c) { return new T(c); }
template <class T>
TPersistent* NewPersistentOf() { return new T(); }

template <class T, class Parent>
void DeclarePropsOf(TPropertyList& p) {
    // A class that declares nothing inherits its parent's function, which takes
    // the parent's table and so is not called here.
    if constexpr (requires(TPropertyListOf<T>& q) { T::DeclareProperties(q); }) {
        TPropertyListOf<T> typed(p);
        T::DeclareProperties(typed);
    } else {
        static_assert(!requires(TPropertyList& q) { T::DeclareProperties(q); },
                      "DeclareProperties takes the class's own TPropertyList: declare it inside the class body");
    }
}
template <class T, class Parent>
void DeclareMethodsOf(TMethodList& m) {
    if constexpr (requires(TMethodList& q) { T::DeclareMethods(q); }) {
        if constexpr (!std::is_void_v<Parent> && requires(TMethodList& q) { Parent::DeclareMethods(q); }) {
            if (&T::DeclareMethods == &Parent::DeclareMethods) return;
        }
        T::DeclareMethods(m);
    }
}

// T has a Notification of its own or of a base below TComponent (one that is
// not public counts as its own).
template <class T>
constexpr bool OverridesNotification() {
    using Base = std::conditional_t<true, TComponent, T>;  // looked up once T is complete
    if constexpr (requires { &T::Notification; })
        return !std::is_same_v<decltype(&T::Notification), decltype(&Base::Notification)>;
    else
        return true;
}

template <class T, class Parent>
void FillClassInfo(TClassInfo& info) {
    if constexpr (T::FreedOnly)
        static_assert(!std::is_destructible_v<T>,
                      "objects of this hierarchy are freed with Free() or by their owner: declare the destructor "
                      "protected");
    info.Abstract = std::is_abstract_v<T>;
    if constexpr (std::is_base_of_v<TComponent, T>) info.HearsNotifications = OverridesNotification<T>();
    if constexpr (!std::is_abstract_v<T>) {
        if constexpr (std::is_base_of_v<TComponent, T>) {
            if constexpr (requires(TComponent* owner) { new T(owner); }) info.NewComponent = &NewComponentOf<T>;
            info.Concrete = info.NewComponent != nullptr;
        } else if constexpr (std::is_base_of_v<TCollectionItem, T>) {
            if constexpr (requires(TCollection* c) { new T(c); }) info.NewItem = &NewItemOf<T>;
            info.Concrete = info.NewItem != nullptr;
        } else {
            info.Concrete = true;
        }
        if constexpr (std::is_base_of_v<TPersistent, T> && requires { new T(); }) info.NewPersistent = &NewPersistentOf<T>;
    }
    info.DeclareProperties = &DeclarePropsOf<T, Parent>;
    info.DeclareMethods = &DeclareMethodsOf<T, Parent>;
}

template <class P>
TClass ParentClassOf() {
    if constexpr (std::is_void_v<P>) return nullptr;
    else return P::StaticClass();
}
}  // namespace rtl_detail

// Ends in public:, so what follows it in the class body is public.
#define SX_CLASS_BODY(Name, ParentType, ParentClass)                                       \
public:                                                                                    \
    using TPropertyList = ::TPropertyListOf<Name>;                                         \
    static TClass StaticClass() {                                                          \
        static const TClassInfo info(#Name, ParentClass, &::rtl_detail::FillClassInfo<Name, ParentType>); \
        return &info;                                                                      \
    }

// Place first in the body of every class of the object model.
#define SX_CLASS(Name, Parent)                                                          \
public:                                                                                 \
    using inherited = Parent;                                                           \
    TClass ClassType() const override { return StaticClass(); }                         \
    SX_CLASS_BODY(Name, Parent, ::rtl_detail::ParentClassOf<Parent>())

// Shared flag that outlives an object, so that weak handles can tell it is gone.
struct TWeakBlock {
    TObject* Target;
};

class TObject {
    SX_CLASS_BODY(TObject, void, nullptr)
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    virtual TClass ClassType() const { return StaticClass(); }
    std::string ClassName() const { return ClassType()->Name; }
    bool InheritsFrom(TClass c) const { return ClassType()->InheritsFrom(c); }
    template <class T>
    bool Is() const { return dynamic_cast<const T*>(this) != nullptr; }

    // Hook that runs while the object is still whole, before its destructor.
    virtual void BeforeDestruction() {}
    // Frees the object: BeforeDestruction, then the destructor. Safe on
    // nullptr. Does nothing for an object already being freed, however that
    // began: what its destruction runs may free it again (its owner, its
    // parent).
    void Free();
    // delete counts as freeing too, from the most derived destructor on
    // (FreeInProgress), though it runs no BeforeDestruction.
    static void operator delete(TObject* Obj, std::destroying_delete_t);
    static void operator delete(TObject* Obj, std::destroying_delete_t, std::align_val_t Alignment);

    std::shared_ptr<TWeakBlock> WeakBlock() const;

    // A hierarchy that sets this is freed only with Free() or by its owner:
    // each of its classes must keep its destructor protected.
    static constexpr bool FreedOnly = false;

protected:
    // For a destructor that runs without Free or delete (an object on the
    // stack or inside another): from here until its TObject part is gone,
    // the object counts as being freed. Call it first.
    void DestructionBegins();

private:
    mutable std::shared_ptr<TWeakBlock> FWeak;
};

// An object is being freed on this thread: a Free, a delete or a destruction
// counted by DestructionBegins has not ended yet.
bool FreeInProgress();
// Runs on a thread each time its outermost destruction ends (FreeInProgress
// turns false there), for what waited until no object was half destroyed.
// nullptr: nothing runs.
using TDestructionsOverHook = void (*)() noexcept;
void SetDestructionsOverHook(TDestructionsOverHook Hook);

inline void FreeObject(TObject* o) {
    if (o) o->Free();
}

template <class T>
void FreeAndNil(T*& o) {
    T* tmp = o;
    o = nullptr;
    FreeObject(tmp);
}

struct TFreeDeleter {
    void operator()(TObject* o) const { FreeObject(o); }
};
// An owning pointer that frees through TObject::Free.
template <class T>
using TOwned = std::unique_ptr<T, TFreeDeleter>;

// A non-owning reference that reads nullptr once its object is freed.
template <class T>
class TWeakRef {
public:
    TWeakRef() = default;
    TWeakRef(T* obj) { Reset(obj); }
    void Reset(T* obj = nullptr) {
        FBlock = obj ? static_cast<const TObject*>(obj)->WeakBlock() : nullptr;
    }
    T* Get() const { return FBlock && FBlock->Target ? static_cast<T*>(FBlock->Target) : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const TWeakRef& o) const { return Get() == o.Get(); }

private:
    std::shared_ptr<TWeakBlock> FBlock;
};

template <class T, class U>
T* As(U* obj) {
    return dynamic_cast<T*>(obj);
}

// Streaming class registry: names are compared without regard to ASCII case.
// EComponentError for a component or collection item class that is neither
// abstract nor creatable from a stream (no public (TComponent*) or
// (TCollection*) constructor).
void RegisterClass(TClass c);
void UnRegisterClass(TClass c);
TClass GetClass(std::string_view name);   // nullptr when unknown
TClass FindClass(std::string_view name);  // EClassNotFound when unknown
// Every registered class, ordered by name.
std::vector<TClass> RegisteredClasses();
