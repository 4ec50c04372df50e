/*
 * Copies a component tree into an existing root by walking the source the way the stream writer
 * would, and setting the copy the way the reader would. Published values go straight from getter
 * to setter, through the same checks and conversions the stream form imposes. Only properties an
 * object defines itself go through a small memory stream. Child components are created by class
 * name under the copy's child owner or root. References and event handlers are recorded by name as
 * fixups and bound after the whole tree exists. Then every created component gets Loaded, or on
 * failure EndLoading.
 */
#include "platform/rtl/component_copy.h"

#include <utility>
#include <vector>

#include "platform/rtl/extended80.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/filer_scopes.h"

namespace {
// Names and dotted property paths are short strings in a stream.
constexpr size_t kLongestStreamName = 255;

[[noreturn]] void CopyWriteError() { throw EWriteError(rtlmsg::WriteError); }
[[noreturn]] void CopyInvalidValue() { throw EReadError(rtlmsg::InvalidPropertyValue); }
[[noreturn]] void CopyUnknownProperty(std::string_view Name) {
    throw EReadError(FormatMsg(rtlmsg::UnknownProperty, {Name}));
}

void CheckStreamName(size_t Length) {
    // A dotted path of 5 characters ("Font.") plus a 250-character name gives 255, which passes;
    // 256 fails as a write error, where streaming would fail.
    if (Length > kLongestStreamName) CopyWriteError();
}

// How the writer encodes an identifier: these names get value codes of their
// own, which the reader takes for something else than a name.
enum class TIdentForm { Name, Nil, Other };
TIdentForm IdentForm(std::string_view Ident) {
    // Compared ignoring ASCII case, so "NIL" counts as nil too.
    if (SameText(Ident, "nil")) return TIdentForm::Nil;
    if (SameText(Ident, "True") || SameText(Ident, "False") || SameText(Ident, "Null")) return TIdentForm::Other;
    return TIdentForm::Name;
}

// A value goes through the 10-byte float of the stream form: the same double
// comes back, except that a NaN comes back quiet.
double ThroughStreamFloat(double Value) { return ExtendedToDouble(DoubleToExtended(Value)); }

// Where a property of the source goes in the copy. The reader looks a dotted
// path up in the copy only when it reads a value below it, so the object is
// found on first use.
class TCopyTarget {
public:
    explicit TCopyTarget(TPersistent* Object) : FObject(Object) {}
    // Describes a sub-object only by its parent and the source's property, so the copy's object is
    // not looked up until a value below it is set.
    TCopyTarget(TCopyTarget& Parent, TPersistent* SourceParent, const TPropInfo& Prop)
        : FParent(&Parent), FSourceParent(SourceParent), FProp(&Prop) {}

    TPersistent* Get();
    // The copy's property that stands for the source's Prop of Source.
    const TPropInfo& PropertyFor(TPersistent* Source, const TPropInfo& Prop);

private:
    TCopyTarget* FParent = nullptr;
    TPersistent* FSourceParent = nullptr;
    const TPropInfo* FProp = nullptr;
    // Cached after the first successful lookup.
    TPersistent* FObject = nullptr;
};

TPersistent* TCopyTarget::Get() {
    if (FObject) return FObject;
    const TPropInfo& prop = FParent->PropertyFor(FSourceParent, *FProp);
    TPersistent* sub = nullptr;
    // Only an owned sub-object (a class property that is not a reference) whose value is a
    // TPersistent can be descended into; anything else fails as an unknown property under the
    // source's name.
    if (prop.Kind == tkClass && !prop.IsReference) sub = dynamic_cast<TPersistent*>(prop.GetObj(FParent->Get()));
    if (!sub) CopyUnknownProperty(FProp->Name);
    FObject = sub;
    return sub;
}

const TPropInfo& TCopyTarget::PropertyFor(TPersistent* Source, const TPropInfo& Prop) {
    TPersistent* target = Get();
    // One class, one property table: no lookup by name.
    if (target->ClassType() == Source->ClassType()) return Prop;
    // Looked up by name in the copy's class, which may differ from the source's class; a missing
    // name fails as an unknown property.
    const TPropInfo* found = GetPropInfo(target, Prop.Name);
    if (!found) CopyUnknownProperty(Prop.Name);
    return *found;
}

class TComponentCopier;

// Hears the properties a source object defines itself and hands each to the
// copy's handler of the same name, through the handlers' own stream form.
class TDefinedPropertyCopy : public TFiler {
public:
    TDefinedPropertyCopy(TCopyTarget& Target, size_t PathLength) : FTarget(Target), FPathLength(PathLength) {}

