// A value of one of a few kinds, as the platform's Variant. Object and method
// references are typed payloads held through weak handles: a reference to an
// object that has been freed reads as an error, never as a stale address.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/rtl/events.h"
#include "platform/rtl/object.h"

enum class TVarType { Empty, Boolean, Integer, Float, String, WideString, Object, Method };

class Variant {
public:
    Variant() = default;
    Variant(bool v) : FValue(v) {}
    Variant(int v) : FValue(static_cast<std::int64_t>(v)) {}
    Variant(std::int64_t v) : FValue(v) {}
    Variant(double v) : FValue(v) {}
    Variant(float v) : FValue(static_cast<double>(v)) {}
    Variant(const char* v) : FValue(std::string(v)) {}
    Variant(std::string v) : FValue(std::move(v)) {}
    Variant(std::u16string v) : FValue(std::move(v)) {}
    Variant(const char16_t* v) : FValue(std::u16string(v)) {}

    static Variant FromObject(TObject* obj);
    static Variant FromMethod(const TMethod& m);

    TVarType VarType() const { return static_cast<TVarType>(FValue.index()); }
    bool IsEmpty() const { return VarType() == TVarType::Empty; }
    bool IsString() const { return VarType() == TVarType::String || VarType() == TVarType::WideString; }
    bool IsNumeric() const { return VarType() == TVarType::Integer || VarType() == TVarType::Float; }

    // Conversions as the platform makes them; EVariantError when no conversion
    // exists, EConvertError when a text does not hold the asked value.
    bool AsBoolean() const;
    std::int64_t AsInteger() const;
    double AsFloat() const;
    std::string AsString() const;        // UTF-8; "" for Empty
    std::u16string AsWideString() const;
    // The referenced object; nullptr for Empty; EVariantError for other kinds or
    // an object that no longer exists.
    TObject* AsObject() const;
    TMethod AsMethod() const;

    bool operator==(const Variant& o) const;

private:
    struct ObjectRef {
        TWeakRef<TObject> Ref;
        bool operator==(const ObjectRef& o) const { return Ref == o.Ref; }
    };
    struct MethodRef {
        TMethod Method;
        TWeakRef<TObject> Data;
        bool operator==(const MethodRef& o) const { return Method == o.Method; }
    };
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::u16string, ObjectRef, MethodRef> FValue;
};

const char* VarTypeName(TVarType t);
