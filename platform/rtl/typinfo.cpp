/*
 * Runtime type information for properties and methods: enum name tables, per-class property and
 * method lists found by case-insensitive name, and typed accessors that call the getter and setter
 * functions stored in each TPropInfo. The typed Get/Set functions check the property kind first,
 * raising the invalid-value error. They then check for a setter, raising the read-only error.
 * SetToString and StringToSet map sets to 64-bit masks in which bit i is enum value i.
 * GetPropValue and SetPropValue resolve a dotted path to the object that holds the last property
 * and dispatch on its kind through a Variant.
 */
#include "platform/rtl/typinfo.h"

#include "platform/rtl/persistent.h"
#include "platform/rtl/utf.h"

// Names are split at commas and trimmed, so "a, b,c" gives a, b and c. An empty string gives no
// names, a trailing comma adds no empty name, and "a,,b" does add one.
TEnumInfo::TEnumInfo(const char* typeName, const char* commaSeparatedNames) : FTypeName(typeName) {
    std::string_view all(commaSeparatedNames);
    while (!all.empty()) {
        auto comma = all.find(',');
        FNames.push_back(Trim(all.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        all.remove_prefix(comma + 1);
    }
}

const std::string& TEnumInfo::NameOf(int value) const {
    // A value out of range yields a reference to this empty string, which stays valid for the life
    // of the program.
    static const std::string none;
    if (value < 0 || value >= Count()) return none;
    return FNames[static_cast<size_t>(value)];
}

int TEnumInfo::ValueOf(std::string_view name) const {
    for (size_t i = 0; i < FNames.size(); ++i)
        if (SameText(FNames[i], name)) return static_cast<int>(i);
    return -1;
}

bool TPropInfo::IsReadOnly() const {
    switch (Kind) {
        case tkInteger:
        case tkEnumeration:
        case tkSet:
        case tkBool:
            // All ordinal kinds go through SetOrd, and any kind not listed counts as read-only.
            return !SetOrd;
        case tkFloat:
            return !SetFloat;
        case tkString:
            return !SetStr;
        case tkWString:
            return !SetWStr;
        case tkClass:
            return !SetObj;
        case tkMethod:
            return !SetMeth;
        default:
            return true;
    }
}

const TPropInfo* TPropertyList::Find(std::string_view name) const {
    // Once BuildIndex has filled the index, lookups use it alone, so a property added afterwards
    // is found only after BuildIndex runs again.
    if (!FIndex.empty()) {
        const auto found = FIndex.find(name);
        return found == FIndex.end() ? nullptr : found->second;
    }
    for (const auto& p : FItems)
        if (SameText(p->Name, name)) return p.get();
    return nullptr;
}

std::size_t TPropertyList::TNameHash::operator()(std::string_view name) const {
    // FNV-1a over the name with ASCII letters folded to upper case, as SameText compares.
    std::size_t hash = 14695981039346656037ull;
    for (const char c : name) {
        // Only 'a'..'z' are shifted by 32, so "Width" and "WIDTH" hash alike; every other byte
        // hashes unchanged.
        hash ^= static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        hash *= 1099511628211ull;
    }
    return hash;
}

void TPropertyList::BuildIndex() {
    FIndex.clear();
    FIndex.reserve(FItems.size());
    // If two names collide, emplace keeps the first entry.
    for (const auto& p : FItems) FIndex.emplace(p->Name, p.get());
}

// A property of the same name, in any case, is replaced where it stands, keeping its position. The
// caller then fills in the returned entry.
TPropInfo& TPropertyList::Add(const char* name, TTypeKind kind) {
    auto fresh = std::make_unique<TPropInfo>();
    fresh->Name = name;
    fresh->Kind = kind;
    for (auto& p : FItems) {
        if (SameText(p->Name, name)) {
            p = std::move(fresh);
            return *p;
        }
    }
    FItems.push_back(std::move(fresh));
    return *FItems.back();
}

void TPropertyList::CopyFrom(const TPropertyList& other) {
    // Appends deep copies without checking names and does not touch the index.
    for (const auto& p : other.FItems) FItems.push_back(std::make_unique<TPropInfo>(*p));
}

const TMethodEntry* TMethodList::Find(std::string_view name) const {
    for (const auto& m : FItems)
        if (SameText(m.Name, name)) return &m;
    return nullptr;
}

// Reverse lookup by code; the first entry with that code wins.
const TMethodEntry* TMethodList::FindByCode(TMethodCode code) const {
    for (const auto& m : FItems)
        if (m.Code == code) return &m;
    return nullptr;
}

void TMethodList::AddEntry(TMethodEntry e) {
    for (auto& m : FItems) {
        // Adding a name again replaces the entry where it stands.
        if (SameText(m.Name, e.Name)) {
            m = std::move(e);
            return;
        }
    }
    FItems.push_back(std::move(e));
}

// Binds the named method of obj's class to obj; a null obj or an unknown name gives an empty
// TMethod.
TMethod MethodAddress(TObject* obj, std::string_view name) {
    if (!obj) return {};
    const TMethodEntry* e = obj->ClassType()->Methods().Find(name);
    if (!e) return {};
    return {e->Code, obj, e->Signature};
}

std::string MethodName(const TObject* obj, TMethodCode code) {
    // A null obj or a null code gives an empty name.
    if (!obj || !code) return {};
    const TMethodEntry* e = obj->ClassType()->Methods().FindByCode(code);
    return e ? e->Name : std::string();
}

const TPropInfo* GetPropInfo(TClass cls, std::string_view name) { return cls ? cls->Properties().Find(name) : nullptr; }

const TPropInfo* GetPropInfo(const TObject* obj, std::string_view name) {
    return obj ? GetPropInfo(obj->ClassType(), name) : nullptr;
}

const TPropInfo& FindPropInfo(const TObject* obj, std::string_view name) {
    const TPropInfo* p = GetPropInfo(obj, name);
    if (!p) throw EPropertyError(FormatMsg(rtlmsg::UnknownProperty, {name}));
    return *p;
}

namespace {
[[noreturn]] void InvalidValue() { throw EPropertyError(rtlmsg::InvalidPropertyValue); }
[[noreturn]] void ReadOnly() { throw EPropertyError(rtlmsg::PropertyReadOnly); }
}  // namespace

std::int64_t GetOrdProp(const TObject* obj, const TPropInfo& p) {
    // Only the presence of the getter is checked, so any kind that has GetOrd reads as an ordinal.
    if (!p.GetOrd) InvalidValue();
    return p.GetOrd(obj);
}

void SetOrdProp(TObject* obj, const TPropInfo& p, std::int64_t value) {
    // The kind is checked before the setter, so a wrong kind reports an invalid value even when no
    // setter exists.
    if (!p.IsOrdinal()) InvalidValue();
    if (!p.SetOrd) ReadOnly();
    p.SetOrd(obj, value);
}

double GetFloatProp(const TObject* obj, const TPropInfo& p) {
    if (!p.GetFloat) InvalidValue();
    return p.GetFloat(obj);
}

void SetFloatProp(TObject* obj, const TPropInfo& p, double value) {
    if (p.Kind != tkFloat) InvalidValue();
    if (!p.SetFloat) ReadOnly();
    p.SetFloat(obj, value);
}

std::string GetStrProp(const TObject* obj, const TPropInfo& p) {
    if (p.Kind == tkString) return p.GetStr(obj);
    // A wide property is converted to UTF-8, so either string kind can be read as a std::string.
    if (p.Kind == tkWString) return UTF16ToUTF8(p.GetWStr(obj));
    InvalidValue();
}

void SetStrProp(TObject* obj, const TPropInfo& p, const std::string& value) {
    if (p.Kind == tkString) {
        if (!p.SetStr) ReadOnly();
        p.SetStr(obj, value);
    } else if (p.Kind == tkWString) {
        if (!p.SetWStr) ReadOnly();
        p.SetWStr(obj, UTF8ToUTF16(value));
    } else {
        InvalidValue();
    }
}

std::u16string GetWideStrProp(const TObject* obj, const TPropInfo& p) {
    if (p.Kind == tkWString) return p.GetWStr(obj);
    if (p.Kind == tkString) return UTF8ToUTF16(p.GetStr(obj));
    InvalidValue();
}

void SetWideStrProp(TObject* obj, const TPropInfo& p, const std::u16string& value) {
    if (p.Kind == tkWString) {
        if (!p.SetWStr) ReadOnly();
        p.SetWStr(obj, value);
    } else if (p.Kind == tkString) {
        if (!p.SetStr) ReadOnly();
        p.SetStr(obj, UTF16ToUTF8(value));
    } else {
        InvalidValue();
    }
}

TObject* GetObjectProp(const TObject* obj, const TPropInfo& p) {
    if (p.Kind != tkClass) InvalidValue();
    return p.GetObj(obj);
}

void SetObjectProp(TObject* obj, const TPropInfo& p, TObject* value) {
    if (p.Kind != tkClass) InvalidValue();
    if (!p.SetObj) ReadOnly();
    p.SetObj(obj, value);
}

TMethod GetMethodProp(const TObject* obj, const TPropInfo& p) {
    if (p.Kind != tkMethod) InvalidValue();
    return p.GetMeth(obj);
}

void SetMethodProp(TObject* obj, const TPropInfo& p, const TMethod& value) {
    if (p.Kind != tkMethod) InvalidValue();
    if (!p.SetMeth) ReadOnly();
    // A null code clears the handler without a check; otherwise the signature must be present and
    // compare equal to the property's.
    if (value.Code && (!value.Signature || *value.Signature != *p.MethodSignature)) InvalidValue();
    p.SetMeth(obj, value);
}

std::string GetEnumProp(const TObject* obj, const TPropInfo& p) {
    if (p.Kind == tkBool) return BoolToStr(GetOrdProp(obj, p) != 0);
    if (p.Kind != tkEnumeration) InvalidValue();
    // An ordinal outside the enum's names yields an empty string through NameOf.
    return p.EnumType->NameOf(static_cast<int>(GetOrdProp(obj, p)));
}

void SetEnumProp(TObject* obj, const TPropInfo& p, std::string_view valueName) {
    if (p.Kind == tkBool) {
        // Booleans accept only True or False, in any case.
        if (SameText(valueName, "True")) return SetOrdProp(obj, p, 1);
        if (SameText(valueName, "False")) return SetOrdProp(obj, p, 0);
        InvalidValue();
    }
    if (p.Kind != tkEnumeration) InvalidValue();
    int v = p.EnumType->ValueOf(valueName);
    if (v < 0) InvalidValue();
    SetOrdProp(obj, p, v);
}

// Bit i of mask stands for value i, so with names a, b and c a mask of 5 gives "[a,c]". No value
// beyond 63 is shown.
std::string SetToString(const TPropInfo& p, std::int64_t mask, bool brackets) {
    std::string out;
    for (int i = 0; i < p.EnumType->Count() && i < 64; ++i) {
        if (mask & (std::int64_t{1} << i)) {
            if (!out.empty()) out += ',';
            out += p.EnumType->NameOf(i);
        }
    }
    return brackets ? "[" + out + "]" : out;
}

std::int64_t StringToSet(const TPropInfo& p, std::string_view text) {
    // Leading and trailing spaces and brackets are stripped, then the names are split at commas
    // and trimmed. Empty names are skipped, so "[]" gives 0 and "[a,,c]" gives 5.
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '[')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == ']')) t.remove_suffix(1);
    std::int64_t mask = 0;
    while (!t.empty()) {
        auto comma = t.find(',');
        std::string name = Trim(t.substr(0, comma));
        if (!name.empty()) {
            int v = p.EnumType->ValueOf(name);
            // An unknown name, or one whose bit would not fit in 64 bits, is an invalid value.
            if (v < 0 || v >= 64) InvalidValue();
            mask |= std::int64_t{1} << v;
        }
        if (comma == std::string_view::npos) break;
        t.remove_prefix(comma + 1);
    }
    return mask;
}

