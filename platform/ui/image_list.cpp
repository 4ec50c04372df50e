/*
 * Keeps an image list's pictures as raw pixel blocks checked against the list's size, and tells a
 * change callback and every registered link after each edit. Resize, Add, Delete, Clear and
 * ReadData all go through Change, which an update bracket holds back to a single call at its
 * close. Each link points back at its list and the list holds the link pointers, so registering,
 * unregistering and either destructor keep both sides in step. The "Bitmap" property moves the
 * pictures through a stream that starts with a 12-byte header.
 */
#include "platform/ui/image_list.h"

#include <algorithm>

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/bitmap.h"

namespace {
constexpr const char* InvalidImageSize = "Invalid image size";
// Three 32-bit integers: count, width and height.
constexpr std::int64_t HeaderSize = 12;

// Four bytes per pixel, multiplied as size_t rather than int; for example, 16 x 16 gives 1024.
std::size_t PixelBytes(int Width, int Height) {
    return static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) * 4;
}
}  // namespace

// TChangeLink -------------------------------------------------------------------

TChangeLink::~TChangeLink() {
    // Leaves the list so that its Change loop no longer reaches this freed link.
    if (FSender) FSender->UnRegisterChanges(this);
}

void TChangeLink::Change() {
    if (OnChange) OnChange(FSender);
}

// TCustomImageList --------------------------------------------------------------

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

// Each pass removes the last entry and clears that link's FSender, so no link destroyed later
// calls back into this list.
TCustomImageList::~TCustomImageList() {
    while (!FChangeLinks.empty()) UnRegisterChanges(FChangeLinks.back());
}

void TCustomImageList::SetWidth(int Value) { Resize(Value, FHeight); }

void TCustomImageList::SetHeight(int Value) { Resize(FWidth, Value); }

void TCustomImageList::Resize(int AWidth, int AHeight) {
    if (AWidth < 1 || AHeight < 1) throw EInvalidOperation(InvalidImageSize);
    // An unchanged size keeps the pictures and fires nothing.
    if (AWidth == FWidth && AHeight == FHeight) return;
    FWidth = AWidth;
    FHeight = AHeight;
    // Pictures of the old size have no place in the new one.
    FImages.clear();
    Change();
}

int TCustomImageList::Add(const TImageListPixels& Pixels) {
    // At 16 x 16 the block must be exactly 1024 bytes.
    if (Pixels.size() != PixelBytes(FWidth, FHeight)) throw EInvalidOperation(InvalidImageSize);
    FImages.push_back(Pixels);
    Change();
    return Count() - 1;
}

int TCustomImageList::Add(TBitmap* Image, TBitmap* Mask) {
    // The size is checked here, so a wrong bitmap raises before its pixels are taken.
    if (!Image || Image->Width() != FWidth || Image->Height() != FHeight) throw EInvalidOperation(InvalidImageSize);
    return Add(Image->Pixels());
}

const TImageListPixels& TCustomImageList::Image(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
    return FImages[static_cast<std::size_t>(Index)];
}

void TCustomImageList::Delete(int Index) {
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
    FImages.erase(FImages.begin() + Index);
    Change();
}

void TCustomImageList::Clear() {
    if (FImages.empty()) return;
    FImages.clear();
    Change();
}

void TCustomImageList::BeginUpdate() { ++FUpdateCount; }

void TCustomImageList::EndUpdate() {
    // An EndUpdate without an open bracket does nothing; only the outermost close fires, and only
    // when a change was held back.
    if (FUpdateCount == 0 || --FUpdateCount > 0) return;
    if (FChanged) Change();
}

void TCustomImageList::RegisterChanges(TChangeLink* Value) {
    // Registering a link again with the same list does nothing; a link on another list moves here.
    if (!Value || Value->FSender == this) return;
    if (Value->FSender) Value->FSender->UnRegisterChanges(Value);
    Value->FSender = this;
    FChangeLinks.push_back(Value);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* Value) {
    auto at = std::find(FChangeLinks.begin(), FChangeLinks.end(), Value);
    if (at == FChangeLinks.end()) return;
    FChangeLinks.erase(at);
    Value->FSender = nullptr;
}

void TCustomImageList::Change() {
    // Inside a bracket the change is only remembered for EndUpdate.
    if (FUpdateCount > 0) {
        FChanged = true;
        return;
    }
    FChanged = false;
    if (OnChange) OnChange(this);
    // By index: a link told may leave the list.
    for (std::size_t i = 0; i < FChangeLinks.size(); ++i) FChangeLinks[i]->Change();
}

void TCustomImageList::DefineProperties(TFiler& Filer) {
    TComponent::DefineProperties(Filer);
    Filer.DefineBinaryProperty(
        "Bitmap", [this](TStream& Stream) { ReadData(Stream); }, [this](TStream& Stream) { WriteData(Stream); },
        Count() > 0);
}

void TCustomImageList::ReadData(TStream& Stream) {
    // A header or a picture count the block cannot hold reads nothing.
    const std::int64_t available = Stream.Remaining();
    if (available < HeaderSize) return;
    const std::int32_t count = Stream.ReadInt32LE();
    const std::int32_t width = Stream.ReadInt32LE();
    const std::int32_t height = Stream.ReadInt32LE();
    if (count < 0 || width < 1 || height < 1) return;
    const std::int64_t body = available - HeaderSize;
    // Checked before multiplying by 4, so the product cannot overflow.
    if (static_cast<std::int64_t>(width) * height > body / 4) return;
    const std::int64_t pictureBytes = static_cast<std::int64_t>(width) * height * 4;
    // For example, 100 bytes after the header at 2 x 2 (16-byte pictures) allow at most 6
    // pictures.
    if (count > body / pictureBytes) return;

    // The pictures are read into a separate vector and moved in at the end, so the list changes
    // only after every picture is read.
    std::vector<TImageListPixels> images(static_cast<std::size_t>(count));
    for (TImageListPixels& image : images) {
        image.resize(static_cast<std::size_t>(pictureBytes));
        Stream.ReadBuffer(image.data(), pictureBytes);
    }
    // The stored size replaces the current one without Resize, so no extra Change fires and the
    // new pictures are not cleared.
    FWidth = width;
    FHeight = height;
    FImages = std::move(images);
    Change();
}

void TCustomImageList::WriteData(TStream& Stream) const {
    Stream.WriteInt32LE(Count());
    Stream.WriteInt32LE(FWidth);
    Stream.WriteInt32LE(FHeight);
    for (const TImageListPixels& image : FImages)
        Stream.WriteBuffer(image.data(), static_cast<std::int64_t>(image.size()));
}

// TImageList ----------------------------------------------------------------------

void TImageList::DeclareProperties(TPropertyList& p) {
    p.Integer("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight).Default(16);
    p.Integer("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth).Default(16);
}
