// Published properties and methods: one table per class, in declaration order,
// read by streaming, dotted property paths, animations and the inspector.
//
// Inside a class with SX_CLASS, TPropertyList is that class's own table
// builder: an accessor of another class or a default of another type does
// not compile.
//
//   static void DeclareProperties(TPropertyList& p) {
//       p.Float("XRadius", &TsxRectangle::GetXRadius, &TsxRectangle::SetXRadius);
//       p.Set("Corners", &TsxRectangle::GetCorners, &TsxRectangle::SetCorners).Default(AllCorners);
//       p.Enum("CornerType", &TsxRectangle::FCornerType, &TsxRectangle::SetCornerType)
//           .Default(sxCornerRound);
//       p.Event("OnClick", &TsxRectangle::OnClick);
//   }
//
// Getters are const member functions or fields; setters are member functions,
// fields or absent (read-only).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/rtl/events.h"
#include "platform/rtl/object.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/variant.h"

enum TTypeKind : int { tkUnknown, tkInteger, tkEnumeration, tkSet, tkBool, tkFloat, tkString, tkWString, tkClass, tkMethod };
enum TFloatType { ftSingle, ftDouble };

// Names of the values of an enumeration, numbered from 0 by position.
class TEnumInfo {
public:
    TEnumInfo(const char* typeName, const char* commaSeparatedNames);
    const std::string& TypeName() const { return FTypeName; }
    int Count() const { return static_cast<int>(FNames.size()); }
    // "" for a value outside the enumeration.
    const std::string& NameOf(int value) const;
    // -1 when the name is not one of the values (ASCII case ignored).
    int ValueOf(std::string_view name) const;

private:
    std::string FTypeName;
    std::vector<std::string> FNames;
};

namespace rtl_detail {
constexpr bool HasNoExplicitValues(const char* names) {
    for (; *names; ++names)
        if (*names == '=') return false;
    return true;
}
}  // namespace rtl_detail