    void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData) override;
    void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                              bool HasData) override;

private:
    TCopyTarget& FTarget;
    size_t FPathLength;
};

// Offers one defined property's value to the copy's DefineProperties.
class TDefinedPropertyRead : public TFiler {
public:
    TDefinedPropertyRead(const std::string& Name, TMemoryStream& Value, bool Binary)
        : FName(Name), FValue(Value), FBinary(Binary) {}

    void DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc, bool) override {
        if (!Takes(Name, ReadData)) return;
        // A value written as text-form data cannot feed a binary reader, and the reverse, so a
        // mismatch is refused.
        if (FBinary) CopyInvalidValue();
        TReader reader(FValue, 0);
        ReadData(reader);
    }
    void DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc, bool) override {
        if (!Takes(Name, ReadData)) return;
        if (!FBinary) CopyInvalidValue();
        ReadData(FValue);
    }
    bool Done() const { return FDone; }

private:
    template <class Proc>
    bool Takes(const std::string& Name, const Proc& ReadData) {
        // Only the first definition with a matching name and a reader takes the value; names
        // compare ignoring case, and later matches are ignored.
        if (FDone || !ReadData || !SameText(Name, FName)) return false;
        FDone = true;
        return true;
    }

    const std::string& FName;
    TMemoryStream& FValue;
    bool FBinary;
    bool FDone = false;
};

void ReadDefinedValue(TCopyTarget& Target, const std::string& Name, TMemoryStream& Value, bool Binary) {
    // Rewinds because writing left the position at the end.
    Value.SetPosition(0);
    TDefinedPropertyRead read(Name, Value, Binary);
    Target.Get()->DefineProperties(read);
    // Fails when the copy defines no reader for this name.
    if (!read.Done()) CopyUnknownProperty(Name);
}

void TDefinedPropertyCopy::DefineProperty(const std::string& Name, TReaderProc, TWriterProc WriteData, bool HasData) {
    // As with a writer, a property that reports no data, or has no writer, is left out, and the
    // copy keeps its own value.
    if (!HasData || !WriteData) return;
    CheckStreamName(FPathLength + Name.size());
    TMemoryStream value;
    {
        // The writer is scoped so it is finished before the value is read back.
        TWriter writer(value, 0);
        WriteData(writer);
    }
    ReadDefinedValue(FTarget, Name, value, false);
}

void TDefinedPropertyCopy::DefineBinaryProperty(const std::string& Name, TStreamProc, TStreamProc WriteData,
                                                bool HasData) {
    if (!HasData || !WriteData) return;
    TMemoryStream block;
    WriteData(block);
    CheckStreamName(FPathLength + Name.size());
    ReadDefinedValue(FTarget, Name, block, true);
}

class TComponentCopier {
public:
    TComponentCopier(TComponent* Source, TComponent* Copy) : FSourceRoot(Source), FRoot(Copy) {}
    void Run();

private:
    void CopyComponent(TComponent* Source, TComponent* Owner, TComponent* Parent);
    void CopyData(TComponent* Source, TComponent* Copy);
    void CopyProperties(TPersistent* Source, TCopyTarget& Target, size_t PathLength);
    void CopyProperty(TPersistent* Source, TCopyTarget& Target, const TPropInfo& Prop, size_t PathLength);
    void CopyValue(TPersistent* Source, TCopyTarget& Target, const TPropInfo& Prop);
    void CopyObject(TPersistent* Source, TCopyTarget& Target, const TPropInfo& Prop, size_t PathLength);
    void CopyCollection(TCollection* Source, TCollection* Copy);
    void CopyReference(TPersistent* Source, TCopyTarget& Target, const TPropInfo& Prop, size_t PathLength);
    void CopyMethod(TPersistent* Source, TCopyTarget& Target, const TPropInfo& Prop, size_t PathLength);
    void ApplyFixups();

