// The colour choosers, self-painted controls meant to be linked: the picker
// (a vertical strip of every hue) drives the hue of a quad (saturation across,
// lightness down), and the quad pushes its colour, with its alpha, into a
// colour box, which shows it over a checkerboard so that transparency shows.
//
//   picker->SetColorQuad(quad);
//   quad->SetColorBox(box);
//   picker->SetColor(0x80FF0000);  // every one of them shows half-clear red
//
// Hue, saturation, lightness and alpha run from 0 to 1. A drag that leaves
// the quad or the picker keeps reporting to it and pins its values at the
// borders. Links read nil once the linked control is freed.
#pragma once

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_link.h"

class TsxColorBox : public TsxControl {
    SX_CLASS(TsxColorBox, TsxControl)
public:
    using TsxControl::TsxControl;

    // Not stored; 0 (transparent black) at first.
    TsxColor Color() const { return FColor; }
    void SetColor(TsxColor Value);

    void Paint() override;

protected:
    ~TsxColorBox() override = default;

private:
    TsxColor FColor = 0;
};

class TsxColorQuad : public TsxControl {
    SX_CLASS(TsxColorQuad, TsxControl)
public:
    explicit TsxColorQuad(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // Each setter does nothing for the stored value or NaN; otherwise it
    // stores the value clamped to 0..1, shows the colour in the box, fires
    // OnChange and repaints the quad (not for Alpha, which is not drawn).
    float Hue() const { return FHue; }
    void SetHue(float Value);
    float Sat() const { return FSat; }
    void SetSat(float Value);
    float Lum() const { return FLum; }
    void SetLum(float Value);
    float Alpha() const { return FAlpha; }
    void SetAlpha(float Value);
    TsxColorBox* ColorBox() const { return FColorBox.Get(); }
    // Only links: the box shows the colour from the next change on.
    void SetColorBox(TsxColorBox* Value) { FColorBox.Set(Value); }

    // The chosen colour, opaque.
    TsxColor QuadColor() const;
    // The picture of the square for the current hue; nullptr until painted
    // after the hue changed.
    TsxBitmap* Square() const { return FSquare.get(); }

    // Grown by 5 on every side, for the marker overhanging the border.
    TsxRect GetAbsoluteRect() override;
    // With the left button held the pointer chooses Sat and Lum.
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    // A release chooses where it happens, so a click without a move chooses
    // too; one that went elsewhere chooses nothing.
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void Paint() override;

    TNotifyEvent OnChange;

protected:
    ~TsxColorQuad() override;

private:
    void ValueChanged(bool RepaintQuad);
    void PickAt(float X, float Y);
    void MakeSquare();

    float FHue = 0;
    float FSat = 0;
    float FLum = 0;
    float FAlpha = 0;
    TsxLink<TsxColorBox> FColorBox;
    TOwned<TsxBitmap> FSquare;
};

class TsxColorPicker : public TsxControl {
    SX_CLASS(TsxColorPicker, TsxControl)
public:
    explicit TsxColorPicker(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    float Hue() const { return FHue; }
    // Nothing for the stored value or NaN; otherwise stores it clamped to
    // 0..1, hands it to the quad and repaints.
    void SetHue(float Value);
    TsxColorQuad* ColorQuad() const { return FColorQuad.Get(); }
    // Only links: the quad follows from the next change on.
    void SetColorQuad(TsxColorQuad* Value) { FColorQuad.Set(Value); }

    // Shows Value: the picker takes its hue; the quad its alpha, then hue,
    // saturation and lightness, in this order.
    void SetColor(TsxColor Value);
    // The strip of hues; made at the first paint and kept, stretched when
    // the picker is resized.
    TsxBitmap* Strip() const { return FStrip.get(); }

    // Grown by 5 at the top and bottom, for the marker overhanging the ends.
    TsxRect GetAbsoluteRect() override;
    // With the left button held the pointer chooses the hue.
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    // A release chooses where it happens, so a click without a move chooses
    // too; one that went elsewhere chooses nothing.
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void Paint() override;

protected:
    ~TsxColorPicker() override;

private:
    void PickAt(float Y);
    void MakeStrip();

    float FHue = 0;
    TsxLink<TsxColorQuad> FColorQuad;
    TOwned<TsxBitmap> FStrip;
};

// Registers the unit's classes under "Colors".
void sxRegisterColors();
