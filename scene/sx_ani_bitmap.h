// TsxBitmapAnimation: a cross-fade of a bitmap property from StartValue to
// StopValue. Each frame draws StopValue over a copy of StartValue with the
// progress as opacity and assigns the result to the target bitmap.
#pragma once

#include "scene/sx_ani_property.h"

class TsxBitmap;

class TsxBitmapAnimation : public TsxPropertyAnimation {
    SX_CLASS(TsxBitmapAnimation, TsxPropertyAnimation)
public:
    explicit TsxBitmapAnimation(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // Resolves the target on the first frame.
    void ProcessAnimation() override;

    TsxBitmap* StartValue() const { return FStartValue.get(); }
    void SetStartValue(TsxBitmap* Value);
    TsxBitmap* StopValue() const { return FStopValue.get(); }
    void SetStopValue(TsxBitmap* Value);
    TsxBitmap* CurrentValue() const { return FCurrentValue.get(); }

protected:
    ~TsxBitmapAnimation() override;

private:
    TOwned<TsxBitmap> FStartValue;
    TOwned<TsxBitmap> FStopValue;
    TOwned<TsxBitmap> FCurrentValue;
};
