/*
 * Builds picture list boxes whose items each hold a child image. AddFile and AddBitmap share
 * NewItem, which makes the item and image inside a BeginUpdate that ItemAdded closes. File items
 * wait with LoadPending until their first paint, when ItemPaint queues a TsxImageThread under the
 * list's lazily made worker group. Clear and the destructor cancel that group before the items go.
 * The horizontal and HUD classes change only style names and item sizing.
 */
#include "controls/sx_extctrls_imagelist.h"

#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_extctrls_image_thread.h"
#include "controls/sx_picture_files.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/update_field.h"
#include "platform/rtl/utf.h"
#include "scene/isx_scene.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_text.h"

namespace {
// Room under a picture for its file name.
constexpr TsxRect NamedImagePadding{4, 4, 4, 20};
constexpr TsxRect ImagePadding{4, 4, 4, 4};

// Target becomes Source reduced (never enlarged) to fit a square of Side.
void DrawFitted(TsxBitmap& Source, TsxBitmap& Target, float Side) {
    // Example: a 400 x 200 source fitted to Side 100 gives a 100 x 50 target.
    const TsxRect whole{0, 0, static_cast<float>(Source.Width()), static_cast<float>(Source.Height())};
    TsxRect fitted = whole;
    sxFitRect(fitted, {0, 0, Side, Side});
    Target.SetSize(Round32(sxRectWidth(fitted)), Round32(sxRectHeight(fitted)));
    // Cleared first, so the target keeps no leftover pixels where the drawn source is transparent.
    Target.Clear(0);
    if (TsxCanvas* canvas = Target.GetCanvas())
        canvas->DrawBitmap(&Source, whole,
                           {0, 0, static_cast<float>(Target.Width()), static_cast<float>(Target.Height())}, 1, false);
    Target.BitmapChanged();
}
}  // namespace

// TsxImageListBoxItem ---------------------------------------------------------------------

void TsxImageListBoxItem::ApplyStyle() {
    TsxListBoxItem::ApplyStyle();
    auto* list = dynamic_cast<TsxImageListBox*>(ListBox());
    // An item placed in another kind of list keeps only the inherited styling.
    if (!list) return;
    TsxObject* border = FindResource("textborder");
    if (TsxVisualObject* visual = border ? border->AsVisual() : nullptr) visual->SetVisible(list->ShowFileName());
    if (auto* text = dynamic_cast<TsxText*>(FindResource("text")))
        text->SetText(UTF8ToUTF16(ExtractFileName(FFileName)));
}

// TsxImageListBox -----------------------------------------------------------------------------

TsxImageListBox::TsxImageListBox(TComponent* AOwner) : TsxListBox(AOwner) {
    PresetResource("listboxstyle");
    // The width is truncated; a width of 100.7 gives 100.
    FItemHeight = static_cast<float>(Trunc32(Width()));
}

// Unqueues this list's waiting loaders before the items and their images are freed.
TsxImageListBox::~TsxImageListBox() { CancelLoaders(); }

void TsxImageListBox::DeclareProperties(TPropertyList& p) {
    using T = TsxImageListBox;
    p.Bool("ShowFileName", &T::ShowFileName, &T::SetShowFileName).Default(false);
    p.Bool("UseThumbnails", &T::UseThumbnails, &T::SetUseThumbnails).Default(true);
    p.Float("ItemHeight", &T::ItemHeight, &T::SetItemHeight).Default(100);
}

void TsxImageListBox::ApplyStyle() {
    TsxListBox::ApplyStyle();
    for (TsxScrollBar* bar : {VScrollBar(), HScrollBar()})
        if (bar) bar->SetKeepThumbGrabbable(true);
}

void TsxImageListBox::SetItemHeight(float Value) {
    // An unchanged value leaves the items alone.
    if (!UpdateField(FItemHeight, Value)) return;
    BeginUpdate();
    for (int i = 0; i < GetCount(); ++i)
        if (TsxListBoxItem* item = ItemByIndex(i)) item->SetHeight(Value);
    EndUpdate();
}

TsxImageListBoxItem* TsxImageListBox::NewItem(const std::string& FileName) {
    auto* item = new TsxImageListBoxItem(this);
    item->SetStored(false);
    item->SetHeight(FItemHeight);
    item->FFileName = FileName;
    auto* image = new TsxImage(item);
    image->SetStored(false);
    image->SetAlign(vaClient);
    // The space around the picture (its Padding: Margins would only space
    // its own children), with room under it for the name.
    image->Padding()->SetRect(FShowFileName ? NamedImagePadding : ImagePadding);
    image->SetLocked(true);
    // Not hit-tested, so the mouse acts on the item rather than on the image.
    image->SetHitTest(false);
    item->AddObject(image);
    item->FImage.Set(image);
    AddObject(item);
    return item;
}

