// TField: one column of a data set, read and written in the current record.
//
// A data set makes its fields when it opens and frees them when it closes.
// Values written go into the record being edited; the data set refuses them
// outside edit and insert mode. Texts are converted to the field's type: an
// integer field takes only an integer text, a number field only a number
// ("." as separator); an empty text makes either null. A blob field takes
// bytes, never text, so that no text box can overwrite a picture.
#pragma once

#include <cstdint>
#include <string>

#include "platform/db/db_value.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"

class TDataSet;

SX_ENUM(TFieldType, ftInteger, ftFloat, ftString, ftBlob)

// The type of a column declared as DeclaredType ("INTEGER", "varchar(20)"),
// by the words it holds: "INT" an integer, "CHAR", "CLOB" or "TEXT" a text,
// "BLOB" a blob, "REAL", "FLOA" or "DOUB" a number; anything else a text.
TFieldType FieldTypeOfDeclared(const std::string& DeclaredType);

class TField : public TPersistent {
    SX_CLASS(TField, TPersistent)
public:
    TField(TDataSet& ADataSet, std::string AFieldName, TFieldType ADataType, int AIndex);

    const std::string& FieldName() const { return FFieldName; }
    TFieldType DataType() const { return FDataType; }
    // The position among the data set's fields.
    int Index() const { return FIndex; }
    TDataSet* DataSet() const { return &FDataSet; }
    bool IsBlob() const { return FDataType == ftBlob; }
    bool IsNull() const { return DBValueIsNull(Value()); }
    // The data set could take a new value now or after Edit.
    bool CanModify() const;

    // The value in the current record, as stored.
    const TDBValue& Value() const;
    // Stores Value as it is (no conversion). EDatabaseError outside edit or
    // insert mode.
    void SetValue(const TDBValue& Value);
    void Clear() { SetValue({}); }

    // Null reads as 0. EConvertError for a value that is no number.
    std::int64_t AsInteger() const;
    double AsFloat() const;
    // UTF-8; null reads as "", a blob as its bytes.
    std::string AsString() const;
    TBlobBytes AsBytes() const;
    void SetAsInteger(std::int64_t Value) { SetValue(Value); }
    void SetAsFloat(double Value) { SetValue(Value); }
    // Converted to the field's type (see above). EConvertError naming the
    // field and the text when it does not convert; the field is unchanged.
    void SetAsString(const std::string& Value);
    void SetAsBytes(const TBlobBytes& Value) { SetValue(Value); }

    // The text an editor shows and takes; a blob shows "(BLOB)".
    std::u16string Text() const;
    void SetText(const std::u16string& Value);
    // The text a label shows.
    std::u16string DisplayText() const { return Text(); }
    // C may be typed into the field's text.
    bool IsValidChar(char16_t C) const;

private:
    TDataSet& FDataSet;
    std::string FFieldName;
    TFieldType FDataType;
    int FIndex;
};
