/*
 * Writes a component tree to a stream as a four-byte signature followed by tagged binary values.
 * WriteRootComponent sets the root that child enumeration and reference naming use, and then
 * descends through WriteComponent, WriteData and WriteProperties. WriteProperty chooses an
 * encoding for each stored property, and sub-objects and collections recurse back into
 * WriteProperties. FPropPath holds the dotted prefix for nested property names. FDepth and
 * FValueDepth limit how deep component and collection nesting may go. Every value starts with a
 * one-byte TValueType tag; short strings carry a one-byte length, and long data carries a
 * four-byte length.
 */
#include <limits>
#include <utility>

#include "platform/rtl/extended80.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/filer_scopes.h"
#include "platform/rtl/utf.h"

namespace {
constexpr char kStreamSignature[4] = {'T', 'P', 'F', '0'};
// A short string holds at most this many bytes.
constexpr size_t kMaxShortStringLength = 255;

// Throws EWriteError when the level reports that nesting is too deep; callers check right after
// they construct the level.
void CheckWriteDepth(const TNestingLevel& Level) {
    if (Level.TooDeep()) throw EWriteError(rtlmsg::WriteError);
}
}  // namespace

// BufSize is not used, and every write goes straight to FStream.
TWriter::TWriter(TStream& Stream, int /*BufSize*/) : FStream(Stream) {}

TWriter::~TWriter() = default;

// ReadData is ignored. The name is written only when there is data and a writer callback, and
// WriteData then writes the value that follows the name.
void TWriter::DefineProperty(const std::string& Name, TReaderProc /*ReadData*/, TWriterProc WriteData, bool HasData) {
    if (!HasData || !WriteData) return;
    WritePropName(Name);
    WriteData(*this);
}

// The callback fills a memory block first, so the size is known for the length prefix. If the
// callback throws, no name has been written yet.
void TWriter::DefineBinaryProperty(const std::string& Name, TStreamProc /*ReadData*/, TStreamProc WriteData,
                                   bool HasData) {
    if (!HasData || !WriteData) return;
    TMemoryStream block;
    WriteData(block);
    WritePropName(Name);
    WriteBinary(block.Memory(), block.Size());
}

// FRoot is later passed to GetChildren, and FLookupRoot is used to name references and handlers.
// Both must be set before any component is written.
void TWriter::WriteRootComponent(TComponent* Root) {
    FRoot = Root;
    FLookupRoot = Root;
    WriteSignature();
    WriteComponent(Root);
}

void TWriter::WriteSignature() { FStream.WriteBuffer(kStreamSignature, sizeof kStreamSignature); }

// csWriting is set while WriteState runs with this writer. Its earlier value is put back on
// success and on exception, so a nested write of the same component keeps the flag.
void TWriter::WriteComponent(TComponent* Component) {
    TNestingLevel level(FDepth);
    CheckWriteDepth(level);
    bool wasWriting = Component->InState(csWriting);
    Component->SetComponentStateFlag(csWriting, true);
    try {
        Component->WriteState(*this);
    } catch (...) {
        Component->SetComponentStateFlag(csWriting, wasWriting);
        throw;
    }
    Component->SetComponentStateFlag(csWriting, wasWriting);
}

// Record layout: class name, component name, properties, a Null end, then each child component,
// then a second Null end.
void TWriter::WriteData(TComponent* Instance) {
    WriteStr(Instance->ClassName());
    WriteStr(Instance->Name());
    WriteProperties(Instance);
    WriteListEnd();
    Instance->GetChildren([this](TComponent* Child) { WriteComponent(Child); }, FRoot);
    WriteListEnd();
}

void TWriter::WriteProperties(TPersistent* Instance) {
    // Published properties come first, then those that DefineProperties adds through
    // DefineProperty and DefineBinaryProperty.
    for (const auto& prop : Instance->ClassType()->Properties()) WriteProperty(Instance, *prop);
    Instance->DefineProperties(*this);
}

// Inside a sub-object the name gets the path prefix, e.g. "Font." + "Size" gives "Font.Size".
void TWriter::WritePropName(const std::string& Name) { WriteStr(FPropPath + Name); }

