// TsxBrush: how an area or a stroke is painted. The brush owns one object for
// each kind of paint whatever its style, and stores only what its style uses.
// A value object: Assign copies, and every change fires OnChanged once.
#pragma once

#include <string>

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"
#include "scene/sx_classes_brush_bitmap.h"
#include "scene/sx_classes_brush_resource.h"
#include "scene/sx_classes_brush_visual.h"
#include "scene/sx_classes_colors.h"
#include "scene/sx_classes_gradient.h"

SX_ENUM(TsxBrushStyle, sxBrushNone, sxBrushSolid, sxBrushGradient, sxBrushBitmap, sxBrushResource, sxBrushVisual)

class TsxBrush : public TPersistent {
    SX_CLASS(TsxBrush, TPersistent)
public:
    // The defaults are the starting values and what the stored rules compare with.
    TsxBrush(TsxBrushStyle ADefaultStyle, TsxColor ADefaultColor);

    static void DeclareProperties(TPropertyList& p);
    // From another brush: its defaults, its resolved solid colour, its style
    // and the one part its style uses; OnChanged fires once, at the end.
    void Assign(TPersistent* Source) override;

    TsxBrushStyle DefaultStyle() const { return FDefaultStyle; }
    TsxColor DefaultColor() const { return FDefaultColor; }

    TsxBrushStyle Style() const { return FStyle; }
    void SetStyle(TsxBrushStyle Value);
    // The stored solid colour as "#" text.
    std::string GetColor() const;
    // The solid colour from text; a gradient brush also recolours its first stop.
    void SetColor(const std::string& Value);
    // A resource brush answers the colour at the end of its chain of resource
    // brushes; a brush whose link does not resolve, or whose chain loops back
    // on itself, answers its own stored colour.
    TsxColor GetSolidColor() const;
    void SetSolidColor(TsxColor Value);

    // The parts; the setters copy the given object into the brush's own.
    TsxGradient* Gradient() const { return FGradient.get(); }
    void SetGradient(TsxGradient* Value) { FGradient->Assign(Value); }
    TsxBrushBitmap* Bitmap() const { return FBitmap.get(); }
    void SetBitmap(TsxBrushBitmap* Value) { FBitmap->Assign(Value); }
    TsxBrushResource* Resource() const { return FResource.get(); }
    void SetResource(TsxBrushResource* Value) { FResource->Assign(Value); }
    TsxVisual* Visual() const { return FVisual.get(); }
    void SetVisual(TsxVisual* Value) { FVisual->Assign(Value); }

    TNotifyEvent OnChanged;

private:
    void Changed();
    void PartChanged(TObject* Sender) { Changed(); }
    // The last brush of the chain of resource brushes from this one; nullptr
    // when the chain loops.
    const TsxBrush* ResourceChainEnd() const;

    bool IsColorStored() const { return FStyle == sxBrushSolid && FSolidColor != FDefaultColor; }
    bool IsStyleStored() const { return FStyle != FDefaultStyle; }
    bool IsGradientStored() const { return FStyle == sxBrushGradient; }
    bool IsBitmapStored() const { return FStyle == sxBrushBitmap; }
    bool IsResourceStored() const { return FStyle == sxBrushResource; }
    bool IsVisualStored() const { return FStyle == sxBrushVisual; }

    TsxBrushStyle FDefaultStyle;
    TsxColor FDefaultColor;
    TsxBrushStyle FStyle;
    TsxColor FSolidColor;
    TOwned<TsxGradient> FGradient;
    TOwned<TsxBrushBitmap> FBitmap;
    TOwned<TsxBrushResource> FResource;
    TOwned<TsxVisual> FVisual;
};