bool IsStoredProp(const TObject* obj, const TPropInfo& p) {
    // A stored function, when present, overrides the flag.
    if (p.StoredFn) return p.StoredFn(obj);
    return p.StoredFlag;
}

bool IsDefaultPropValue(const TObject* obj, const TPropInfo& p) {
    // Ordinals count as default only when HasDefault is set and the values match, and a float
    // without a default is default at 0.0. Strings are default when empty and methods when null;
    // object properties are default only when they are references and null.
    switch (p.Kind) {
        case tkInteger:
        case tkEnumeration:
        case tkSet:
        case tkBool:
            return p.HasDefault && GetOrdProp(obj, p) == p.OrdDefault;
        case tkFloat:
            return GetFloatProp(obj, p) == (p.HasDefault ? p.FloatDefault : 0.0);
        case tkString:
            return p.GetStr(obj).empty();
        case tkWString:
            return p.GetWStr(obj).empty();
        case tkMethod:
            return !p.GetMeth(obj);
        case tkClass:
            return p.IsReference && !p.GetObj(obj);
        default:
            return false;
    }
}

// Walks a dotted path: for "Font.Size" it finds Font on root, which must be an object property,
// reads that object and looks up Size there; on success, instance is that object. A null object
// along the way ends the loop with false.
bool ResolvePropPath(TObject* root, std::string_view path, TObject*& instance, const TPropInfo*& prop) {
    instance = root;
    prop = nullptr;
    while (instance) {
        auto dot = path.find('.');
        const TPropInfo* p = GetPropInfo(instance, path.substr(0, dot));
        if (!p) return false;
        if (dot == std::string_view::npos) {
            prop = p;
            return true;
        }
        if (p->Kind != tkClass) return false;
        instance = p->GetObj(instance);
        path.remove_prefix(dot + 1);
    }
    return false;
}

