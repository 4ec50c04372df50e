/*
 * A style-list entry that owns its style and an image child, "result", whose bitmap is the
 * thumbnail.
 */
#include "app/style_item.h"

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_objects_image.h"

namespace {
constexpr int ThumbnailSize = 48;
constexpr float ThumbnailPadding = 4;
}  // namespace

TsxStyleItem::TsxStyleItem(TComponent* AOwner) : TsxListBoxItem(AOwner), FStyle(new TIconStyle) {
    SetStored(false);
    SetWidth(ItemWidth);
    FResult = new TsxImage(this);
    FResult->SetStored(false);
    FResult->SetResourceName("result");
    FResult->Padding()->SetRect({ThumbnailPadding, ThumbnailPadding, ThumbnailPadding, ThumbnailPadding});
    FResult->SetHitTest(false);
    FResult->SetAlign(vaClient);
    FResult->SetWrapMode(sxImageOriginal);
    // The bitmap is sized here so that Thumbnail has a size before any composition.
    FResult->Bitmap()->SetSize(ThumbnailSize, ThumbnailSize);
    FResult->SetParent(this);
}

TsxStyleItem::~TsxStyleItem() = default;

void TsxStyleItem::SetStyle(std::unique_ptr<TIconStyle> Value) {
    // Ignoring nullptr keeps FStyle never null, which both Style accessors rely on when they
    // dereference it.
    if (Value) FStyle = std::move(Value);
}

TsxBitmap* TsxStyleItem::Thumbnail() const { return FResult->Bitmap(); }