void TsxImageListBox::ItemAdded() {
    // Closes the BeginUpdate that AddFile or AddBitmap opened before NewItem, so each add calls
    // this exactly once.
    EndAppendingUpdate();
    // A count of 1 means that this add made the list non-empty.
    if (GetCount() == 1) SetItemIndex(0);
}

TsxImageListBoxItem* TsxImageListBox::AddFile(const std::string& FileName) {
    if (!sxHasPictureExtension(FileName)) return nullptr;
    BeginUpdate();
    TsxImageListBoxItem* item = NewItem(FileName);
    // ItemPaint starts the loader at the first paint that finds this flag set.
    item->FLoadPending = true;
    item->OnPaint = Method<&TsxImageListBox::ItemPaint>(this);
    // Laying the list out can free the item; the weak reference then makes the call return
    // nullptr.
    TWeakRef<TsxImageListBoxItem> alive(item);
    ItemAdded();
    return alive.Get();
}

TsxImageListBoxItem* TsxImageListBox::AddBitmap(const std::string& FileName, TsxBitmap* Bitmap) {
    BeginUpdate();
    TsxImageListBoxItem* item = NewItem(FileName);
    if (TsxImage* image = item->Image(); image && Bitmap) {
        // The thumbnail side is the list's height, not the item's.
        if (FUseThumbnails)
            DrawFitted(*Bitmap, *image->Bitmap(), Height());
        else
            image->Bitmap()->Assign(Bitmap);
    }
    TWeakRef<TsxImageListBoxItem> alive(item);
    ItemAdded();
    return alive.Get();
}

void TsxImageListBox::ItemPaint(TObject* Sender, TsxCanvas* Canvas, const TsxRect& ARect) {
    auto* item = dynamic_cast<TsxImageListBoxItem*>(Sender);
    if (!item || !item->FLoadPending || item->FFileName.empty()) return;
    // Cleared before the loader starts, so later paints of the item queue no second load.
    item->FLoadPending = false;
    TsxImage* image = item->Image();
    if (!image) return;
    // The group is made at the first load, so a list that never loads a file holds none.
    if (!FLoaderGroup) FLoaderGroup = WorkerPool().NewGroup();
    TsxImageThread::Start(FLoaderGroup, image, item->FFileName, FUseThumbnails);
}

TsxImage* TsxImageListBox::ItemImage(int Index) const {
    auto* item = dynamic_cast<TsxImageListBoxItem*>(ItemByIndex(Index));
    return item ? item->Image() : nullptr;
}

TsxImage* TsxImageListBox::SelectedImage() const { return ItemImage(ItemIndex()); }

void TsxImageListBox::CancelLoaders() {
    if (FLoaderGroup) WorkerPool().Cancel(FLoaderGroup);
}

void TsxImageListBox::Clear() {
    // Cancelled first, so no queued loader is left for an item about to be freed.
    CancelLoaders();
    BeginUpdate();
    // Where every item goes, no item becomes current on the way, each
    // scrolled into view.
    if (GetCount() > 0) SetItemIndex(-1);
    // The items this list made know nothing of one another: freed together.
    std::vector<TComponent*> own;
    // Items with another owner are left for the inherited Clear.
    for (int i = 0; i < GetCount(); ++i) {
        auto* item = dynamic_cast<TsxImageListBoxItem*>(ItemByIndex(i));
        if (!item) continue;
        // A pending load must not start from a paint during the teardown.
        item->FLoadPending = false;
        if (item->Owner() == this) own.push_back(item);
    }
    FreeComponentsTogether(own);
    TsxListBox::Clear();
    EndUpdate();
}

void TsxImageListBox::BeginAutoDrag() {
    TsxImage* image = SelectedImage();
    IsxScene* scene = Scene();
    if (image && scene) scene->BeginPlatformDrag(image);
}

// The other classes ------------------------------------------------------------------------------

TsxHudImageListBox::TsxHudImageListBox(TComponent* AOwner) : TsxImageListBox(AOwner) {
    PresetResource("HudListBoxStyle");
}

TsxHorzImageListBox::TsxHorzImageListBox(TComponent* AOwner) : TsxImageListBox(AOwner) {
    PresetResource("ListBoxStyle");
    SetItemHeight(0);
    // The width follows the list's height at this moment; a later change of height leaves it as it
    // is.
    SetItemWidth(static_cast<float>(Trunc32(Height() + 10)));
    SetListStyle(sxListHorizontal);
}

void TsxHorzImageListBox::DeclareProperties(TPropertyList& p) {
    using T = TsxHorzImageListBox;
    p.Float("ItemHeight", &T::ItemHeight, &T::SetItemHeight).Default(0);
    p.Float("ItemWidth", &T::ItemWidth, &T::SetItemWidth).Default(110);
    p.Enum("ListStyle", &T::ListStyle, &T::SetListStyle).Default(sxListHorizontal);
}

TsxHudHorzImageListBox::TsxHudHorzImageListBox(TComponent* AOwner) : TsxHorzImageListBox(AOwner) {
    PresetResource("HudListBoxStyle");
}