void TWriter::WriteProperty(TPersistent* Instance, const TPropInfo& Prop) {
    if (!IsStoredProp(Instance, Prop)) return;
    // Object, reference and method properties are handled before the read-only and default test.
    // An object property is written even when read-only, because its own sub-properties are what
    // gets stored.
    switch (Prop.Kind) {
        case tkClass:
            if (Prop.IsReference)
                WriteReferenceProperty(Instance, Prop);
            else
                WriteObjectProperty(Instance, Prop);
            return;
        case tkMethod:
            WriteMethodProperty(Instance, Prop);
            return;
        default:
            break;
    }
    // A value that cannot be set back is not stored.
    if (Prop.IsReadOnly() || IsDefaultPropValue(Instance, Prop)) return;
    WritePropName(Prop.Name);
    switch (Prop.Kind) {
        case tkInteger:
            WriteInteger(GetOrdProp(Instance, Prop));
            break;
        case tkBool:
            WriteBoolean(GetOrdProp(Instance, Prop) != 0);
            break;
        case tkEnumeration:
            WriteIdent(GetEnumProp(Instance, Prop));
            break;
        case tkSet: {
            // Bit i of the ordinal stands for the i-th name of the enum type, and only the first
            // 64 fit. For example, mask 5 (bits 0 and 2) writes the names at indexes 0 and 2.
            std::int64_t mask = GetOrdProp(Instance, Prop);
            std::vector<std::string> names;
            for (int i = 0; i < Prop.EnumType->Count() && i < 64; ++i)
                if (mask & (std::int64_t{1} << i)) names.push_back(Prop.EnumType->NameOf(i));
            WriteSet(names);
            break;
        }
        case tkFloat:
            WriteFloat(GetFloatProp(Instance, Prop));
            break;
        case tkString:
            WriteString(Prop.GetStr(Instance));
            break;
        case tkWString:
            WriteWideString(Prop.GetWStr(Instance));
            break;
        default:  // tkUnknown is read-only and never gets here
            break;
    }
}

// Only a TPersistent value is written, and a null one writes nothing. The sub-object's properties
// are written as Prop.Name.X.
void TWriter::WriteObjectProperty(TPersistent* Instance, const TPropInfo& Prop) {
    auto* value = dynamic_cast<TPersistent*>(GetObjectProp(Instance, Prop));
    if (!value) return;
    {
        TScopedValue<std::string> path(FPropPath, FPropPath + Prop.Name + ".");
        // No name below a longer path can be written; this also ends a chain
        // of sub-objects that leads back to itself.
        if (FPropPath.size() > kMaxShortStringLength) throw EWriteError(rtlmsg::WriteError);
        WriteProperties(value);
    }
    // A collection value is also written under the property's own name, after its nested
    // properties and outside the longer path.
    if (auto* collection = dynamic_cast<TCollection*>(value)) {
        WritePropName(Prop.Name);
        WriteCollection(collection);
    }
}

// The reference is stored as a name, which WriteIdent writes. A component that cannot be named
// relative to FLookupRoot is skipped.
void TWriter::WriteReferenceProperty(TPersistent* Instance, const TPropInfo& Prop) {
    if (Prop.IsReadOnly()) return;
    auto* value = dynamic_cast<TComponent*>(GetObjectProp(Instance, Prop));
    if (!value) return;
    std::string name = ComponentReferenceName(FLookupRoot, value);
    if (name.empty()) return;
    WritePropName(Prop.Name);
    WriteIdent(name);
}

// A handler that is empty or has no name under the lookup root is not written.
void TWriter::WriteMethodProperty(TPersistent* Instance, const TPropInfo& Prop) {
    if (Prop.IsReadOnly()) return;
    TMethod value = GetMethodProp(Instance, Prop);
    if (!value) return;
    // Only handlers that the root publishes can be bound again by name.
    std::string name = MethodName(FLookupRoot, value.Code);
    if (name.empty()) return;
    WritePropName(Prop.Name);
    WriteIdent(name);
}

// Owned by the lookup root gives "Button1". The lookup root itself gives "Owner". Owned by a named
// component "Frame1" gives "Frame1.Edit1". Otherwise a named component gives "Edit1.Owner". An
// unnamed component gives an empty string, which callers skip.
std::string ComponentReferenceName(const TComponent* LookupRoot, const TComponent* Component) {
    if (Component->Owner() == LookupRoot) return Component->Name();
    if (Component == LookupRoot) return "Owner";
    const TComponent* owner = Component->Owner();
    if (owner && !owner->Name().empty() && !Component->Name().empty()) return owner->Name() + "." + Component->Name();
    if (!Component->Name().empty()) return Component->Name() + ".Owner";
    return {};
}

void TWriter::WriteListBegin() { WriteValue(TValueType::List); }

void TWriter::WriteListEnd() { WriteValue(TValueType::Null); }

