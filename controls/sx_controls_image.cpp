/*
 * Keeps the picture whole in FBitmap, whose change notice drives the display: any change reaches
 * BitmapChanged, which redraws a fitted copy into the part bound by ApplyStyle and fires OnChange.
 * With no style applied, a change alters only FBitmap. Calls that run user code hold a weak
 * reference and stop if the control was freed meanwhile.
 */
#include "controls/sx_controls_image.h"

#include "controls/sx_picture_files.h"
#include "platform/codec/read_failure.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_filter.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_scene_drag_object.h"
#include "scene/sx_scene_variant_refs.h"

TsxImageControl::TsxImageControl(TComponent* AOwner) : TsxControl(AOwner), FBitmap(new TsxBitmap(1, 1)) {
    // Hooking the bitmap's own notice makes Assign, loading and ShowNoPicture refresh the shown
    // copy without each caller doing so.
    FBitmap->OnChange = Method<&TsxImageControl::BitmapChanged>(this);
    SetCanFocused(true);
}

TsxImageControl::~TsxImageControl() = default;

void TsxImageControl::DeclareProperties(TPropertyList& p) {
    using T = TsxImageControl;
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(true);
    p.Bool("DisableFocusEffect", &T::DisableFocusEffect, &T::SetDisableFocusEffect).Default(false);
    p.Object("Bitmap", &T::Bitmap, &T::SetBitmap);
    p.Event("OnChange", &T::OnChange);
}

void TsxImageControl::ApplyStyle() {
    TsxControl::ApplyStyle();
    // The link stays empty when the part is missing or is not a TsxImage.
    FImage.Set(dynamic_cast<TsxImage*>(FindResource("image")));
    if (TsxImage* image = FImage.Get()) image->Bitmap()->Assign(FBitmap.get());
}

void TsxImageControl::FreeStyle() {
    // Unbound before the base frees the clone, so a bitmap change in between finds no part and
    // returns early.
    FImage.Set(nullptr);
    TsxControl::FreeStyle();
}

void TsxImageControl::BitmapChanged(TObject* Sender) {
    TsxImage* image = FImage.Get();
    if (!image) return;
    // A fit 33.4 wide is rounded to a copy 33 wide, and the whole source is stretched into it.
    const TsxRect whole{0, 0, static_cast<float>(FBitmap->Width()), static_cast<float>(FBitmap->Height())};
    TsxRect fitted = whole;
    sxFitRect(fitted, {0, 0, image->Width(), image->Height()});
    TsxBitmap& shown = *image->Bitmap();
    shown.SetSize(Round32(fitted.Right - fitted.Left), Round32(fitted.Bottom - fitted.Top));
    // A picture of the same size as the last one would otherwise be drawn
    // over it, and a translucent one would let it show through.
    shown.Clear(0);
    if (TsxCanvas* canvas = shown.GetCanvas())
        canvas->DrawBitmap(FBitmap.get(), whole, {0, 0, static_cast<float>(shown.Width()),
                                                  static_cast<float>(shown.Height())},
                           1, false);
    // The part's notice can run code that frees this control, so OnChange is raised only if the
    // control survived.
    TWeakRef<TsxImageControl> alive(this);
    shown.BitmapChanged();
    if (alive && OnChange) OnChange(this);
}

void TsxImageControl::Click() {
    TWeakRef<TsxImageControl> alive(this);
    TsxControl::Click();
    if (!alive) return;
    TOwned<TOpenDialog> dialog(new TOpenDialog(nullptr));
    dialog->SetFilter(DefaultFilterClass ? DefaultFilterClass->GetFileTypes() : std::string());
    // The modal dialog may outlive the control, hence the second check.
    if (dialog->Execute() && alive) LoadChosenFile(dialog->FileName());
}

void TsxImageControl::LoadChosenFile(const std::string& FileName) {
    std::string why;
    // The codec leaves the bitmap alone when it cannot read the file.
    if (!FBitmap->LoadFromFile(FileName, 0, why)) MessageDlg(PictureNotReadMessage(FileName, why), mtError, {mbOK});
}

void TsxImageControl::ShowNoPicture() {
    FBitmap->SetSize(1, 1);
    FBitmap->Clear(0);
    // Raising the notice after both steps refreshes the part and fires OnChange.
    FBitmap->BitmapChanged();
}

void TsxImageControl::DragOver(const TsxDragObject& Data, const TsxPoint& Point, bool& Accept) {
    TsxControl::DragOver(Data, Point, Accept);
    // The base verdict is overwritten, and only the first file is checked: a drop that starts with
    // a non-picture is refused.
    Accept = (!Data.Files.empty() && sxIsPictureFile(UTF16ToUTF8(Data.Files.front()))) ||
             dynamic_cast<TsxImage*>(Data.Source) != nullptr;
}

void TsxImageControl::DragDrop(const TsxDragObject& Data, const TsxPoint& Point) {
    TWeakRef<TsxImageControl> alive(this);
    TsxControl::DragDrop(Data, Point);
    if (!alive) return;
    // An image object wins over files carried by the same drag.
    if (auto* image = dynamic_cast<TsxImage*>(Data.Source))
        FBitmap->Assign(image->Bitmap());
    else if (!Data.Files.empty())
        LoadChosenFile(UTF16ToUTF8(Data.Files.front()));
}

Variant TsxImageControl::GetData() { return sxObjectToVariant(FBitmap.get()); }

void TsxImageControl::SetData(const Variant& Value) {
    if (sxVariantIsObject(Value)) {
        // An object that is not persistent is ignored and the picture stays.
        if (auto* source = dynamic_cast<TPersistent*>(sxVariantToObject(Value))) FBitmap->Assign(source);
        return;
    }
    if (!FBitmap->LoadFromFile(Value.AsString(), 0)) ShowNoPicture();
}