    TComponent* FSourceRoot;
    TComponent* FRoot;
    // Every component created by the copy, so all of them get Loaded, or EndLoading on failure.
    TLoadingObjects FLoaded;
    // Reference and handler assignments held by name until the whole tree exists, so a property
    // may name a component copied later.
    std::vector<TPropertyFixup> FFixups;
    // FDepth counts nested components and FValueDepth nested collections; each is limited
    // separately.
    int FDepth = 0;
    int FValueDepth = 0;
};

void TComponentCopier::Run() {
    // The root's class name must fit a stream name, as it would in a written stream.
    CheckStreamName(FSourceRoot->ClassName().size());
    TNestingLevel level(FDepth);
    try {
        FRoot->SetComponentStateFlag(csLoading, true);
        FRoot->SetComponentStateFlag(csReading, true);
        // Recorded before any data is read, so the root is included in the EndLoading cleanup if
        // copying fails.
        FLoaded.Add(FRoot);
        // The root's name is emptied before its properties are set.
        FRoot->SetName("");
        CopyData(FSourceRoot, FRoot);
        // Reading ends before the fixups are applied; Loaded runs only after every name has been
        // bound.
        FRoot->SetComponentStateFlag(csReading, false);
        ApplyFixups();
        FLoaded.CallLoaded();
    } catch (...) {
        FLoaded.EndLoading();
        throw;
    }
}

void TComponentCopier::CopyComponent(TComponent* Source, TComponent* Owner, TComponent* Parent) {
    TNestingLevel level(FDepth);
    if (level.TooDeep()) CopyWriteError();
    CheckStreamName(Source->ClassName().size());
    CheckStreamName(Source->Name().size());
    // The copy is created from the class registered under the source's class name, owned by the
    // owner chosen in CopyData.
    TComponent* copy = FindClass(Source->ClassName())->CreateComponent(Owner);
    copy->SetComponentStateFlag(csLoading, true);
    // Recorded right after creation, so a failure in its own data still reaches it through
    // EndLoading.
    FLoaded.Add(copy);
    // The parent is set before any property, as a reader does.
    copy->SetParentComponent(Parent);
    copy->SetName("");
    copy->SetComponentStateFlag(csReading, true);
    CopyData(Source, copy);
    copy->SetComponentStateFlag(csReading, false);
}

void TComponentCopier::CopyData(TComponent* Source, TComponent* Copy) {
    TCopyTarget target(Copy);
    CopyProperties(Source, target, 0);
    TComponent* childOwner = Copy->GetChildOwner();
    // Children go to the copy's child owner when it names one, otherwise to the copied root; the
    // source is walked with its own root.
    TComponent* owner = childOwner ? childOwner : FRoot;
    TComponent* parent = Copy->GetChildParent();
    Source->GetChildren([&](TComponent* Child) { CopyComponent(Child, owner, parent); }, FSourceRoot);
}

void TComponentCopier::CopyProperties(TPersistent* Source, TCopyTarget& Target, size_t PathLength) {
    for (const auto& prop : Source->ClassType()->Properties()) CopyProperty(Source, Target, *prop, PathLength);
    TDefinedPropertyCopy defined(Target, PathLength);
    // Published properties first, then the ones the object defines itself, in the order a writer
    // emits them.
    Source->DefineProperties(defined);
}

