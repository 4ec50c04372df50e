/*
 * Reads a binary component image into a tree of components: a 4-byte signature, then for each
 * component a prefix byte, a class name, an object name, its properties as name/value pairs ended
 * by a Null marker, and its child components ended by another Null marker. Every value starts with
 * a one-byte TValueType tag followed by a little-endian payload. Over a memory stream the reader
 * takes bytes straight from the buffer; over other streams it copies them into FTaken. Object and
 * method references are queued as fixups and bound only after the whole tree is read, just before
 * FLoaded.CallLoaded runs. A failing property value is stepped over and offered to OnError, while
 * a failure that reaches ReadRootComponent frees the components nobody owns and drops the pending
 * fixups.
 */
#include <bit>
#include <cstring>

#include "platform/rtl/extended80.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/filer_scopes.h"
#include "platform/rtl/utf.h"

namespace {
// Compared byte for byte by ReadSignature; there is no terminating null, so sizeof gives 4.
constexpr char kSignature[4] = {'T', 'P', 'F', '0'};

// Each helper throws EReadError with its own message; being noreturn lets the value switches below
// end in a default case with no return.
[[noreturn]] void FormatError() { throw EReadError(rtlmsg::InvalidImage); }
[[noreturn]] void ReadError() { throw EReadError(rtlmsg::ReadError); }
[[noreturn]] void InvalidValue() { throw EReadError(rtlmsg::InvalidPropertyValue); }
[[noreturn]] void UnknownProperty(std::string_view Name) {
    throw EReadError(FormatMsg(rtlmsg::UnknownProperty, {Name}));
}

// Raises the invalid-image error once the nesting reports too deep, which bounds recursion on
// deeply nested lists, collections and components from a malformed image.
void CheckReadDepth(const TNestingLevel& Level) {
    if (Level.TooDeep()) FormatError();
}

// Builds the value from the last byte down, shifting left each time. For example, bytes {0x34,
// 0x12} with Count 2 give 0x12, then 0x1234. Count may be at most 8.
std::uint64_t LittleEndian(const std::uint8_t* Bytes, int Count) {
    std::uint64_t value = 0;
    for (int i = Count - 1; i >= 0; --i) value = (value << 8) | Bytes[i];
    return value;
}
}  // namespace

// FMemory is non-null only when Stream is a TMemoryStream or a subclass of one, and this switches
// every read to the in-place path. BufSize is not used.
TReader::TReader(TStream& Stream, int /*BufSize*/)
    : FStream(Stream), FMemory(dynamic_cast<TMemoryStream*>(&Stream)) {}

TReader::~TReader() = default;

// Bytes and lengths --------------------------------------------------------

const std::uint8_t* TReader::TakeBytes(std::int64_t Count) {
    // Returns a pointer to Count bytes and moves past them. A copy in FTaken stays valid only
    // until the next TakeBytes call, and an in-place pointer stays valid only while the stream's
    // data is not resized.
    if (Count < 0) ReadError();
    // A stream without in-place bytes is read through ReadBuffer, which throws when fewer than
    // Count bytes arrive.
    if (!FMemory) {
        FTaken.resize(static_cast<size_t>(Count));
        FStream.ReadBuffer(FTaken.data(), Count);
        return FTaken.data();
    }
    // A short memory stream is moved to its end before the error, so it ends at the same position
    // a short ReadBuffer would leave.
    const std::int64_t left = FMemory->BytesLeft();
    if (Count > left) {
        // As a read through the stream would, up to its end.
        FMemory->Advance(left);
        ReadError();
    }
    const std::uint8_t* bytes = FMemory->PositionedBytes();
    FMemory->Advance(Count);
    return bytes;
}

// This bound is what ReadLength and SkipBytes check against before they allocate or move.
std::int64_t TReader::Remaining() { return FMemory ? FMemory->BytesLeft() : FStream.Remaining(); }

// Fast path for a single in-memory byte. At the end of a stream, TakeBytes(1) raises the read
// error.
std::uint8_t TReader::ReadByte() {
    if (FMemory && FMemory->BytesLeft() > 0) {
        const std::uint8_t b = *FMemory->PositionedBytes();
        FMemory->Advance(1);
        return b;
    }
    return *TakeBytes(1);
}

