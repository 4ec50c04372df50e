/*
 * Keeps an image list's pictures as owned scene bitmaps in FBitmaps, beside the platform images
 * that the base list holds. AddBitmap and ReadImages append to FBitmaps and then call
 * UpdateImages, which at design time rebuilds the platform images from the bitmaps.
 * DefineProperties ties ReadImages and WriteImages to the stored "Images" data. WriteImages writes
 * the layout that ReadImages reads back.
 */
#include "controls/sx_actions.h"

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/ui/bitmap.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"

TsxImageList::TsxImageList(TComponent* AOwner) : TCustomImageList(AOwner) {
    // 32 x 32 matches the Default(32) that DeclareProperties gives both Width and Height.
    SetWidth(32);
    SetHeight(32);
}

TsxImageList::~TsxImageList() { ClearBitmaps(); }

void TsxImageList::DeclareProperties(TPropertyList& p) {
    using T = TsxImageList;
    p.Integer("Height", &T::Height, &T::SetHeight).Default(32);
    p.Integer("Width", &T::Width, &T::SetWidth).Default(32);
}

void TsxImageList::DefineProperties(TFiler& Filer) {
    TCustomImageList::DefineProperties(Filer);
    Filer.DefineBinaryProperty(
        "Images", [this](TStream& Stream) { ReadImages(Stream); }, [this](TStream& Stream) { WriteImages(Stream); },
        BitmapCount() > 0);
}

TsxBitmap* TsxImageList::GetBitmap(int Index) const {
    if (Index < 0 || Index >= BitmapCount()) return nullptr;
    // The bounds check above keeps a negative index from reaching the size_t cast.
    return FBitmaps[static_cast<std::size_t>(Index)].get();
}

void TsxImageList::ClearBitmaps() {
    Clear();
    FBitmaps.clear();
}

int TsxImageList::AddBitmap(TsxBitmap* Source) {
    // The copy takes the list's size at the time of the call. If Width or Height changes later,
    // UpdateImages skips this bitmap.
    TOwned<TsxBitmap> bitmap(new TsxBitmap(Width(), Height()));
    const TsxRect source = sxRect(0, 0, static_cast<float>(Source->Width()), static_cast<float>(Source->Height()));
    TsxRect target = source;
    // Example: a 64 x 32 source in a 32 x 32 list becomes a 32 x 16 picture, centred vertically.
    sxFitRect(target, sxRect(0, 0, static_cast<float>(Width()), static_cast<float>(Height())));
    if (TsxCanvas* canvas = bitmap->GetCanvas()) canvas->DrawBitmap(Source, source, target, 1, false);
    FBitmaps.push_back(std::move(bitmap));
    UpdateImages();
    return BitmapCount() - 1;
}

void TsxImageList::ReadImages(TStream& Stream) {
    // With fewer than 4 bytes there is no count to read, and the list only refreshes its platform
    // images.
    if (Stream.Remaining() >= 4) {
        const std::int32_t count = Stream.ReadInt32LE();
        for (std::int32_t i = 0; i < count && Stream.Remaining() >= 4; ++i) {
            const std::int32_t length = Stream.ReadInt32LE();
            // Example: a record claiming 100 bytes with 60 left stops the reading. The pictures
            // read before it stay.
            if (length < 0 || length > Stream.Remaining()) break;
            TMemoryStream picture;
            // A count of 0 would make CopyFrom take the whole stream.
            if (length > 0) picture.CopyFrom(Stream, length);
            picture.SetPosition(0);
            FBitmaps.emplace_back(TsxBitmap::CreateFromStream(picture));
        }
    }
    UpdateImages();
}

void TsxImageList::WriteImages(TStream& Stream) {
    // The count goes before the records, as ReadImages expects.
    Stream.WriteInt32LE(BitmapCount());
    for (const TOwned<TsxBitmap>& bitmap : FBitmaps) {
        TMemoryStream picture;
        bitmap->SaveToStream(picture);
        Stream.WriteInt32LE(static_cast<std::int32_t>(picture.Size()));
        // An empty picture is written as a length of 0 with no bytes, and ReadImages reads it back
        // without copying.
        if (picture.Size() > 0) Stream.WriteBuffer(picture.Memory(), picture.Size());
    }
}

void TsxImageList::UpdateImages() {
    // At run time the platform images are left as they are.
    if (!InState(csDesigning)) return;
    BeginUpdate();
    Clear();
    for (const TOwned<TsxBitmap>& bitmap : FBitmaps) {
        // Bitmaps of another size are left out, so after a skip the platform indexes no longer
        // match the bitmap indexes.
        if (bitmap->Width() != Width() || bitmap->Height() != Height()) continue;
        TOwned<TBitmap> image(new TBitmap());
        image->Assign(bitmap.get());
        Add(image.get(), nullptr);
    }
    EndUpdate();
}