void TComponentCopier::CopyProperty(TPersistent* Source, TCopyTarget& Target, const TPropInfo& Prop,
                                    size_t PathLength) {
    if (!IsStoredProp(Source, Prop)) return;
    // An owned sub-object is entered even when the property is read-only, because its values go
    // into the copy's existing object.
    if (Prop.Kind == tkClass && !Prop.IsReference) return CopyObject(Source, Target, Prop, PathLength);
    if (Prop.IsReadOnly()) return;
    if (Prop.Kind == tkClass) return CopyReference(Source, Target, Prop, PathLength);
    if (Prop.Kind == tkMethod) return CopyMethod(Source, Target, Prop, PathLength);
    // A value equal to the declared default is not copied, so the copy keeps its own value: with
    // the source's Tag at 0, the copy's Tag is unchanged.
    if (IsDefaultPropValue(Source, Prop)) return;
    CheckStreamName(PathLength + Prop.Name.size());
    CopyValue(Source, Target, Prop);
}

void TComponentCopier::CopyValue(TPersistent* Source, TCopyTarget& Target, const TPropInfo& Prop) {
    TPersistent* copy = Target.Get();
    const TPropInfo& to = Target.PropertyFor(Source, Prop);
    // Kinds must match between source and copy property, or the value is refused.
    if (to.Kind != Prop.Kind) CopyInvalidValue();
    switch (Prop.Kind) {
        case tkInteger:
            return SetOrdProp(copy, to, GetOrdProp(Source, Prop));
        case tkBool:
            // Any nonzero value becomes 1.
            return SetOrdProp(copy, to, GetOrdProp(Source, Prop) != 0 ? 1 : 0);
        case tkEnumeration:
            // By name, as the stream has it: a value without a name is refused.
            return SetEnumProp(copy, to, Prop.EnumType->NameOf(static_cast<int>(GetOrdProp(Source, Prop))));
        case tkSet: {
            const std::int64_t mask = GetOrdProp(Source, Prop);
            std::int64_t copied = 0;
            // Bit i of the source maps to the copy's value of the same name: if b is value 1 in
            // the source type and value 2 in the copy's, {b} sets bit 2. Only the first 64 values
            // fit.
            for (int i = 0; i < Prop.EnumType->Count() && i < 64; ++i) {
                if (!(mask & (std::int64_t{1} << i))) continue;
                const std::string& name = Prop.EnumType->NameOf(i);
                // A set member without a name cannot be written, so it fails as a write error.
                if (name.empty()) CopyWriteError();
                const int value = to.EnumType->ValueOf(name);
                // A name the copy's type lacks gives a negative value and is refused.
                if (value < 0 || value >= 64) CopyInvalidValue();
                copied |= std::int64_t{1} << value;
            }
            return SetOrdProp(copy, to, copied);
        }
        case tkFloat:
            return SetFloatProp(copy, to, ThroughStreamFloat(GetFloatProp(Source, Prop)));
        case tkString:
            return SetStrProp(copy, to, Prop.GetStr(Source));
        case tkWString:
            return SetWideStrProp(copy, to, Prop.GetWStr(Source));
        default:
            CopyInvalidValue();
    }
}

void TComponentCopier::CopyObject(TPersistent* Source, TCopyTarget& Target, const TPropInfo& Prop,
                                  size_t PathLength) {
    auto* value = dynamic_cast<TPersistent*>(GetObjectProp(Source, Prop));
    if (!value) return;
    // The sub-object's path adds the property name and a dot: at top level, "Font" gives 5.
    const size_t subPath = PathLength + Prop.Name.size() + 1;
    // This also ends a chain of sub-objects that leads back to itself.
    CheckStreamName(subPath);
    TCopyTarget sub(Target, Source, Prop);
    CopyProperties(value, sub, subPath);
    auto* collection = dynamic_cast<TCollection*>(value);
    if (!collection) return;
    CheckStreamName(PathLength + Prop.Name.size());
    const TPropInfo& to = Target.PropertyFor(Source, Prop);
    // The copy's property must also hold a collection object; otherwise the items have nowhere to
    // go.
    TCollection* copied = to.Kind == tkClass && !to.IsReference
                              ? dynamic_cast<TCollection*>(GetObjectProp(Target.Get(), to))
                              : nullptr;
    if (!copied) CopyInvalidValue();
    CopyCollection(collection, copied);
}