void TReader::ReadBytes(void* Buffer, std::int64_t Count) {
    // A zero count touches neither the stream nor TakeBytes.
    if (Count > 0) std::memcpy(Buffer, TakeBytes(Count), static_cast<size_t>(Count));
}

// The length is a signed 32-bit count of UnitSize-byte units. For example, a count of 16 with
// UnitSize 2 needs 32 bytes left, and bytes FF FF FF FF give -1, which is rejected.
std::int64_t TReader::ReadLength(int UnitSize) {
    const std::int64_t count = static_cast<std::int32_t>(LittleEndian(TakeBytes(4), 4));
    // Checked before anything is allocated for it.
    if (count < 0 || count * UnitSize > Remaining()) ReadError();
    return count;
}

// Checked first, because a seek past the end would not fail by itself.
void TReader::SkipBytes(std::int64_t Count) {
    if (Count > Remaining()) ReadError();
    if (FMemory)
        FMemory->Advance(Count);
    else
        FStream.Seek(Count, soCurrent);
}

// A zero count returns at once without touching the stream.
std::string TReader::ReadChars(std::int64_t Count) {
    if (Count == 0) return {};
    const std::uint8_t* bytes = TakeBytes(Count);
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(Count));
}

// Count is in 16-bit units, so twice as many bytes are taken before DecodeUTF16 turns them into
// characters.
std::u16string TReader::ReadUnits(std::int64_t Count) { return DecodeUTF16(ReadChars(Count * 2)); }

// Values --------------------------------------------------------------------

void TReader::ReadSignature() {
    char signature[sizeof kSignature];
    ReadBytes(signature, sizeof signature);
    if (std::memcmp(signature, kSignature, sizeof kSignature) != 0) FormatError();
}

void TReader::ReadPrefix() {
    // Only peeks. A byte of 0xF0 or above is an invalid image; any other byte stays in place and
    // ReadStr then reads it as the class name's length.
    if ((static_cast<std::uint8_t>(NextValue()) & 0xF0) == 0xF0) FormatError();
}

// A short string is one length byte (0 to 255) followed by that many bytes.
std::string TReader::ReadStr() { return ReadChars(ReadByte()); }

// Peeks at the tag without consuming it. A non-memory stream must be seekable, because the byte is
// read and then stepped back over. At the end of a stream this raises the read error.
TValueType TReader::NextValue() {
    if (FMemory && FMemory->BytesLeft() > 0) return static_cast<TValueType>(*FMemory->PositionedBytes());
    std::uint8_t b = ReadByte();
    FStream.Seek(-1, soCurrent);
    return static_cast<TValueType>(b);
}

TValueType TReader::ReadValue() { return static_cast<TValueType>(ReadByte()); }

// Only peeks at the Null marker; the caller still consumes it with ReadValue.
bool TReader::EndOfList() { return NextValue() == TValueType::Null; }

void TReader::ReadListBegin() {
    if (ReadValue() != TValueType::List) InvalidValue();
}

void TReader::ReadListEnd() {
    if (ReadValue() != TValueType::Null) InvalidValue();
}

// Each integer tag is sign-extended to 64 bits. For example, Int16 with bytes FE FF gives 0xFFFE,
// which reads as -2.
std::int64_t TReader::ReadInteger() {
    std::uint8_t bytes[8];
    switch (ReadValue()) {
        case TValueType::Int8:
            return static_cast<std::int8_t>(ReadByte());
        case TValueType::Int16:
            ReadBytes(bytes, 2);
            return static_cast<std::int16_t>(LittleEndian(bytes, 2));
        case TValueType::Int32:
            ReadBytes(bytes, 4);
            return static_cast<std::int32_t>(LittleEndian(bytes, 4));
        case TValueType::Int64:
            ReadBytes(bytes, 8);
            return static_cast<std::int64_t>(LittleEndian(bytes, 8));
        default:
            InvalidValue();
    }
}