namespace {
const TPropInfo& ResolveOrRaise(TObject* obj, std::string_view path, TObject*& instance) {
    const TPropInfo* prop;
    if (!ResolvePropPath(obj, path, instance, prop)) throw EPropertyError(FormatMsg(rtlmsg::UnknownProperty, {path}));
    return *prop;
}
}  // namespace

Variant GetPropValue(TObject* obj, std::string_view path) {
    TObject* inst;
    // inst is the object that owns the final property of the path.
    const TPropInfo& p = ResolveOrRaise(obj, path, inst);
    switch (p.Kind) {
        case tkInteger:
            return Variant(GetOrdProp(inst, p));
        case tkBool:
            return Variant(GetOrdProp(inst, p) != 0);
        case tkEnumeration:
            // Enumerations come back as their names and sets as strings of names, not as numbers.
            return Variant(GetEnumProp(inst, p));
        case tkSet:
            return Variant(SetToString(p, GetOrdProp(inst, p)));
        case tkFloat:
            return Variant(GetFloatProp(inst, p));
        case tkString:
            return Variant(p.GetStr(inst));
        case tkWString:
            return Variant(p.GetWStr(inst));
        case tkClass:
            return Variant::FromObject(p.GetObj(inst));
        case tkMethod:
            return Variant::FromMethod(p.GetMeth(inst));
        default:
            InvalidValue();
    }
}

