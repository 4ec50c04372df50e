// TsxEffect: the base of the bitmap effects. An effect is a child of a visual
// object; the painting pass renders the object and its children into a
// bitmap, hands it to each enabled effect to turn into the effect's picture
// (a shadow, a glow, a blurred copy) and draws that picture under the object,
// over it, or in its place.
#pragma once

#include <string>

#include "platform/rtl/typinfo.h"
#include "scene/isx_effect.h"
#include "scene/sx_scene_object.h"

class TsxBitmap;
class TsxCanvas;

class TsxEffect : public TsxObject, public IsxEffect {
    SX_CLASS(TsxEffect, TsxObject)
public:
    explicit TsxEffect(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // The area the picture covers when the object occupies ARect (local,
    // unscaled). Here ARect itself.
    virtual TsxRect GetRect(const TsxRect& ARect);
    // Where the object's origin lies inside that area: the point of the
    // effect bitmap at which the object is rendered (unscaled). Here (0, 0).
    virtual TsxPoint GetOffset();
    // Turns Visual, holding the object rendered at the offset times its
    // absolute scale (premultiplied, transparent elsewhere), into the picture
    // in place. Canvas draws into Visual; Data is the object's absolute
    // horizontal scale, which turns scene distances into pixels. Here nothing.
    virtual void ProcessEffect(TsxCanvas* Canvas, TsxBitmap* Visual, float Data) {}
    // Switches the effect from its trigger text; the last condition naming a
    // published Boolean property of Instance decides, and none switches it off.
    void ApplyTrigger(TsxObject* Instance, const std::string& Trigger) override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    const std::string& Trigger() const { return FTrigger; }
    void SetTrigger(const std::string& Value) { FTrigger = Value; }
    // The picture replaces the object's own painting and its children's.
    bool DisablePaint() const { return FDisablePaint; }
    // The picture is drawn over the object, after its children.
    bool AfterPaint() const { return FAfterPaint; }

    // The parent renders its effects again and repaints, over this effect's
    // area also when the effect has just been switched off.
    void UpdateParentEffects();

protected:
    ~TsxEffect() override = default;

    // Set by the concrete effects when they are made.
    void SetDisablePaint(bool Value) { FDisablePaint = Value; }
    void SetAfterPaint(bool Value) { FAfterPaint = Value; }

private:
    bool FEnabled = true;
    std::string FTrigger;
    bool FDisablePaint = false;
    bool FAfterPaint = false;
};

// For effects whose picture reaches Margin beyond the object on every side:
// the picture's area around ARect, and where the object's origin lies in it.
TsxRect sxEffectArea(const TsxRect& ARect, int Margin);
TsxPoint sxEffectOrigin(int Margin);
