// The component reader and writer of the binary "TPF0" stream form, and the
// converters between it and its text form.
//
// Saving a component tree:   TWriter w(Stream, 4096); w.WriteRootComponent(Root);
// Loading into an instance:  TReader r(Stream, 4096); r.ReadRootComponent(Instance);
// Loading a new instance:    TReader r(Stream, 4096); TComponent* c = r.ReadRootComponent(nullptr);
//
// Objects store data beyond their published properties from TPersistent::DefineProperties:
//   Filer.DefineProperty("Point", [this](TReader& r) { SetText(r.ReadString()); },
//                        [this](TWriter& w) { w.WriteString(Text()); }, !IsDefault());
//   Filer.DefineBinaryProperty("Path", [this](TStream& s) { Load(s); },
//                              [this](TStream& s) { Save(s); }, HasData());
// A text handler reads or writes exactly one value (a list counts as one); a
// binary handler gets the block as a stream of its own whose Size is the block
// length.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"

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

inline bool IsIntegerValue(TValueType Code) {
    return Code == TValueType::Int8 || Code == TValueType::Int16 || Code == TValueType::Int32 ||
           Code == TValueType::Int64;
}

// Deepest nesting that the reader, the writer and both converters accept, each
// counting alike: records within records (the root is the first level), and
// apart from them lists and collections within one property's value. Real
// trees stay far below it; deeper input is a forged stream and must not
// exhaust the call stack. Sub-objects are not levels: their dotted names are
// bounded by the length of a name.
inline constexpr int MaxStreamNesting = 256;

// Longest class name a record can carry: a longer one's length byte would read
// as the flag byte of an inherited or inline record.
inline constexpr size_t MaxClassNameLength = 239;

// Syntax errors of the text form, "<what> on line <n>" ("'=' expected on line 3").
class EParserError : public EConvertError {
public:
    explicit EParserError(const std::string& message) : EConvertError(message) {}
};

class TReader;
class TWriter;

// The objects a read (or a copy) has made, each in the loading state until the
// whole tree is done.
class TLoadingObjects {
public:
    void Add(TComponent* Component) { FObjects.emplace_back(Component); }
    void Clear() { FObjects.clear(); }
    // Loaded on every one still alive, in the order they were made; the list
    // is empty afterwards, also when a Loaded raises.
    void CallLoaded() {
        std::vector<TWeakRef<TComponent>> objects = std::move(FObjects);
        FObjects.clear();
        for (const auto& ref : objects)
            if (TComponent* c = ref.Get()) c->Loaded();
    }
    // After a failure: none that stays is left loading or reading.
    void EndLoading() const {
        for (const auto& ref : FObjects) {
            if (TComponent* c = ref.Get()) {
                c->SetComponentStateFlag(csLoading, false);
                c->SetComponentStateFlag(csReading, false);
            }
        }
    }

private:
    std::vector<TWeakRef<TComponent>> FObjects;
};

// Called for every component name read; the handler may change Name.
using TSetNameEvent = TEvent<void(TReader* Reader, TComponent* Component, std::string& Name)>;
// Called for every error of a property (unknown name, value of the wrong kind,
// a setter or handler that raised); setting Handled skips to the next property.
// Errors of the stream's structure are never offered: they always raise.
using TReaderError = TEvent<void(TReader* Reader, const std::string& Message, bool& Handled)>;

class TWriter : public TFiler {
    SX_CLASS(TWriter, TFiler)
public:
    // Writes go straight to Stream, so that every write error surfaces at the
    // call that caused it; BufSize is accepted for the platform's signature.
    TWriter(TStream& Stream, int BufSize);
    ~TWriter() override;