// Declares an enumeration (values from 0) together with its value names.
// Values are named and streamed by position, so explicit values are refused.
#define SX_ENUM(Name, ...)                                              \
    static_assert(::rtl_detail::HasNoExplicitValues(#__VA_ARGS__),     \
                  "SX_ENUM values are numbered by position: no explicit values"); \
    enum Name : int { __VA_ARGS__ };                                    \
    inline const TEnumInfo& EnumInfoOf(Name*) {                         \
        static const TEnumInfo info(#Name, #__VA_ARGS__);               \
        return info;                                                    \
    }

template <class E>
const TEnumInfo& EnumTypeInfo() {
    return EnumInfoOf(static_cast<E*>(nullptr));
}

template <class E>
std::string EnumName(E value) {
    return EnumTypeInfo<E>().NameOf(static_cast<int>(value));
}

// A set of values of a small enumeration (at most 64 values).
template <class E>
class TSet {
public:
    using Element = E;
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items) {
        for (E e : items) FBits |= Bit(e);
    }
    static constexpr TSet FromMask(std::uint64_t mask) {
        TSet s;
        s.FBits = mask;
        return s;
    }
    constexpr std::uint64_t Mask() const { return FBits; }
    constexpr bool Contains(E e) const { return (FBits & Bit(e)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr void Include(E e) { FBits |= Bit(e); }
    constexpr void Exclude(E e) { FBits &= ~Bit(e); }
    constexpr TSet operator+(TSet o) const { return FromMask(FBits | o.FBits); }
    constexpr TSet operator-(TSet o) const { return FromMask(FBits & ~o.FBits); }
    constexpr TSet operator*(TSet o) const { return FromMask(FBits & o.FBits); }
    constexpr TSet operator+(E e) const { return FromMask(FBits | Bit(e)); }
    constexpr TSet operator-(E e) const { return FromMask(FBits & ~Bit(e)); }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr std::uint64_t Bit(E e) { return std::uint64_t{1} << static_cast<int>(e); }
    std::uint64_t FBits = 0;
};

template <class T>
struct IsTSet : std::false_type {};
template <class E>
struct IsTSet<TSet<E>> : std::true_type {};

struct TPropInfo {
    std::string Name;
    TTypeKind Kind = tkUnknown;
    TFloatType FloatType = ftDouble;
    const TEnumInfo* EnumType = nullptr;  // enumerations, and the element type of sets
    TClass PropClass = nullptr;           // class properties
    bool IsReference = false;             // class property naming a component it does not own
    const std::type_info* MethodSignature = nullptr;

    std::function<std::int64_t(const TObject*)> GetOrd;
    std::function<void(TObject*, std::int64_t)> SetOrd;
    std::function<double(const TObject*)> GetFloat;
    std::function<void(TObject*, double)> SetFloat;
    std::function<std::string(const TObject*)> GetStr;
    std::function<void(TObject*, const std::string&)> SetStr;
    std::function<std::u16string(const TObject*)> GetWStr;
    std::function<void(TObject*, const std::u16string&)> SetWStr;
    std::function<TObject*(const TObject*)> GetObj;
    std::function<void(TObject*, TObject*)> SetObj;
    std::function<TMethod(const TObject*)> GetMeth;
    std::function<void(TObject*, const TMethod&)> SetMeth;

    bool HasDefault = false;
    std::int64_t OrdDefault = 0;
    double FloatDefault = 0;
    bool StoredFlag = true;
    std::function<bool(const TObject*)> StoredFn;

    bool IsReadOnly() const;
    bool IsOrdinal() const { return Kind == tkInteger || Kind == tkEnumeration || Kind == tkSet || Kind == tkBool; }
};

namespace rtl_detail {
// The class of a getter or setter: a data member, or a member function.
template <class M>
struct MemberOf;
template <class C, class V>
struct MemberOf<V C::*> {
    using Class = C;
};
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using Class = C;
};
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...) noexcept> {
    using Class = C;
};
template <class C, class R>
struct MemberOf<R (C::*)() const> {
    using Class = C;
};
template <class C, class R>
struct MemberOf<R (C::*)() const noexcept> {
    using Class = C;
};

// Copying a declaration from a similar class must not compile: the accessor
// would be called on an object of another class.
// A class, so that the check is made (and reported) before the accessor is used.
template <class T, class M>
struct AccessorCheck {
    static constexpr bool Ok = [] {
        if constexpr (std::is_null_pointer_v<M>) return true;
        else return std::is_base_of_v<typename MemberOf<M>::Class, T>;
    }();
    static_assert(Ok, "property accessor is not a member of the declaring class or of a base of it");
};
template <class T, class G, class S>
constexpr bool AccessorsChecked = AccessorCheck<T, G>::Ok && AccessorCheck<T, S>::Ok;

template <class T, class G>
decltype(auto) Get(G g, const TObject* o) {
    return std::invoke(g, static_cast<const T*>(o));
}

template <class T, class S, class V>
void Set(S s, TObject* o, V&& v) {
    if constexpr (std::is_member_function_pointer_v<S>)
        (static_cast<T*>(o)->*s)(std::forward<V>(v));
    else
        static_cast<T*>(o)->*s = std::forward<V>(v);
}

template <class G>
using GetterValue = std::remove_cvref_t<decltype(std::invoke(std::declval<G>(),
                                                             std::declval<const typename MemberOf<G>::Class*>()))>;

struct NotASet {};

// A default of type U fits a property holding V: Booleans, enumerations and
// sets take exactly their own type, integers any integer, floats any number.
template <class V, class U>
constexpr bool DefaultFits() {
    if constexpr (std::is_same_v<V, bool> || std::is_enum_v<V> || IsTSet<V>::value)
        return std::is_same_v<U, V>;
    else if constexpr (std::is_integral_v<V>)
        return std::is_integral_v<U> && !std::is_same_v<U, bool>;
    else if constexpr (std::is_floating_point_v<V>)
        return std::is_arithmetic_v<U> && !std::is_same_v<U, bool>;
    else
        return false;
}
}  // namespace rtl_detail

// Chained modifiers of the property just added; V is the value type the
// property holds (void for kinds without a declared default).
template <class V>
class TPropBuilderOf {
public:
    explicit TPropBuilderOf(TPropInfo& p) : FProp(p) {}
    // Value left out of streams; ordinals without one are always written, floats
    // default to 0, strings to "".
    template <class U>
    TPropBuilderOf& Default(U value) {
        static_assert(!std::is_void_v<V>, "this kind of property has no declared default");
        static_assert(rtl_detail::DefaultFits<V, U>(), "the default is not of the property's own value type");
        FProp.HasDefault = true;
        if constexpr (IsTSet<V>::value)
            FProp.OrdDefault = static_cast<std::int64_t>(value.Mask());
        else if constexpr (std::is_floating_point_v<V>)
            // A Single property holds the narrowed value, so compare with that.
            FProp.FloatDefault = static_cast<double>(static_cast<V>(value));
        else
            FProp.OrdDefault = static_cast<std::int64_t>(value);
        return *this;
    }
    // A set written as a braced list: .Default({a, b}) or .Default({}).
    TPropBuilderOf& Default(const std::conditional_t<IsTSet<V>::value, V, rtl_detail::NotASet>& value)
        requires IsTSet<V>::value
    {
        return Default<V>(value);
    }
    TPropBuilderOf& NoDefault() {
        FProp.HasDefault = false;
        return *this;
    }
    TPropBuilderOf& Stored(bool stored) {
        FProp.StoredFlag = stored;
        FProp.StoredFn = nullptr;
        return *this;
    }
    template <class C>
    TPropBuilderOf& Stored(bool (C::*fn)() const) {
        FProp.StoredFlag = true;
        FProp.StoredFn = [fn](const TObject* o) { return (static_cast<const C*>(o)->*fn)(); };
        return *this;
    }

private:
    TPropInfo& FProp;
};

// One class's published properties: its parent's first, then its own, in
// declaration order. Classes declare theirs through TPropertyListOf (object.h).
class TPropertyList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    const TPropInfo& operator[](int i) const { return *FItems[static_cast<size_t>(i)]; }
    // ASCII case ignored; nullptr when absent.
    const TPropInfo* Find(std::string_view name) const;
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    friend struct TClassInfo;
    template <class T>
    friend class TPropertyListOf;
    void CopyFrom(const TPropertyList& other);

    // Adds a property; a name the parent already published is replaced in place,
    // so a class can republish with another default.
    TPropInfo& Add(const char* name, TTypeKind kind);
    // Once the table is complete: Find looks names up by their hash instead
    // of comparing them one by one (streams look up every property they read).
    void BuildIndex();

    struct TNameHash {
        std::size_t operator()(std::string_view name) const;
    };
    struct TNameEqual {
        bool operator()(std::string_view a, std::string_view b) const {
            // Streams mostly spell a name as it was declared.
            return a.size() == b.size() && (a == b || SameText(a, b));
        }
    };

    std::vector<std::unique_ptr<TPropInfo>> FItems;
    // Keys view the names of FItems, which stay where they are.
    std::unordered_map<std::string_view, const TPropInfo*, TNameHash, TNameEqual> FIndex;
};

