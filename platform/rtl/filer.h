// The component reader and writer of the binary "TPF0" stream form, and the
// converters between it and its text form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/streams.h"

// Value codes of the binary form.
enum class TValueType : std::uint8_t {
    Null = 0,
    List = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,
    String = 6,
    Ident = 7,
    False = 8,
    True = 9,
    Binary = 10,
    Set = 11,
    LString = 12,
    Nil = 13,
    Collection = 14,
    Single = 15,
    Currency = 16,
    Date = 17,
    WString = 18,
    Int64 = 19,
    UTF8String = 20,
    UString = 21,
};

class TReader;
class TWriter;

// Called for every component name read; the handler may change Name.
using TSetNameEvent = TEvent<void(TReader* Reader, TComponent* Component, std::string& Name)>;
// Called for every read error; setting Handled skips to the next property.
using TReaderError = TEvent<void(TReader* Reader, const std::string& Message, bool& Handled)>;

class TWriter : public TFiler {
    SX_CLASS(TWriter, TFiler)
public:
    TWriter(TStream& Stream, int BufSize);
    ~TWriter() override;

    void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData) override;
    void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                              bool HasData) override;

    // The signature, then Root as the root record.
    void WriteRootComponent(TComponent* Root);
    void WriteSignature();
    void WriteComponent(TComponent* Component);
    void WriteProperties(TPersistent* Instance);

    // Values, each with its code.
    void WriteListBegin();
    void WriteListEnd();
    void WriteInteger(std::int64_t Value);  // int8, int16 or int32 (int64 beyond) by range
    void WriteFloat(double Value);          // extended, 10 bytes
    void WriteString(const std::string& Value);
    void WriteWideString(const std::u16string& Value);
    void WriteBoolean(bool Value);
    void WriteIdent(const std::string& Ident);
    void WriteCollection(TCollection* Value);
    // A short string without a code (names of records and properties).
    void WriteStr(const std::string& Value);
    void WriteValue(TValueType Value);

    TComponent* Root() const { return FRoot; }
    TComponent* LookupRoot() const { return FLookupRoot; }

private:
    struct Impl;
    Impl* FImpl;
    TStream& FStream;
    TComponent* FRoot = nullptr;
    TComponent* FLookupRoot = nullptr;
};

class TReader : public TFiler {
    SX_CLASS(TReader, TFiler)
public:
    TReader(TStream& Stream, int BufSize);
    ~TReader() override;

    void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData) override;
    void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                              bool HasData) override;

    // Reads the signature and the root record into Root (nil: create it from its
    // class name); every object read is in the loading state while reading and
    // gets Loaded once the whole root is read. References by name are fixed up
    // at the end.
    TComponent* ReadRootComponent(TComponent* Root);
    void ReadSignature();  // EReadError "Invalid stream format"
    // A short string without a code (class and object names of records).
    std::string ReadStr();

    TValueType NextValue();
    TValueType ReadValue();
    bool EndOfList();
    void ReadListBegin();
    void ReadListEnd();
    std::int64_t ReadInteger();
    double ReadFloat();
    std::string ReadString();          // any string code, as UTF-8
    std::u16string ReadWideString();   // any string code
    bool ReadBoolean();
    std::string ReadIdent();
    void ReadCollection(TCollection* Collection);
    void SkipValue();

    TComponent* Owner() const { return FOwner; }
    void SetOwner(TComponent* Value) { FOwner = Value; }
    TComponent* Parent() const { return FParent; }
    void SetParent(TComponent* Value) { FParent = Value; }
    TComponent* Root() const { return FRoot; }

    TSetNameEvent OnSetName;
    TReaderError OnError;

private:
    struct Impl;
    Impl* FImpl;
    TStream& FStream;
    TComponent* FOwner = nullptr;
    TComponent* FParent = nullptr;
    TComponent* FRoot = nullptr;
};

// Converters between the binary and the text form of a component stream; each
// reads Input from its position and appends to Output.
void ObjectBinaryToText(TStream& Input, TStream& Output);
void ObjectTextToBinary(TStream& Input, TStream& Output);