// Peeks rather than reads, so that any non-float tag falls through to ReadInteger, which consumes
// the tag itself.
double TReader::ReadFloat() {
    std::uint8_t bytes[8];
    switch (NextValue()) {
        case TValueType::Extended: {
            ReadValue();
            TExtended80 extended;
            ReadBytes(extended.data(), static_cast<std::int64_t>(extended.size()));
            // The ten bytes hold an 80-bit extended value that ExtendedToDouble narrows.
            return ExtendedToDouble(extended);
        }
        case TValueType::Single:
            ReadValue();
            ReadBytes(bytes, 4);
            return std::bit_cast<float>(static_cast<std::uint32_t>(LittleEndian(bytes, 4)));
        case TValueType::Currency:
            ReadValue();
            ReadBytes(bytes, 8);
            // Currency is a 64-bit integer scaled by 10000; for example, 12345 becomes 1.2345.
            return static_cast<double>(static_cast<std::int64_t>(LittleEndian(bytes, 8))) / 10000.0;
        case TValueType::Date:
            ReadValue();
            ReadBytes(bytes, 8);
            // The eight bytes are taken as the raw bit pattern of a double.
            return std::bit_cast<double>(LittleEndian(bytes, 8));
        default:
            return static_cast<double>(ReadInteger());
    }
}

// String has a one-byte length. LString and UTF8String carry 4-byte byte counts and are returned
// as they are. WString and UString carry 4-byte counts of 16-bit units and are converted to UTF-8.
std::string TReader::ReadString() {
    switch (ReadValue()) {
        case TValueType::String:
            return ReadStr();
        case TValueType::LString:
        case TValueType::UTF8String:
            return ReadChars(ReadLength(1));
        case TValueType::WString:
        case TValueType::UString:
            return UTF16ToUTF8(ReadUnits(ReadLength(2)));
        default:
            InvalidValue();
    }
}

// Mirrors ReadString, converting every 8-bit form to UTF-16 instead.
std::u16string TReader::ReadWideString() {
    switch (ReadValue()) {
        case TValueType::String:
            return UTF8ToUTF16(ReadStr());
        case TValueType::LString:
        case TValueType::UTF8String:
            return UTF8ToUTF16(ReadChars(ReadLength(1)));
        case TValueType::WString:
        case TValueType::UString:
            return ReadUnits(ReadLength(2));
        default:
            InvalidValue();
    }
}

bool TReader::ReadBoolean() {
    switch (ReadValue()) {
        case TValueType::True:
            return true;
        case TValueType::False:
            return false;
        default:
            InvalidValue();
    }
}

// Gives the name of an enumeration or boolean value. The four tag-only values stand for fixed
// spellings, so a bare True tag reads as "True".
std::string TReader::ReadIdent() {
    switch (ReadValue()) {
        case TValueType::Ident:
            return ReadStr();
        case TValueType::False:
            return "False";
        case TValueType::True:
            return "True";
        case TValueType::Nil:
            return "nil";
        case TValueType::Null:
            return "Null";
        default:
            InvalidValue();
    }
}

// The names are short strings up to the first empty one, that is, a zero length byte; an empty set
// is the Set tag followed by a single 0.
std::vector<std::string> TReader::ReadSet() {
    if (ReadValue() != TValueType::Set) InvalidValue();
    std::vector<std::string> names;
    for (std::string name = ReadStr(); !name.empty(); name = ReadStr()) names.push_back(std::move(name));
    return names;
}