template <class T>
template <class G, class S>
auto TPropertyListOf<T>::Integer(const char* name, G get, S set) {
    return OrdinalProp<G, S>(name, get, set, tkInteger);
}

template <class T>
template <class G, class S>
auto TPropertyListOf<T>::Bool(const char* name, G get, S set) {
    static_assert(rtl_detail::AccessorsChecked<T, G, S>);
    TPropInfo& p = FList.Add(name, tkBool);
    p.GetOrd = [get](const TObject* o) { return static_cast<std::int64_t>(rtl_detail::Get<T>(get, o) ? 1 : 0); };
    if constexpr (!std::is_null_pointer_v<S>)
        p.SetOrd = [set](TObject* o, std::int64_t v) { rtl_detail::Set<T>(set, o, v != 0); };
    return TPropBuilderOf<bool>(p);
}

template <class T>
template <class G, class S>
auto TPropertyListOf<T>::Enum(const char* name, G get, S set) {
    return OrdinalProp<G, S>(name, get, set, tkEnumeration);
}

template <class T>
template <class G, class S>
auto TPropertyListOf<T>::OrdinalProp(const char* name, G get, S set, TTypeKind kind) {
    static_assert(rtl_detail::AccessorsChecked<T, G, S>);
    using V = rtl_detail::GetterValue<G>;
    TPropInfo& p = FList.Add(name, kind);
    if constexpr (std::is_enum_v<V>) p.EnumType = &EnumTypeInfo<V>();
    p.GetOrd = [get](const TObject* o) { return static_cast<std::int64_t>(rtl_detail::Get<T>(get, o)); };
    if constexpr (!std::is_null_pointer_v<S>)
        p.SetOrd = [set](TObject* o, std::int64_t v) { rtl_detail::Set<T>(set, o, static_cast<V>(v)); };
    return TPropBuilderOf<V>(p);
}

