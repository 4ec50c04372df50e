/*
 * Carries a field's reads and writes to its data set, which holds the current record. The readers
 * turn whatever kind is stored into the kind asked for, while SetAsString converts a text to the
 * field's declared type. Text and SetText pass between the UTF-16 of editors and the UTF-8 of the
 * record.
 */
#include "platform/db/field.h"

#include "platform/db/dataset.h"
#include "platform/rtl/utf.h"

namespace {
const char* const BlobText = "(BLOB)";
}

// The words are tried in this order and the first match wins: "TEXTBLOB" holds "TEXT" before
// "BLOB" and gives ftString.
TFieldType FieldTypeOfDeclared(const std::string& DeclaredType) {
    const std::string type = UpperCase(DeclaredType);
    auto has = [&](const char* word) { return type.find(word) != std::string::npos; };
    if (has("INT")) return ftInteger;
    if (has("CHAR") || has("CLOB") || has("TEXT")) return ftString;
    if (has("BLOB")) return ftBlob;
    if (has("REAL") || has("FLOA") || has("DOUB")) return ftFloat;
    return ftString;
}

TField::TField(TDataSet& ADataSet, std::string AFieldName, TFieldType ADataType, int AIndex)
    : FDataSet(ADataSet), FFieldName(std::move(AFieldName)), FDataType(ADataType), FIndex(AIndex) {}

bool TField::CanModify() const { return FDataSet.CanModify(); }

const TDBValue& TField::Value() const { return FDataSet.FieldValue(*this); }

void TField::SetValue(const TDBValue& Value) { FDataSet.SetFieldValue(*this, Value); }

std::int64_t TField::AsInteger() const {
    const TDBValue& v = Value();
    if (DBValueIsNull(v)) return 0;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) return Trunc(*d);
    // A text counts only when TryStrToInt takes it; a blob or any other text falls through to the
    // EConvertError.
    std::int64_t result;
    if (const auto* s = std::get_if<std::string>(&v); s && TryStrToInt(*s, result)) return result;
    throw EConvertError(FormatMsg(dbmsg::NotInteger, {FFieldName}));
}

double TField::AsFloat() const {
    const TDBValue& v = Value();
    if (DBValueIsNull(v)) return 0;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    double result;
    if (const auto* s = std::get_if<std::string>(&v); s && TryStrToFloat(*s, result)) return result;
    throw EConvertError(FormatMsg(dbmsg::NotNumber, {FFieldName}));
}

std::string TField::AsString() const {
    const TDBValue& v = Value();
    if (const auto* i = std::get_if<std::int64_t>(&v)) return IntToStr(*i);
    if (const auto* d = std::get_if<double>(&v)) return FloatToStr(*d);
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* b = std::get_if<TBlobBytes>(&v)) return std::string(b->begin(), b->end());
    return {};
}

TBlobBytes TField::AsBytes() const {
    if (const auto* b = std::get_if<TBlobBytes>(&Value())) return *b;
    // Any other kind gives the bytes of its text: the integer 42 becomes the two bytes of "42".
    const std::string text = AsString();
    return TBlobBytes(text.begin(), text.end());
}

void TField::SetAsString(const std::string& Value) {
    // The branch follows the declared type, not the kind stored now, so a text held in an integer
    // column still takes only integer text.
    switch (FDataType) {
    case ftInteger:
    case ftFloat: {
        // Blank or spaces-only text, such as "  ", stores null before any parse is tried.
        if (Trim(Value).empty()) return SetValue({});
        std::int64_t i;
        double d;
        if (FDataType == ftInteger && TryStrToInt(Value, i)) return SetValue(i);
        if (FDataType == ftFloat && TryStrToFloat(Value, d)) return SetValue(d);
        throw EConvertError(
            FormatMsg(FDataType == ftInteger ? dbmsg::InvalidInteger : dbmsg::InvalidFloat, {Value, FFieldName}));
    }
    case ftString:
        return SetValue(Value);
    case ftBlob:
        // Even an empty text raises, so clearing a blob's editor leaves the field unchanged.
        throw EConvertError(FormatMsg(dbmsg::NotText, {FFieldName}));
    }
}

std::u16string TField::Text() const {
    // A null blob shows an empty text and any other blob the placeholder, never its bytes.
    if (IsBlob()) return IsNull() ? std::u16string() : ASCIIToUTF16(BlobText);
    return UTF8ToUTF16(AsString());
}

void TField::SetText(const std::u16string& Value) { SetAsString(UTF16ToUTF8(Value)); }

// Checks one character at a time: "1-2" passes character by character yet fails in SetAsString.
bool TField::IsValidChar(char16_t C) const {
    const bool digit = C >= u'0' && C <= u'9';
    switch (FDataType) {
    case ftInteger:
        return digit || C == u'+' || C == u'-';
    case ftFloat:
        return digit || C == u'+' || C == u'-' || C == u'.' || C == u'e' || C == u'E';
    case ftString:
        return true;
    case ftBlob:
        return false;
    }
    return false;
}
