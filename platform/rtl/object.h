// The object base with class references, weak handles and the streaming class
// registry.
//
// Every class of the system declares itself with SX_CLASS(Name, Parent) in its
// body. That gives it a class reference (TClass) with its name, parent, virtual
// creation with an owner (components) or a collection (collection items), and
// the published property and method tables that streaming, dotted property
// paths, animations and the inspector read.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>

class TObject;
class TComponent;
class TCollection;
class TCollectionItem;
class TPersistent;
class TPropertyList;
class TMethodList;
struct TClassInfo;

using TClass = const TClassInfo*;

struct TClassInfo {
    TClassInfo(const char* name, TClass parent, void (*fill)(TClassInfo&));
    ~TClassInfo();
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    const char* Name;
    TClass Parent;
    // Set only for concrete classes that have the matching constructor.
    TComponent* (*NewComponent)(TComponent* owner) = nullptr;
    TCollectionItem* (*NewItem)(TCollection* collection) = nullptr;
    TPersistent* (*NewPersistent)() = nullptr;
    void (*DeclareProperties)(TPropertyList&) = nullptr;
    void (*DeclareMethods)(TMethodList&) = nullptr;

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

namespace rtl_detail {
template <class T>
TComponent* NewComponentOf(TComponent* owner) { return new T(owner); }
template <class T>
TCollectionItem* NewItemOf(TCollection* c) { return new T(c); }
template <class T>
TPersistent* NewPersistentOf() { return new T(); }

template <class T, class Parent>
void DeclarePropsOf(TPropertyList& p) {
    if constexpr (requires(TPropertyList& q) { T::DeclareProperties(q); }) {
        // A class that declares nothing inherits its parent's function; list it once.
        if constexpr (!std::is_void_v<Parent> && requires(TPropertyList& q) { Parent::DeclareProperties(q); }) {
            if (&T::DeclareProperties == &Parent::DeclareProperties) return;
        }
        T::DeclareProperties(p);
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

template <class T, class Parent>
void FillClassInfo(TClassInfo& info) {
    if constexpr (!std::is_abstract_v<T>) {
        if constexpr (std::is_base_of_v<TComponent, T> && std::is_constructible_v<T, TComponent*>)
            info.NewComponent = &NewComponentOf<T>;
        if constexpr (std::is_base_of_v<TCollectionItem, T> && std::is_constructible_v<T, TCollection*>)
            info.NewItem = &NewItemOf<T>;
        if constexpr (std::is_base_of_v<TPersistent, T> && std::is_default_constructible_v<T>)
            info.NewPersistent = &NewPersistentOf<T>;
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

#define SX_CLASS_BODY(Name, ParentType, ParentClass)                                       \
public:                                                                                    \
    static TClass StaticClass() {                                                          \
        static const TClassInfo info(#Name, ParentClass, &::rtl_detail::FillClassInfo<Name, ParentType>); \
        return &info;                                                                      \
    }                                                                                      \
                                                                                           \
private:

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
    // Frees the object: BeforeDestruction, then the destructor. Safe on nullptr.
    void Free();

    std::shared_ptr<TWeakBlock> WeakBlock() const;

private:
    mutable std::shared_ptr<TWeakBlock> FWeak;
};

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
void RegisterClass(TClass c);
void UnRegisterClass(TClass c);
TClass GetClass(std::string_view name);   // nullptr when unknown
TClass FindClass(std::string_view name);  // EClassNotFound when unknown