// ReadLength has already checked the length against the bytes left, so the vector is never sized
// past the stream.
std::vector<std::uint8_t> TReader::ReadBinary() {
    if (ReadValue() != TValueType::Binary) InvalidValue();
    std::vector<std::uint8_t> bytes(static_cast<size_t>(ReadLength(1)));
    ReadBytes(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    return bytes;
}

// Items follow the Collection tag until a Null marker. Each item may start with an integer index,
// which is read and discarded, and then holds a List of properties ended by Null. EndUpdate is
// called on both the normal path and the error path.
void TReader::ReadCollection(TCollection* Collection) {
    TNestingLevel level(FValueDepth);
    // The depth is counted before anything is read, so nested collections cannot recurse without
    // bound.
    CheckReadDepth(level);
    if (ReadValue() != TValueType::Collection) InvalidValue();
    Collection->BeginUpdate();
    try {
        // Clears only when at least one item follows, so an empty collection in the image leaves
        // the existing items in place.
        if (!EndOfList()) Collection->Clear();
        while (!EndOfList()) {
            if (IsIntegerValue(NextValue())) ReadInteger();  // an item index, not used
            ReadListBegin();
            TCollectionItem* item = Collection->Add();
            while (!EndOfList()) ReadProperty(item);
            // Consumes the item's Null marker.
            ReadValue();
        }
        // Consumes the collection's own Null marker.
        ReadValue();
    } catch (...) {
        Collection->EndUpdate();
        throw;
    }
    Collection->EndUpdate();
}

// Moves past one value of any tag, using the same layouts the Read methods use, without building
// it. ReadProperty relies on this to step over a value it could not apply.
void TReader::SkipValue() {
    switch (ReadValue()) {
        case TValueType::Null:
        case TValueType::False:
        case TValueType::True:
        case TValueType::Nil:
            return;
        case TValueType::List: {
            TNestingLevel level(FValueDepth);
            CheckReadDepth(level);
            while (!EndOfList()) SkipValue();
            ReadValue();
            return;
        }
        case TValueType::Int8:
            return SkipBytes(1);
        case TValueType::Int16:
            return SkipBytes(2);
        case TValueType::Int32:
        case TValueType::Single:
            return SkipBytes(4);
        case TValueType::Int64:
        case TValueType::Currency:
        case TValueType::Date:
            return SkipBytes(8);
        case TValueType::Extended:
            // An extended value is always 10 bytes.
            return SkipBytes(10);
        case TValueType::String:
        case TValueType::Ident:
            return SkipBytes(ReadByte());
        case TValueType::Binary:
        case TValueType::LString:
        case TValueType::UTF8String:
            return SkipBytes(ReadLength(1));
        case TValueType::WString:
        case TValueType::UString:
            // The length counts 16-bit units, so it is doubled into bytes.
            return SkipBytes(ReadLength(2) * 2);
        case TValueType::Set:
            // Each name is a length byte followed by its bytes, up to a zero length.
            for (std::uint8_t n = ReadByte(); n != 0; n = ReadByte()) SkipBytes(n);
            return;
        case TValueType::Collection: {
            TNestingLevel level(FValueDepth);
            CheckReadDepth(level);
            while (!EndOfList()) {
                if (IsIntegerValue(NextValue())) SkipValue();
                // Items are laid out as in ReadCollection, and each property is a short-string
                // name followed by its value.
                if (ReadValue() != TValueType::List) FormatError();
                while (!EndOfList()) {
                    SkipBytes(ReadByte());
                    SkipValue();
                }
                ReadValue();
            }
            ReadValue();
            return;
        }
        default:
            // A tag whose size is unknown cannot be stepped over, so the whole read stops here.
            FormatError();
    }
}

// Records -------------------------------------------------------------------

TComponent* TReader::ReadRootComponent(TComponent* Root) {
    // Reads one whole image into Root, or into a new component of the stored class when Root is
    // null, and returns it. All per-read state is reset first.
    ReadSignature();
    FLoaded.Clear();
    FUnowned.clear();
    FFixups.clear();
    bool createdHere = false;
    // The root's level is counted here, so every child's depth check includes the root.
    TNestingLevel level(FDepth);
    try {
        ReadPrefix();
        std::string className = ReadStr();
        std::string name = ReadStr();
        if (!Root) {
            // A root made here has no owner, so it is tracked in FUnowned and freed if the read
            // fails.
            Root = FindClass(className)->CreateComponent(nullptr);
            createdHere = true;
            FUnowned.emplace_back(Root);
        }
        // Children are owned by the root unless GetChildOwner says otherwise. FRoot also resolves
        // fixups and method names.
        FRoot = Root;
        FOwner = Root;
        Root->SetComponentStateFlag(csLoading, true);
        Root->SetComponentStateFlag(csReading, true);
        FLoaded.Add(Root);
        SetComponentName(Root, std::move(name));
        // The component reads its own properties and children through this reader.
        Root->ReadState(*this);
        Root->SetComponentStateFlag(csReading, false);
        // Fixups are bound after reading ends and before Loaded, so Loaded sees the references
        // already set.
        ApplyFixups();
        FLoaded.CallLoaded();
    } catch (...) {
        // Nothing read is left half-loaded; objects that stay get no Loaded.
        FLoaded.EndLoading();
        // The fixups are dropped before the unowned components are freed, so no reference is ever
        // bound to a freed object.
        FFixups.clear();
        FLoaded.Clear();
        FDeclined = nullptr;
        FreeUnownedComponents();
        // A root created here has just been freed through FUnowned. A root passed in by the caller
        // stays in FRoot and FOwner.
        if (createdHere) FRoot = FOwner = nullptr;
        throw;
    }
    // On success the unowned components belong to the caller and are no longer tracked.
    FUnowned.clear();
    FDeclined = nullptr;
    return Root;
}

// Creates the component under the current FOwner. With no owner, it is tracked in FUnowned so that
// a failed read frees it. The parent is set before the name and before ReadState.
TComponent* TReader::ReadComponent() {
    TNestingLevel level(FDepth);
    CheckReadDepth(level);
    ReadPrefix();
    std::string className = ReadStr();
    std::string name = ReadStr();
    TComponent* component = FindClass(className)->CreateComponent(FOwner);
    if (!FOwner) FUnowned.emplace_back(component);
    component->SetComponentStateFlag(csLoading, true);
    FLoaded.Add(component);
    component->SetParentComponent(FParent);
    SetComponentName(component, std::move(name));
    component->SetComponentStateFlag(csReading, true);
    component->ReadState(*this);
    component->SetComponentStateFlag(csReading, false);
    return component;
}

// Reads the property list, then the child list, each ended by Null. While the children are read,
// FParent and FOwner hold this instance's child parent and child owner, or FRoot when there is no
// child owner.
void TReader::ReadData(TComponent* Instance) {
    while (!EndOfList()) ReadProperty(Instance);
    ReadValue();
    TComponent* childOwner = Instance->GetChildOwner();
    TScopedValue<TComponent*> parent(FParent, Instance->GetChildParent());
    TScopedValue<TComponent*> owner(FOwner, childOwner ? childOwner : FRoot);
    while (!EndOfList()) ReadComponent();
    ReadValue();
}

// OnSetName is given the name before SetName is called.
void TReader::SetComponentName(TComponent* Component, std::string Name) {
    if (OnSetName) OnSetName(this, Component, Name);
    Component->SetName(Name);
}

// Properties ----------------------------------------------------------------

void TReader::ReadProperty(TPersistent* Instance) {
    // The name may be a dotted path. The value's start is recorded after the name so that a failed
    // value can be rewound and skipped.
    std::string path = ReadStr();
    std::int64_t valueStart = FStream.Position();
    try {
        ReadPropertyValue(Instance, path);
    } catch (const Exception& e) {
        // An error that OnError has already declined is passed up as it is, instead of being
        // skipped and offered again at each enclosing property.
        if (FDeclined && std::current_exception() == FDeclined) throw;
        // Only a value whose structure is sound can be stepped over; a broken
        // one raises its stream error from here.
        FStream.SetPosition(valueStart);
        // SkipValue throws if the value's structure is broken, so only well-formed values are
        // stepped over.
        SkipValue();
        if (!HandleError(e)) throw;
    }
}

// The error counts as handled only when OnError sets the flag. Without OnError, every error is
// declined and kept in FDeclined.
bool TReader::HandleError(const Exception& E) {
    bool handled = false;
    if (OnError) OnError(this, E.Message(), handled);
    if (!handled) FDeclined = std::current_exception();
    return handled;
}

// Walks a dotted path through class properties that are not references. For example, in
// "Font.Style" the Font property must hold a TPersistent, and Style is then looked up on that
// object. A final name with no published property is tried as a defined property.
void TReader::ReadPropertyValue(TPersistent* Instance, const std::string& Path) {
    TPersistent* target = Instance;
    std::string_view rest = Path;
    for (auto dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
        const TPropInfo* prop = GetPropInfo(target, rest.substr(0, dot));
        TPersistent* sub = nullptr;
        if (prop && prop->Kind == tkClass && !prop->IsReference)
            sub = dynamic_cast<TPersistent*>(prop->GetObj(target));
        if (!sub) UnknownProperty(Path);
        target = sub;
        rest.remove_prefix(dot + 1);
    }
    if (const TPropInfo* prop = GetPropInfo(target, rest)) return ReadPropValue(target, *prop);
    if (!ReadDefinedProperty(target, std::string(rest))) UnknownProperty(Path);
}

// DefineProperties calls back DefineProperty or DefineBinaryProperty for each name it defines.
// Only the first one that matches FPropName reads, and FPropDone reports whether one did. Both
// values are scoped, so nested reads keep their own.
bool TReader::ReadDefinedProperty(TPersistent* Instance, const std::string& Name) {
    TScopedValue<std::string> name(FPropName, Name);
    TScopedValue<bool> done(FPropDone, false);
    Instance->DefineProperties(*this);
    return FPropDone;
}

void TReader::DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc /*WriteData*/,
                             bool /*HasData*/) {
    // The name match ignores case. The writer arguments are not used when reading.
    if (FPropDone || !ReadData || !SameText(Name, FPropName)) return;
    FPropDone = true;
    ReadData(*this);
}

