// Gradients: stops of colour and offset, linear between two positions or
// radial under a transform. Positions are fractions of the painted area.
#pragma once

#include <string>

#include "platform/rtl/collection.h"
#include "platform/rtl/events.h"
#include "platform/rtl/typinfo.h"
#include "scene/sx_classes_colors.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_classes_transform.h"

SX_ENUM(TsxGradientStyle, sxLinearGradient, sxRadialGradient)

// One stop: a straight-alpha colour at an offset between 0 and 1.
class TsxGradientPoint : public TCollectionItem {
    SX_CLASS(TsxGradientPoint, TCollectionItem)
public:
    explicit TsxGradientPoint(TCollection* ACollection);

    // "Color" as "#" text, "Offset" left out when 0.
    static void DeclareProperties(TPropertyList& p);
    // Colour and offset.
    void Assign(TPersistent* Source) override;

    TsxColor IntColor() const { return FColor; }
    // Plain stores: neither fires anything.
    void SetIntColor(TsxColor Value) { FColor = Value; }
    std::string GetColor() const;
    void SetColor(const std::string& Value);
    float Offset() const { return FOffset; }
    void SetOffset(float Value) { FOffset = Value; }

private:
    TsxColor FColor = 0;
    float FOffset = 0;
};

class TsxGradientPoints : public TCollection {
    SX_CLASS(TsxGradientPoints, TCollection)
public:
    explicit TsxGradientPoints(TPersistent* AOwner = nullptr);
    TsxGradientPoint* GetPoint(int Index) const { return ItemAs<TsxGradientPoint>(Index); }
};

class TsxGradient : public TPersistent {
    SX_CLASS(TsxGradient, TPersistent)
public:
    // Black at 0 and white at 1, from (0, 0) to (0, 1): top to bottom.
    TsxGradient();

    static void DeclareProperties(TPropertyList& p);
    // Stops and style; for a linear source the positions, for a radial one
    // the transform. OnChanged fires once, at the end.
    void Assign(TPersistent* Source) override;

    TsxGradientPoints* Points() const { return FPoints.get(); }
    // Copies the stops and fires OnChanged.
    void SetPoints(TsxGradientPoints* Value);
    TsxGradientStyle Style() const { return FStyle; }
    void SetStyle(TsxGradientStyle Value);
    TsxPosition* StartPosition() const { return FStartPosition.get(); }
    void SetStartPosition(TsxPosition* Value) { FStartPosition->Assign(Value); }
    TsxPosition* StopPosition() const { return FStopPosition.get(); }
    void SetStopPosition(TsxPosition* Value) { FStopPosition->Assign(Value); }
    TsxTransform* RadialTransform() const { return FRadialTransform.get(); }
    void SetRadialTransform(TsxTransform* Value) { FRadialTransform->Assign(Value); }

    // Fires OnChanged; for code that edits the stops directly.
    void Change();
    // The first stop's colour from text, when there is a stop; fires nothing.
    void SetColor(const std::string& Value);
    // The colour at Offset (clamped to 0..1), straight alpha: the end stops'
    // colours outside them, else interpolated between the stops in index
    // order; 0 with fewer than two stops.
    TsxColor InterpolateColor(float Offset) const;

    TNotifyEvent OnChanged;

private:
    bool IsLinear() const { return FStyle == sxLinearGradient; }
    bool IsRadial() const { return FStyle == sxRadialGradient; }
    void PartChanged(TObject* Sender) { Change(); }

    TOwned<TsxGradientPoints> FPoints;
    TsxGradientStyle FStyle = sxLinearGradient;
    TOwned<TsxPosition> FStartPosition;
    TOwned<TsxPosition> FStopPosition;
    TOwned<TsxTransform> FRadialTransform;
};