void SetPropValue(TObject* obj, std::string_view path, const Variant& value) {
    TObject* inst;
    const TPropInfo& p = ResolveOrRaise(obj, path, inst);
    switch (p.Kind) {
        case tkInteger:
            return SetOrdProp(inst, p, value.AsInteger());
        case tkBool:
            return SetOrdProp(inst, p, value.AsBoolean() ? 1 : 0);
        case tkEnumeration:
            // A string value is taken as a name, and anything else as the ordinal.
            if (value.IsString()) return SetEnumProp(inst, p, value.AsString());
            return SetOrdProp(inst, p, value.AsInteger());
        case tkSet:
            if (value.IsString()) return SetOrdProp(inst, p, StringToSet(p, value.AsString()));
            return SetOrdProp(inst, p, value.AsInteger());
        case tkFloat:
            return SetFloatProp(inst, p, value.AsFloat());
        case tkString:
        case tkWString:
            // Both string kinds take the wide path, and SetWideStrProp converts to UTF-8 for
            // tkString.
            return SetWideStrProp(inst, p, value.AsWideString());
        case tkClass:
            return SetObjectProp(inst, p, value.AsObject());
        case tkMethod:
            return SetMethodProp(inst, p, value.AsMethod());
        default:
            InvalidValue();
    }
}