    void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData) override;
    void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                              bool HasData) override;

    // The signature, then Root as the root record.
    void WriteRootComponent(TComponent* Root);
    void WriteSignature();
    // One record, through Component->WriteState (which calls WriteData).
    void WriteComponent(TComponent* Component);
    // Class name, name, properties, then the children that GetChildren reports.
    void WriteData(TComponent* Instance);
    // Published properties in order, as their storage rules say, then the
    // properties that Instance defines itself.
    void WriteProperties(TPersistent* Instance);
    // Name under the dotted path of the sub-object being written.
    void WritePropName(const std::string& Name);

    // Values, each with its code.
    void WriteListBegin();
    void WriteListEnd();
    void WriteInteger(std::int64_t Value);  // int8, int16 or int32 (int64 beyond) by range
    void WriteFloat(double Value);          // extended, 10 bytes
    void WriteString(const std::string& Value);         // short string, long string beyond 255 bytes
    void WriteWideString(const std::u16string& Value);  // as WriteString when plain ASCII, else UTF-16
    void WriteBoolean(bool Value);
    // "True", "False", "nil" and "Null" get their own codes.
    void WriteIdent(const std::string& Ident);
    void WriteSet(const std::vector<std::string>& Names);
    void WriteBinary(const void* Data, std::int64_t Count);
    void WriteCollection(TCollection* Value);
    // A short string without a code (names of records and properties);
    // EWriteError beyond 255 bytes.
    void WriteStr(const std::string& Value);
    void WriteValue(TValueType Value);

    TComponent* Root() const { return FRoot; }
    TComponent* LookupRoot() const { return FLookupRoot; }

private:
    void WriteProperty(TPersistent* Instance, const TPropInfo& Prop);
    void WriteObjectProperty(TPersistent* Instance, const TPropInfo& Prop);
    void WriteReferenceProperty(TPersistent* Instance, const TPropInfo& Prop);
    void WriteMethodProperty(TPersistent* Instance, const TPropInfo& Prop);
    void WriteLength(std::int64_t Count);

    TStream& FStream;
    TComponent* FRoot = nullptr;
    TComponent* FLookupRoot = nullptr;
    std::string FPropPath;
    int FDepth = 0;
    int FValueDepth = 0;
};

// A reference or method named by its stored name, bound once the whole root
// is there (read from a stream or copied).
struct TPropertyFixup {
    TWeakRef<TObject> Instance;
    const TPropInfo* Prop;
    std::string Name;
};

class TReader : public TFiler {
    SX_CLASS(TReader, TFiler)
public:
    // Reads straight from Stream (the bytes of a memory stream where they
    // lie) and leaves it after the last byte read; BufSize is accepted for
    // the platform's signature.
    TReader(TStream& Stream, int BufSize);
    ~TReader() override;

    void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData) override;
    void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                              bool HasData) override;

    // Reads the signature and the root record into Root (nil: a new instance of
    // the record's class, without owner). Every object read is in the loading
    // state (csLoading, and csReading while its record is read); its children
    // are created through the class registry with the root (or the parent's
    // GetChildOwner) as owner and handed to their parent by SetParentComponent.
    // Once the whole root is read, references and methods named in the stream
    // are fixed up and every object read gets Loaded, in reading order.
    // On failure the objects already created stay with their owner (a new root
    // made here is freed with everything it owns), nothing gets Loaded, and no
    // object read is left in the loading or reading state.
    TComponent* ReadRootComponent(TComponent* Root);
    // One child record, created with Owner as owner and Parent as parent.
    TComponent* ReadComponent();
    // Properties, then child records (TComponent::ReadState calls it).
    void ReadData(TComponent* Instance);
    // One property (name and value), following dotted names into published
    // sub-objects, else offered to Instance's DefineProperties.
    void ReadProperty(TPersistent* Instance);
    void ReadSignature();  // EReadError "Invalid stream format"
    // The start of a record: a flag byte (inherited or inline records) is a
    // format error.
    void ReadPrefix();
    // A short string without a code (class and object names of records).
    std::string ReadStr();

    TValueType NextValue();
    TValueType ReadValue();
    bool EndOfList();
    void ReadListBegin();
    void ReadListEnd();
    std::int64_t ReadInteger();        // codes 2, 3, 4 and 19
    double ReadFloat();                // extended, single, currency, date or an integer
    std::string ReadString();          // any string code, as UTF-8
    std::u16string ReadWideString();   // any string code
    bool ReadBoolean();
    // An identifier; also "True", "False", "nil" and "Null" from their codes.
    std::string ReadIdent();
    std::vector<std::string> ReadSet();
    std::vector<std::uint8_t> ReadBinary();
    // The collection code, then its items (which replace the present ones).
    void ReadCollection(TCollection* Collection);
    void SkipValue();

    TComponent* Owner() const { return FOwner; }
    void SetOwner(TComponent* Value) { FOwner = Value; }
    TComponent* Parent() const { return FParent; }
    void SetParent(TComponent* Value) { FParent = Value; }
    TComponent* Root() const { return FRoot; }
    std::int64_t Position() { return FStream.Position(); }

    TSetNameEvent OnSetName;
    TReaderError OnError;