template <class T>
template <class G, class S>
auto TPropertyListOf<T>::Set(const char* name, G get, S set) {
    static_assert(rtl_detail::AccessorsChecked<T, G, S>);
    using SetT = rtl_detail::GetterValue<G>;
    TPropInfo& p = FList.Add(name, tkSet);
    p.EnumType = &EnumTypeInfo<typename SetT::Element>();
    p.GetOrd = [get](const TObject* o) { return static_cast<std::int64_t>(rtl_detail::Get<T>(get, o).Mask()); };
    if constexpr (!std::is_null_pointer_v<S>)
        p.SetOrd = [set](TObject* o, std::int64_t v) {
            rtl_detail::Set<T>(set, o, SetT::FromMask(static_cast<std::uint64_t>(v)));
        };
    return TPropBuilderOf<SetT>(p);
}

template <class T>
template <class G, class S>
auto TPropertyListOf<T>::Float(const char* name, G get, S set) {
    static_assert(rtl_detail::AccessorsChecked<T, G, S>);
    using V = rtl_detail::GetterValue<G>;
    TPropInfo& p = FList.Add(name, tkFloat);
    p.FloatType = std::is_same_v<V, float> ? ftSingle : ftDouble;
    p.GetFloat = [get](const TObject* o) { return static_cast<double>(rtl_detail::Get<T>(get, o)); };
    if constexpr (!std::is_null_pointer_v<S>)
        p.SetFloat = [set](TObject* o, double v) {
            if constexpr (std::is_same_v<V, float>)
                rtl_detail::Set<T>(set, o, DoubleToSingle(v));
            else
                rtl_detail::Set<T>(set, o, static_cast<V>(v));
        };
    return TPropBuilderOf<V>(p);
}

template <class T>
template <class G, class S>
auto TPropertyListOf<T>::String(const char* name, G get, S set) {
    return TextProp<std::string, G, S>(name, get, set, tkString, &TPropInfo::GetStr, &TPropInfo::SetStr);
}

template <class T>
template <class G, class S>
auto TPropertyListOf<T>::WideString(const char* name, G get, S set) {
    return TextProp<std::u16string, G, S>(name, get, set, tkWString, &TPropInfo::GetWStr, &TPropInfo::SetWStr);
}

template <class T>
template <class Str, class G, class S, class Getter, class Setter>
auto TPropertyListOf<T>::TextProp(const char* name, G get, S set, TTypeKind kind, Getter TPropInfo::*getField,
                                  Setter TPropInfo::*setField) {
    static_assert(rtl_detail::AccessorsChecked<T, G, S>);
    TPropInfo& p = FList.Add(name, kind);
    p.*getField = [get](const TObject* o) { return Str(rtl_detail::Get<T>(get, o)); };
    if constexpr (!std::is_null_pointer_v<S>)
        p.*setField = [set](TObject* o, const Str& v) { rtl_detail::Set<T>(set, o, v); };
    return TPropBuilderOf<void>(p);
}

template <class T>
template <class G, class S>
auto TPropertyListOf<T>::Object(const char* name, G get, S set) {
    return ClassProp<G, S>(name, get, set, false);
}

template <class T>
template <class G, class S>
auto TPropertyListOf<T>::Component(const char* name, G get, S set) {
    return ClassProp<G, S>(name, get, set, true);
}

template <class T>
template <class G, class S>
auto TPropertyListOf<T>::Event(const char* name, G get, S set) {
    static_assert(rtl_detail::AccessorsChecked<T, G, S>);
    using Ev = rtl_detail::GetterValue<G>;
    TPropInfo& p = FList.Add(name, tkMethod);
    p.MethodSignature = &Ev::Signature();
    p.GetMeth = [get](const TObject* o) { return rtl_detail::Get<T>(get, o).AsMethod(); };
    if constexpr (std::is_null_pointer_v<S> && std::is_member_object_pointer_v<G>)
        p.SetMeth = [get](TObject* o, const TMethod& m) { rtl_detail::Set<T>(get, o, Ev::FromMethod(m)); };
    else if constexpr (!std::is_null_pointer_v<S>)
        p.SetMeth = [set](TObject* o, const TMethod& m) { rtl_detail::Set<T>(set, o, Ev::FromMethod(m)); };
    return TPropBuilderOf<void>(p);
}