void TReader::DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc /*WriteData*/,
                                   bool /*HasData*/) {
    if (FPropDone || !ReadData || !SameText(Name, FPropName)) return;
    FPropDone = true;
    // The Binary value is copied into a fresh memory stream at position 0, so the callback sees
    // only this block.
    if (ReadValue() != TValueType::Binary) InvalidValue();
    std::int64_t count = ReadLength(1);
    TMemoryStream block;
    block.WriteBuffer(TakeBytes(count), count);
    block.SetPosition(0);
    ReadData(block);
}

// The property's kind chooses which value reader runs; any other kind is an invalid value.
void TReader::ReadPropValue(TPersistent* Instance, const TPropInfo& Prop) {
    switch (Prop.Kind) {
        case tkInteger:
            return SetOrdProp(Instance, Prop, ReadInteger());
        case tkBool:
        case tkEnumeration:
            return SetEnumProp(Instance, Prop, ReadIdent());
        case tkSet: {
            // Each name's ordinal sets one bit; for example, names with ordinals 0 and 3 give
            // 0b1001, which is 9. An ordinal below 0 or of 64 and up has no bit in the mask and is
            // rejected.
            std::int64_t mask = 0;
            for (const std::string& name : ReadSet()) {
                int value = Prop.EnumType->ValueOf(name);
                if (value < 0 || value >= 64) InvalidValue();
                mask |= std::int64_t{1} << value;
            }
            return SetOrdProp(Instance, Prop, mask);
        }
        case tkFloat:
            return SetFloatProp(Instance, Prop, ReadFloat());
        case tkString:
            return SetStrProp(Instance, Prop, ReadString());
        case tkWString:
            return SetWideStrProp(Instance, Prop, ReadWideString());
        case tkClass:
            return ReadClassValue(Instance, Prop);
        case tkMethod:
            return ReadMethodValue(Instance, Prop);
        default:
            InvalidValue();
    }
}

