// TsxAniIndicator: a busy indicator that paints twelve spokes or eight dots
// itself and, while spinning, lets a dark highlight run round them. A hidden
// holder child turns once every 10 s through a looping animation; the
// indicator reads its angle when painting.
#pragma once

#include "scene/sx_ani_float.h"
#include "scene/sx_scene_control.h"

SX_ENUM(TsxAniIndicatorStyle, sxAniIndicatorLine, sxAniIndicatorCircle)

class TsxAniIndicator : public TsxControl {
    SX_CLASS(TsxAniIndicator, TsxControl)
public:
    explicit TsxAniIndicator(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    // The spinning state. It is published as "Enabled" in place of the
    // visual object's own, which it hides: a stopped indicator still takes
    // input and is not drawn dimmed.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    TsxAniIndicatorStyle Style() const { return FStyle; }
    void SetStyle(TsxAniIndicatorStyle Value);

    // The holder's angle, whole degrees; 0 while stopped.
    int Phase() const;
    // The animation turning the holder; nullptr once freed.
    TsxFloatAnimation* Animation() const { return FAnimation.Get(); }

    void Paint() override;

protected:
    ~TsxAniIndicator() override = default;

private:
    // The highlight's share of the opacity for the element at Step of
    // Steps: 1 for the darkest, falling off behind it.
    float Highlight(int Step, int Steps) const;
    void PaintLines(TsxCanvas& Canvas, const TsxPoint& Centre, float Radius, float Thickness);
    void PaintDots(TsxCanvas& Canvas, const TsxPoint& Centre, float Radius, float Thickness);

    bool FEnabled = false;
    TsxAniIndicatorStyle FStyle = sxAniIndicatorLine;
    TWeakRef<TsxVisualObject> FHolder;
    TWeakRef<TsxFloatAnimation> FAnimation;
};
