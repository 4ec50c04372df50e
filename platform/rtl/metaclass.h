// TMetaclass<Base, Ops>: the class reference of a hierarchy whose classes are
// made and asked things at class level (virtual constructors and class-level
// virtual functions). Ops holds the class-level operations as function
// pointers filled from each class's statics, and may add members of its own.
//
//   struct TsxFilterClassOps {
//       std::string (*GetFileTypes)() = nullptr;
//       template <class T> static TsxFilterClassOps Of() { return {&T::GetFileTypes}; }
//   };
//   using TsxFilterMetaclass = TMetaclass<TsxFilter, TsxFilterClassOps>;
//
//   const TsxFilterMetaclass* cls = TsxFilterMetaclass::Of<TsxFilterQuartz>();
//   TOwned<TsxFilter> codec(cls->Create());
//   std::string patterns = cls->GetFileTypes();
#pragma once

#include <type_traits>

#include "platform/rtl/object.h"

// For a hierarchy without class-level operations.
struct TNoClassOps {
    template <class T>
    static TNoClassOps Of() {
        return {};
    }
};

template <class Base, class Ops = TNoClassOps>
class TMetaclass final : public Ops {
public:
    TMetaclass(const TMetaclass&) = delete;
    TMetaclass& operator=(const TMetaclass&) = delete;

    // The one metaclass of T, which lives as long as the program.
    template <class T>
    static const TMetaclass* Of() {
        static_assert(std::is_base_of_v<Base, T>, "the class is not of the metaclass's hierarchy");
        static const TMetaclass meta(T::StaticClass(), &New<T>, Ops::template Of<T>());
        return &meta;
    }

    TClass InstanceClass() const { return FClass; }
    // A new instance made with the default constructor; the caller owns it.
    Base* Create() const { return FNew(); }

private:
    TMetaclass(TClass AClass, Base* (*ANew)(), Ops AOps) : Ops(AOps), FClass(AClass), FNew(ANew) {}
    template <class T>
    static Base* New() {
        return new T();
    }

    TClass FClass;
    Base* (*FNew)();
};