template <class T>
template <class G, class S>
auto TPropertyListOf<T>::ClassProp(const char* name, G get, S set, bool reference) {
    static_assert(rtl_detail::AccessorsChecked<T, G, S>);
    using Ptr = rtl_detail::GetterValue<G>;
    using U = std::remove_pointer_t<Ptr>;
    TPropInfo& p = FList.Add(name, tkClass);
    p.PropClass = U::StaticClass();
    p.IsReference = reference;
    p.GetObj = [get](const TObject* o) -> TObject* { return rtl_detail::Get<T>(get, o); };
    if constexpr (!std::is_null_pointer_v<S>)
        p.SetObj = [set](TObject* o, TObject* v) {
            U* typed = dynamic_cast<U*>(v);
            if (v && !typed) throw EPropertyError(rtlmsg::InvalidPropertyValue);
            rtl_detail::Set<T>(set, o, typed);
        };
    return TPropBuilderOf<void>(p);
}

struct TMethodEntry {
    std::string Name;
    TMethodCode Code;
    const std::type_info* Signature;
};

class TMethodList {
public:
    template <auto MFP>
    void Add(const char* name) {
        AddEntry({name, MethodCode<MFP>(), &MethodSignature<MFP>()});
    }
    const TMethodEntry* Find(std::string_view name) const;
    const TMethodEntry* FindByCode(TMethodCode code) const;
    int Count() const { return static_cast<int>(FItems.size()); }

private:
    friend struct TClassInfo;
    void AddEntry(TMethodEntry e);
    std::vector<TMethodEntry> FItems;
};

// The published method of `obj`'s class named `name`, bound to `obj`; empty when absent.
TMethod MethodAddress(TObject* obj, std::string_view name);
// The published name of a method code of `obj`'s class; "" when absent.
std::string MethodName(const TObject* obj, TMethodCode code);

const TPropInfo* GetPropInfo(TClass cls, std::string_view name);
const TPropInfo* GetPropInfo(const TObject* obj, std::string_view name);
// EPropertyError "Unknown property" when absent.
const TPropInfo& FindPropInfo(const TObject* obj, std::string_view name);

std::int64_t GetOrdProp(const TObject* obj, const TPropInfo& p);
void SetOrdProp(TObject* obj, const TPropInfo& p, std::int64_t value);
double GetFloatProp(const TObject* obj, const TPropInfo& p);
void SetFloatProp(TObject* obj, const TPropInfo& p, double value);
// String properties of either width, as UTF-8.
std::string GetStrProp(const TObject* obj, const TPropInfo& p);
void SetStrProp(TObject* obj, const TPropInfo& p, const std::string& value);
std::u16string GetWideStrProp(const TObject* obj, const TPropInfo& p);
void SetWideStrProp(TObject* obj, const TPropInfo& p, const std::u16string& value);
TObject* GetObjectProp(const TObject* obj, const TPropInfo& p);
void SetObjectProp(TObject* obj, const TPropInfo& p, TObject* value);
TMethod GetMethodProp(const TObject* obj, const TPropInfo& p);
// EPropertyError "Invalid value for property" for a method of another signature.
void SetMethodProp(TObject* obj, const TPropInfo& p, const TMethod& value);

std::string GetEnumProp(const TObject* obj, const TPropInfo& p);
void SetEnumProp(TObject* obj, const TPropInfo& p, std::string_view valueName);
// "[a,b]" with brackets, or "a,b" without.
std::string SetToString(const TPropInfo& p, std::int64_t mask, bool brackets = true);
std::int64_t StringToSet(const TPropInfo& p, std::string_view text);

// The property's stored rule (flag or function).
bool IsStoredProp(const TObject* obj, const TPropInfo& p);
// The value equals the declared default (ordinals with a default, floats, strings,
// methods and references when empty).
bool IsDefaultPropValue(const TObject* obj, const TPropInfo& p);

// Follows a dotted path ("Fill.Gradient.Style") through published sub-objects.
// Returns false when a segment is unknown or a sub-object is nil.
bool ResolvePropPath(TObject* root, std::string_view path, TObject*& instance, const TPropInfo*& prop);

// Any property by dotted path as a Variant (enumerations as their names, sets
// as "[a,b]", Booleans as Boolean). EPropertyError for an unknown path.
Variant GetPropValue(TObject* obj, std::string_view path);
void SetPropValue(TObject* obj, std::string_view path, const Variant& value);
