// Four margins (Margins, Padding, rectangle animations). Stored as the text
// property "Rect", written only when a margin differs from the default given
// at creation; the published margins themselves are never stored.
#pragma once

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"
#include "scene/sx_classes_geometry.h"

class TsxBounds : public TPersistent {
    SX_CLASS(TsxBounds, TPersistent)
public:
    explicit TsxBounds(const TsxRect& ADefaultValue = {});

    static void DeclareProperties(TPropertyList& p);
    // From another TsxBounds through SetRect, so at most one OnChange.
    void Assign(TPersistent* Source) override;
    void DefineProperties(TFiler& Filer) override;

    float Left() const { return FLeft; }
    float Top() const { return FTop; }
    float Right() const { return FRight; }
    float Bottom() const { return FBottom; }
    void SetLeft(float Value);
    void SetTop(float Value);
    void SetRight(float Value);
    void SetBottom(float Value);
    TsxRect Rect() const { return {FLeft, FTop, FRight, FBottom}; }
    // Stores all four and fires OnChange once when any differs.
    void SetRect(const TsxRect& Value);
    const TsxRect& DefaultValue() const { return FDefaultValue; }

    // R shrunk by the margins.
    TsxRect MarginRect(const TsxRect& R) const;
    // All four margins exactly 0.
    bool IsEmpty() const;
    // The margins read as a rectangle have no area.
    bool IsRectEmpty() const;

    TNotifyEvent OnChange;

private:
    void Changed();

    TsxRect FDefaultValue;
    float FLeft, FTop, FRight, FBottom;
};