// For a reference property, nil is set at once and a name is queued as a fixup, because the
// component it names may not have been read yet. Otherwise only a Collection value into an
// existing collection is accepted.
void TReader::ReadClassValue(TPersistent* Instance, const TPropInfo& Prop) {
    TValueType next = NextValue();
    if (Prop.IsReference) {
        if (next == TValueType::Nil) {
            ReadValue();
            return SetObjectProp(Instance, Prop, nullptr);
        }
        if (next != TValueType::Ident) InvalidValue();
        std::string name = ReadIdent();
        if (Prop.IsReadOnly()) throw EPropertyError(rtlmsg::PropertyReadOnly);
        // The instance is held weakly, so a fixup whose object was freed before binding is
        // skipped.
        FFixups.push_back({TWeakRef<TObject>(Instance), &Prop, std::move(name)});
        return;
    }
    auto* collection = dynamic_cast<TCollection*>(GetObjectProp(Instance, Prop));
    if (next != TValueType::Collection || !collection) InvalidValue();
    ReadCollection(collection);
}

// Nil clears the method at once. A name is resolved on FRoot now only to check its signature, and
// it is bound later as a fixup.
void TReader::ReadMethodValue(TPersistent* Instance, const TPropInfo& Prop) {
    TValueType next = NextValue();
    if (next == TValueType::Nil) {
        ReadValue();
        return SetMethodProp(Instance, Prop, {});
    }
    if (next != TValueType::Ident) InvalidValue();
    std::string name = ReadIdent();
    // Checked now, so that the error belongs to this property; bound at the end.
    TMethod method = MethodAddress(FRoot, name);
    if (!method || *method.Signature != *Prop.MethodSignature) InvalidValue();
    if (Prop.IsReadOnly()) throw EPropertyError(rtlmsg::PropertyReadOnly);
    FFixups.push_back({TWeakRef<TObject>(Instance), &Prop, std::move(name)});
}

