// TsxObject: component streams, cloning and the stream reader's and writer's
// tree hooks.
#include "platform/rtl/component_copy.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "scene/sx_scene_object.h"

namespace {
constexpr int kReaderBufferSize = 1024;
constexpr int kWriterBufferSize = 4096;

// The handlers of the readers that load scene objects.
class TsxLoadHandlers : public TObject {
public:
    // Loaded objects never clash with names already in their owner.
    void ClearName(TReader*, TComponent*, std::string& Name) { Name.clear(); }
    // Unknown or unreadable properties are skipped and reading goes on.
    void SkipError(TReader*, const std::string&, bool& Handled) { Handled = true; }
};
}  // namespace

// The name is blanked for the write and put back on both paths; without the catch, a failing
// writer would leave the object nameless.
void TsxObject::SaveToBinStream(TStream& Stream) {
    std::string name = Name();
    ChangeName("");
    try {
        TWriter writer(Stream, kWriterBufferSize);
        writer.WriteRootComponent(this);
    } catch (...) {
        ChangeName(name);
        throw;
    }
    ChangeName(name);
}

void TsxObject::SaveToTextStream(TStream& Stream) {
    TMemoryStream binary;
    SaveToBinStream(binary);
    // SaveToBinStream leaves the position at the end of what it wrote, and the conversion reads
    // from the current position.
    binary.SetPosition(0);
    ObjectBinaryToText(binary, Stream);
}

void TsxObject::LoadFromBinStream(TStream& Stream) {
    // The handlers live on this frame, so they outlast the reader that calls them.
    TsxLoadHandlers handlers;
    TReader reader(Stream, kReaderBufferSize);
    reader.OnSetName = Method<&TsxLoadHandlers::ClearName>(&handlers);
    reader.OnError = Method<&TsxLoadHandlers::SkipError>(&handlers);
    reader.ReadRootComponent(this);
}

TsxObject* TsxObject::Clone(TComponent* Owner) {
    // TOwned frees the copy if CopyComponentTree throws; release hands it to the caller only once
    // copying has succeeded.
    TOwned<TsxObject> copy(static_cast<TsxObject*>(ClassType()->CreateComponent(Owner)));
    CopyComponentTree(this, copy.get());
    return copy.release();
}

void TsxObject::LoadedRecursive() {
    Loaded();
    for (int i = 0; i < GetChildrenCount(); ++i) GetChild(i)->LoadedRecursive();
}

void TsxObject::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    // A content holder reports nothing itself, because its parent reports the holder's stored
    // children as its own; they come just before the holder, which is reported only when it is
    // stored.
    if (IsStreamContent()) return;
    for (TsxObject* child : ChildObjects()) {
        if (child->IsStreamContent()) {
            for (TsxObject* grandchild : child->ChildObjects())
                if (grandchild->Stored()) Proc(grandchild);
        }
        if (child->Stored()) Proc(child);
    }
}

TComponent* TsxObject::GetParentComponent() const {
    TsxObject* parent = FParent;
    // Only one skipped level is stepped over; an object without a parent names the scene host's
    // component instead.
    if (parent && parent->IsSkippedStreamParent()) parent = parent->Parent();
    if (parent) return parent;
    if (IsxScene* scene = Scene()) return scene->GetComponent();
    return nullptr;
}

void TsxObject::SetParentComponent(TComponent* Value) {
    // A Value that is neither a scene object nor a scene leaves the object without any parent.
    if (FParent) FParent->RemoveObject(this);
    if (auto* parent = dynamic_cast<TsxObject*>(Value)) {
        parent->AddObject(this);
    } else if (auto* scene = dynamic_cast<IsxScene*>(Value)) {
        scene->AddObject(this);
    }
}
