/*
 * Implements the conversions of Variant. Each As method switches on the active alternative and
 * converts scalars and text with the sysutils helpers. A kind with no conversion raises
 * EVariantError through CastError, naming both types. Object and method payloads are read through
 * weak handles, and a referent that no longer exists is refused. Equality compares payloads of the
 * same kind directly, numbers of different kinds as doubles, and the two text kinds as UTF-16.
 */
#include "platform/rtl/variant.h"

#include <cmath>

#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"

namespace {
// Being noreturn lets each switch default below end without a return value.
[[noreturn]] void CastError(TVarType from, TVarType to) {
    throw EVariantError(std::string("Could not convert variant of type (") + VarTypeName(from) + ") into type (" +
                        VarTypeName(to) + ")");
}
}  // namespace

// These names appear in CastError messages; Integer reports "Int64" and Float reports "Double".
const char* VarTypeName(TVarType t) {
    switch (t) {
        case TVarType::Empty: return "Empty";
        case TVarType::Boolean: return "Boolean";
        case TVarType::Integer: return "Int64";
        case TVarType::Float: return "Double";
        case TVarType::String: return "String";
        case TVarType::WideString: return "WideString";
        case TVarType::Object: return "Object";
        case TVarType::Method: return "Method";
    }
    return "Unknown";
}

// A null object yields an Empty variant, so AsObject on it answers nullptr rather than raising.
Variant Variant::FromObject(TObject* obj) {
    Variant v;
    if (obj) v.FValue = ObjectRef{TWeakRef<TObject>(obj)};
    return v;
}

Variant Variant::FromMethod(const TMethod& m) {
    Variant v;
    // The method is always stored. The weak handle on its Data lets AsMethod detect a target that
    // was freed after this call.
    v.FValue = MethodRef{m, TWeakRef<TObject>(m.Data)};
    return v;
}

bool Variant::AsBoolean() const {
    switch (VarType()) {
        case TVarType::Empty: return false;
        case TVarType::Boolean: return std::get<bool>(FValue);
        case TVarType::Integer: return std::get<std::int64_t>(FValue) != 0;
        case TVarType::Float: return std::get<double>(FValue) != 0;
        case TVarType::String:
        case TVarType::WideString: return StrToBool(AsString());
        default: CastError(VarType(), TVarType::Boolean);
    }
}

std::int64_t Variant::AsInteger() const {
    switch (VarType()) {
        case TVarType::Empty: return 0;
        // true converts to -1 (all bits set), not 1; AsFloat below does the same.
        case TVarType::Boolean: return std::get<bool>(FValue) ? -1 : 0;
        case TVarType::Integer: return std::get<std::int64_t>(FValue);
        case TVarType::Float: return Round(std::get<double>(FValue));
        case TVarType::String:
        case TVarType::WideString: {
            std::string s = AsString();
            std::int64_t i;
            // Integer parsing is tried first, so a text such as "9007199254740993" keeps its exact
            // value instead of passing through a double. Only text that is not an integer, such as
            // "2.5", goes through StrToFloat and Round.
            if (TryStrToInt(s, i)) return i;
            return Round(StrToFloat(s));
        }
        default: CastError(VarType(), TVarType::Integer);
    }
}

double Variant::AsFloat() const {
    switch (VarType()) {
        case TVarType::Empty: return 0;
        case TVarType::Boolean: return std::get<bool>(FValue) ? -1 : 0;
        case TVarType::Integer: return static_cast<double>(std::get<std::int64_t>(FValue));
        case TVarType::Float: return std::get<double>(FValue);
        case TVarType::String:
        case TVarType::WideString: return StrToFloat(AsString());
        default: CastError(VarType(), TVarType::Float);
    }
}

std::string Variant::AsString() const {
    switch (VarType()) {
        case TVarType::Empty: return {};
        case TVarType::Boolean: return BoolToStr(std::get<bool>(FValue));
        case TVarType::Integer: return IntToStr(std::get<std::int64_t>(FValue));
        case TVarType::Float: return FloatToStr(std::get<double>(FValue));
        case TVarType::String: return std::get<std::string>(FValue);
        // Stored UTF-16 is converted, so a lone surrogate comes out as U+FFFD.
        case TVarType::WideString: return UTF16ToUTF8(std::get<std::u16string>(FValue));
        default: CastError(VarType(), TVarType::String);
    }
}

std::u16string Variant::AsWideString() const {
    // A WideString is returned without a UTF-8 round trip. Every other kind goes through AsString,
    // so Empty gives an empty string and an Object fails with String named as the target type.
    if (VarType() == TVarType::WideString) return std::get<std::u16string>(FValue);
    return UTF8ToUTF16(AsString());
}

TObject* Variant::AsObject() const {
    // Empty is checked before the kind, so it answers nullptr instead of a cast error.
    if (IsEmpty()) return nullptr;
    if (VarType() != TVarType::Object) CastError(VarType(), TVarType::Object);
    TObject* obj = std::get<ObjectRef>(FValue).Ref.Get();
    // A weak handle whose object was freed yields no object, and that reads as an error, never as
    // a stale address.
    if (!obj) throw EVariantError(rtlmsg::InvalidObjectReference);
    return obj;
}

TMethod Variant::AsMethod() const {
    if (IsEmpty()) return {};
    if (VarType() != TVarType::Method) CastError(VarType(), TVarType::Method);
    const MethodRef& m = std::get<MethodRef>(FValue);
    // Only a method with a Data target can be stale; one whose Data is null is returned as it
    // stands.
    if (m.Method.Data && !m.Data.Get()) throw EVariantError(rtlmsg::InvalidObjectReference);
    return m.Method;
}

// Same kinds compare their payloads; ObjectRef compares the weak handles and MethodRef compares
// only the TMethod. Mixed kinds: Integer 1 equals Float 1.0, and "a" equals u"a". Boolean true
// does not equal Integer -1, because Boolean counts neither as numeric nor as text.
bool Variant::operator==(const Variant& o) const {
    if (VarType() == o.VarType()) return FValue == o.FValue;
    if (IsNumeric() && o.IsNumeric()) return AsFloat() == o.AsFloat();
    if (IsString() && o.IsString()) return AsWideString() == o.AsWideString();
    return false;
}
