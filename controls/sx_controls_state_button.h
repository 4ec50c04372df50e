// TsxBitmapStateButton: a button without a style that paints one of its three
// pictures itself: BitmapDown while pressed, else BitmapHot while the pointer
// is over it, else Bitmap. A picture larger than the button is fitted into it;
// a smaller one is drawn at its own size, centred on whole units.
#pragma once

#include "controls/sx_controls_button.h"
#include "scene/sx_classes_bitmap.h"

class TsxBitmapStateButton : public TsxCustomButton {
    SX_CLASS(TsxBitmapStateButton, TsxCustomButton)
public:
    // 64 x 64, with three 1 x 1 placeholder pictures.
    explicit TsxBitmapStateButton(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // Setting a picture copies Value; a change inside any of them repaints.
    TsxBitmap* Bitmap() const { return FBitmap.get(); }
    void SetBitmap(TsxBitmap* Value) { FBitmap->Assign(Value); }
    TsxBitmap* BitmapHot() const { return FBitmapHot.get(); }
    void SetBitmapHot(TsxBitmap* Value) { FBitmapHot->Assign(Value); }
    TsxBitmap* BitmapDown() const { return FBitmapDown.get(); }
    void SetBitmapDown(TsxBitmap* Value) { FBitmapDown->Assign(Value); }

    // The picture of the present state (see above).
    TsxBitmap* CurrentBitmap() const;
    void Paint() override;
    void MouseEnter() override;
    void MouseLeave() override;
    // Repaints after a change of the pressed state.
    void StartTriggerAnimation(TsxObject* Instance, const std::string& Trigger) override;

protected:
    ~TsxBitmapStateButton() override;

private:
    void PictureChanged(TObject* Sender);

    TOwned<TsxBitmap> FBitmap;
    TOwned<TsxBitmap> FBitmapHot;
    TOwned<TsxBitmap> FBitmapDown;
};