void TComponentCopier::CopyCollection(TCollection* Source, TCollection* Copy) {
    // Limits nesting of collections inside collection items.
    TNestingLevel level(FValueDepth);
    if (level.TooDeep()) CopyWriteError();
    // One Update for the whole copy instead of one per added item; the catch rebalances the count.
    Copy->BeginUpdate();
    try {
        // An empty collection is stored as no items: the copy keeps its own.
        if (Source->Count() > 0) Copy->Clear();
        for (int i = 0; i < Source->Count(); ++i) {
            TCopyTarget item(Copy->Add());
            // Each item's property paths start again at length 0.
            CopyProperties(Source->Items(i), item, 0);
        }
    } catch (...) {
        Copy->EndUpdate();
        throw;
    }
    Copy->EndUpdate();
}

void TComponentCopier::CopyReference(TPersistent* Source, TCopyTarget& Target, const TPropInfo& Prop,
                                     size_t PathLength) {
    auto* value = dynamic_cast<TComponent*>(GetObjectProp(Source, Prop));
    if (!value) return;
    // The reference is named relative to the source root; a component that cannot be named that
    // way is not copied.
    std::string name = ComponentReferenceName(FSourceRoot, value);
    if (name.empty()) return;
    CheckStreamName(PathLength + Prop.Name.size());
    TPersistent* copy = Target.Get();
    const TPropInfo& to = Target.PropertyFor(Source, Prop);
    if (to.Kind != tkClass || !to.IsReference) CopyInvalidValue();
    switch (IdentForm(name)) {
        case TIdentForm::Nil:
            // A reference named "nil" clears the copy's property; True, False and Null are
            // refused, since the stream would not read them as names.
            return SetObjectProp(copy, to, nullptr);
        case TIdentForm::Other:
            CopyInvalidValue();
        case TIdentForm::Name:
            break;
    }
    if (to.IsReadOnly()) throw EPropertyError(rtlmsg::PropertyReadOnly);
    // Recorded and bound by name after the tree is copied.
    FFixups.push_back({TWeakRef<TObject>(copy), &to, std::move(name)});
}

void TComponentCopier::CopyMethod(TPersistent* Source, TCopyTarget& Target, const TPropInfo& Prop,
                                  size_t PathLength) {
    const TMethod value = GetMethodProp(Source, Prop);
    if (!value) return;
    // Only handlers that the root publishes are bound again, by name, to the copy's root.
    std::string name = MethodName(FSourceRoot, value.Code);
    if (name.empty()) return;
    CheckStreamName(PathLength + Prop.Name.size());
    TPersistent* copy = Target.Get();
    const TPropInfo& to = Target.PropertyFor(Source, Prop);
    if (to.Kind != tkMethod) CopyInvalidValue();
    switch (IdentForm(name)) {
        case TIdentForm::Nil:
            return SetMethodProp(copy, to, {});
        case TIdentForm::Other:
            CopyInvalidValue();
        case TIdentForm::Name:
            break;
    }
    // The copy's root must publish a method of that name with the property's signature; this is
    // checked now, before the fixup is recorded.
    const TMethod method = MethodAddress(FRoot, name);
    if (!method || *method.Signature != *to.MethodSignature) CopyInvalidValue();
    if (to.IsReadOnly()) throw EPropertyError(rtlmsg::PropertyReadOnly);
    FFixups.push_back({TWeakRef<TObject>(copy), &to, std::move(name)});
}

void TComponentCopier::ApplyFixups() {
    // Moved into a local so the member list starts empty; the clear makes that certain, since a
    // moved-from vector's state is not guaranteed.
    std::vector<TPropertyFixup> fixups = std::move(FFixups);
    FFixups.clear();
    for (const TPropertyFixup& fixup : fixups) ApplyPropertyFixup(FRoot, fixup);
}
}  // namespace

void CopyComponentTree(TComponent* Source, TComponent* Copy) { TComponentCopier(Source, Copy).Run(); }
