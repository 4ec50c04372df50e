// A point (Position, Scale, RotateCenter, gradient ends). Stored as the text
// property "Point", written only when it differs from the default given at
// creation; the published X and Y themselves are never stored.
#pragma once

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"
#include "scene/sx_classes_geometry.h"

class TsxPosition : public TPersistent {
    SX_CLASS(TsxPosition, TPersistent)
public:
    explicit TsxPosition(const TsxPoint& ADefaultValue = {});

    static void DeclareProperties(TPropertyList& p);
    // From another TsxPosition through SetPoint.
    void Assign(TPersistent* Source) override;
    void DefineProperties(TFiler& Filer) override;

    float X() const { return FX; }
    float Y() const { return FY; }
    void SetX(float Value);
    void SetY(float Value);
    TsxPoint Point() const { return {FX, FY}; }
    // Fires OnChange every time, also when nothing changed.
    void SetPoint(const TsxPoint& Value);
    const TsxPoint& DefaultValue() const { return FDefaultValue; }

    TNotifyEvent OnChange;

private:
    friend class TsxTransform;  // copies values without events
    void Changed();

    TsxPoint FDefaultValue;
    float FX, FY;
};
