#include "scene/sx_scene_create.h"

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "scene/sx_scene_object.h"

namespace {
constexpr int kCreateBufferSize = 4096;

// The class named by the root record at the stream's position.
TClass RootClassOf(TStream& Stream) {
    TReader reader(Stream, kCreateBufferSize);
    reader.ReadSignature();
    reader.ReadPrefix();
    return FindClass(reader.ReadStr());
}

TsxObject* CreateAndLoad(TComponent* Owner, TStream& Stream) {
    std::int64_t start = Stream.Position();
    TClass objectClass = RootClassOf(Stream);
    // Any other registered class would be taken for a scene object it is not.
    if (!objectClass->InheritsFrom(TsxObject::StaticClass())) return nullptr;
    TOwned<TsxObject> object(static_cast<TsxObject*>(objectClass->CreateComponent(Owner)));
    Stream.SetPosition(start);
    object->LoadFromBinStream(Stream);
    return object.release();
}
}  // namespace

TsxObject* sxCreateObjectFromStream(TComponent* Owner, TStream& Stream) {
    try {
        TMemoryStream binary;
        ObjectTextToBinary(Stream, binary);
        binary.SetPosition(0);
        return CreateAndLoad(Owner, binary);
    } catch (...) {
        return nullptr;
    }
}

TsxObject* sxCreateObjectFromBinStream(TComponent* Owner, TStream& Stream) {
    try {
        return CreateAndLoad(Owner, Stream);
    } catch (...) {
        return nullptr;
    }
}