// Fix-ups -------------------------------------------------------------------

TComponent* FindReferencedComponent(TComponent* Root, std::string_view Name) {
    // Resolves a dotted name. The first part names a child of Root, "Owner", or Root's own name.
    // Each later part is looked up among the current component's children, and "Owner" after the
    // first part leaves the current component as it is. For example, "Panel1.Button1" gives
    // Root->FindComponent("Panel1")->FindComponent("Button1"). The first missing part yields
    // nullptr.
    if (!Root) return nullptr;
    TComponent* current = nullptr;
    std::string_view rest = Name;
    bool first = true;
    while (true) {
        auto dot = rest.find('.');
        std::string_view part = rest.substr(0, dot);
        // An empty name names nothing, not the root whose name was cleared.
        if (part.empty()) return nullptr;
        if (SameText(part, "Owner")) {
            if (first) current = Root;
        } else {
            TComponent* found = (first ? Root : current)->FindComponent(part);
            if (!found && first && SameText(part, Root->Name())) found = Root;
            current = found;
        }
        if (!current || dot == std::string_view::npos) return current;
        rest.remove_prefix(dot + 1);
        first = false;
    }
}

// A method is looked up on Root again when it is bound. An object name that resolves to nothing
// leaves the property unset.
void ApplyPropertyFixup(TComponent* Root, const TPropertyFixup& Fixup) {
    TObject* instance = Fixup.Instance.Get();
    if (!instance) return;
    if (Fixup.Prop->Kind == tkMethod) {
        SetMethodProp(instance, *Fixup.Prop, MethodAddress(Root, Fixup.Name));
    } else if (TComponent* target = FindReferencedComponent(Root, Fixup.Name)) {
        SetObjectProp(instance, *Fixup.Prop, target);
    }
    // A name that names nothing (names cleared while reading, another root)
    // leaves the reference empty.
}

// The list is moved out first, so FFixups is empty while binding runs. Each failure is offered to
// OnError; handled ones are skipped, and the first declined one is rethrown with the rest left
// unbound.
void TReader::ApplyFixups() {
    std::vector<TPropertyFixup> fixups = std::move(FFixups);
    FFixups.clear();
    for (const TPropertyFixup& fixup : fixups) {
        try {
            ApplyPropertyFixup(FRoot, fixup);
        } catch (const Exception& e) {
            if (!HandleError(e)) throw;
        }
    }
}

// Frees the components in reverse order of creation, skipping any that are already gone.
void TReader::FreeUnownedComponents() {
    std::vector<TWeakRef<TComponent>> unowned = std::move(FUnowned);
    FUnowned.clear();
    for (auto it = unowned.rbegin(); it != unowned.rend(); ++it)
        if (TComponent* c = it->Get()) c->Free();
}
