// Float animations: a float property between two numbers, and a bounds
// property (four margins) between two bounds.
#pragma once

#include "scene/sx_ani_property.h"

class TsxBounds;

class TsxFloatAnimation : public TsxPropertyAnimation {
    SX_CLASS(TsxFloatAnimation, TsxPropertyAnimation)
public:
    explicit TsxFloatAnimation(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // Resolves the target and, with StartFromCurrent, starts from its value.
    void Start() override;
    void ProcessAnimation() override;

    float StartValue() const { return FStartValue; }
    void SetStartValue(float Value) { FStartValue = Value; }
    float StopValue() const { return FStopValue; }
    void SetStopValue(float Value) { FStopValue = Value; }

protected:
    ~TsxFloatAnimation() override = default;

private:
    float FStartValue = 0;
    float FStopValue = 0;
};

class TsxRectAnimation : public TsxPropertyAnimation {
    SX_CLASS(TsxRectAnimation, TsxPropertyAnimation)
public:
    explicit TsxRectAnimation(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // Resolves the target and, with StartFromCurrent, starts from a copy of it.
    void Start() override;
    // Sets CurrentValue side by side, then assigns it to the target.
    void ProcessAnimation() override;

    TsxBounds* StartValue() const { return FStartValue.get(); }
    void SetStartValue(TsxBounds* Value);
    TsxBounds* StopValue() const { return FStopValue.get(); }
    void SetStopValue(TsxBounds* Value);
    TsxBounds* CurrentValue() const { return FCurrentValue.get(); }

protected:
    ~TsxRectAnimation() override;

private:
    TOwned<TsxBounds> FStartValue;
    TOwned<TsxBounds> FCurrentValue;
    TOwned<TsxBounds> FStopValue;
};