// Uses the smallest tag that holds the value, followed by that many little-endian bytes. For
// example, 300 is written as Int16 with bytes 0x2C 0x01, and -1 as Int8 with 0xFF.
void TWriter::WriteInteger(std::int64_t Value) {
    std::uint8_t bytes[8];
    int count;
    if (Value >= -128 && Value <= 127) {
        WriteValue(TValueType::Int8);
        count = 1;
    } else if (Value >= -32768 && Value <= 32767) {
        WriteValue(TValueType::Int16);
        count = 2;
    } else if (Value >= std::numeric_limits<std::int32_t>::min() && Value <= std::numeric_limits<std::int32_t>::max()) {
        WriteValue(TValueType::Int32);
        count = 4;
    } else {
        WriteValue(TValueType::Int64);
        count = 8;
    }
    auto bits = static_cast<std::uint64_t>(Value);
    for (int i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    FStream.WriteBuffer(bytes, count);
}

// Every float is written with the Extended tag, using the 80-bit form that DoubleToExtended
// produces.
void TWriter::WriteFloat(double Value) {
    WriteValue(TValueType::Extended);
    TExtended80 bytes = DoubleToExtended(Value);
    FStream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

// Up to 255 bytes: String tag and one length byte. Longer: LString tag and a four-byte length.
void TWriter::WriteString(const std::string& Value) {
    if (Value.size() <= 255) {
        WriteValue(TValueType::String);
        WriteStr(Value);
        return;
    }
    WriteValue(TValueType::LString);
    WriteLength(static_cast<std::int64_t>(Value.size()));
    FStream.WriteString(Value);
}

// All-ASCII text is written narrowed as an ordinary string. Other text gets the WString tag, a
// length counted in UTF-16 units, and the little-endian encoding.
void TWriter::WriteWideString(const std::u16string& Value) {
    if (IsASCII(Value)) {
        WriteString(std::string(Value.begin(), Value.end()));
        return;
    }
    WriteValue(TValueType::WString);
    WriteLength(static_cast<std::int64_t>(Value.size()));
    FStream.WriteString(EncodeUTF16LE(Value));
}

void TWriter::WriteBoolean(bool Value) { WriteValue(Value ? TValueType::True : TValueType::False); }

// These four words, in any case, become their own value tags rather than Ident, so an identifier
// spelled "true" reads back as the True value.
void TWriter::WriteIdent(const std::string& Ident) {
    if (SameText(Ident, "False")) return WriteValue(TValueType::False);
    if (SameText(Ident, "True")) return WriteValue(TValueType::True);
    if (SameText(Ident, "nil")) return WriteValue(TValueType::Nil);
    if (SameText(Ident, "Null")) return WriteValue(TValueType::Null);
    WriteValue(TValueType::Ident);
    WriteStr(Ident);
}

// The list of names ends with an empty string, i.e. a single zero length byte.
void TWriter::WriteSet(const std::vector<std::string>& Names) {
    WriteValue(TValueType::Set);
    for (const std::string& name : Names) {
        // An empty name would end the set early.
        if (name.empty()) throw EWriteError(rtlmsg::WriteError);
        WriteStr(name);
    }
    WriteStr({});
}

void TWriter::WriteBinary(const void* Data, std::int64_t Count) {
    WriteValue(TValueType::Binary);
    WriteLength(Count);
    FStream.WriteBuffer(Data, Count);
}

// Each item is enclosed in List and Null, and one more Null ends the collection. The path is
// emptied so item properties are named relative to the item.
void TWriter::WriteCollection(TCollection* Value) {
    TNestingLevel level(FValueDepth);
    CheckWriteDepth(level);
    WriteValue(TValueType::Collection);
    TScopedValue<std::string> path(FPropPath, {});
    for (int i = 0; i < Value->Count(); ++i) {
        WriteListBegin();
        WriteProperties(Value->Items(i));
        WriteListEnd();
    }
    WriteListEnd();
}

// A length byte followed by the raw bytes. Longer strings throw, because their length cannot fit
// in the byte.
void TWriter::WriteStr(const std::string& Value) {
    if (Value.size() > kMaxShortStringLength) throw EWriteError(rtlmsg::WriteError);
    FStream.WriteByte(static_cast<std::uint8_t>(Value.size()));
    FStream.WriteString(Value);
}

void TWriter::WriteValue(TValueType Value) { FStream.WriteByte(static_cast<std::uint8_t>(Value)); }

// Negative counts and counts above the int32 maximum throw before anything is written. Otherwise
// four little-endian bytes are written.
void TWriter::WriteLength(std::int64_t Count) {
    if (Count < 0 || Count > std::numeric_limits<std::int32_t>::max()) throw EWriteError(rtlmsg::WriteError);
    FStream.WriteInt32LE(static_cast<std::int32_t>(Count));
}