private:
    void ReadPropertyValue(TPersistent* Instance, const std::string& Path);
    void ReadPropValue(TPersistent* Instance, const TPropInfo& Prop);
    void ReadClassValue(TPersistent* Instance, const TPropInfo& Prop);
    void ReadMethodValue(TPersistent* Instance, const TPropInfo& Prop);
    bool ReadDefinedProperty(TPersistent* Instance, const std::string& Name);
    void SetComponentName(TComponent* Component, std::string Name);
    void ApplyFixups();
    void FreeUnownedComponents();
    // Offers E to OnError; false when it stays unhandled.
    bool HandleError(const Exception& E);

    // The next Count bytes, read past; EReadError when fewer are left. Valid
    // until the next read.
    const std::uint8_t* TakeBytes(std::int64_t Count);
    std::int64_t Remaining();
    std::uint8_t ReadByte();
    std::int64_t ReadLength(int UnitSize);
    void ReadBytes(void* Buffer, std::int64_t Count);
    void SkipBytes(std::int64_t Count);
    std::string ReadChars(std::int64_t Count);
    std::u16string ReadUnits(std::int64_t Count);

    TStream& FStream;
    // FStream when it is a memory stream, read in place.
    TMemoryStream* FMemory;
    // What TakeBytes read from any other stream.
    std::vector<std::uint8_t> FTaken;
    TComponent* FOwner = nullptr;
    TComponent* FParent = nullptr;
    TComponent* FRoot = nullptr;
    TLoadingObjects FLoaded;
    std::vector<TWeakRef<TComponent>> FUnowned;
    std::vector<TPropertyFixup> FFixups;
    // The last segment of the property being offered to DefineProperties.
    std::string FPropName;
    bool FPropDone = false;
    // The error the handler declined last, so enclosing properties pass it on.
    std::exception_ptr FDeclined;
    int FDepth = 0;
    int FValueDepth = 0;
};

// The name under which a reference from LookupRoot's tree to Component is
// stored ("Name", "Owner", "OwnerName.Name" or "Name.Owner"); "" when
// Component cannot be named from there.
std::string ComponentReferenceName(const TComponent* LookupRoot, const TComponent* Component);
// The component a stored reference name stands for once Root has been read;
// nullptr when it names nothing.
TComponent* FindReferencedComponent(TComponent* Root, std::string_view Name);
// Binds Fixup's property to what its name stands for under Root; a name that
// names nothing leaves a reference empty. Nothing when the instance is gone.
void ApplyPropertyFixup(TComponent* Root, const TPropertyFixup& Fixup);

// Converters between the binary and the text form of a component stream; each
// reads one root record from Input's position and appends to Output.
void ObjectBinaryToText(TStream& Input, TStream& Output);
// EParserError for text that is not a component stream.
void ObjectTextToBinary(TStream& Input, TStream& Output);
