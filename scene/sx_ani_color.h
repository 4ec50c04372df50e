// Colour animations: a colour property (text in the "#" form or a number)
// between two colours, and the stop colours of a gradient between two
// gradients.
#pragma once

#include <string>

#include "scene/sx_ani_property.h"
#include "scene/sx_classes_colors.h"

class TsxGradient;

class TsxColorAnimation : public TsxPropertyAnimation {
    SX_CLASS(TsxColorAnimation, TsxPropertyAnimation)
public:
    explicit TsxColorAnimation(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // Resolves the target and, with StartFromCurrent, starts from its colour.
    void Start() override;
    void ProcessAnimation() override;

    TsxColor StartColor() const { return FStartColor; }
    TsxColor StopColor() const { return FStopColor; }
    std::string GetStartValue() const { return sxColorToStr(FStartColor); }
    void SetStartValue(const std::string& Value) { FStartColor = sxStrToColor(Value); }
    std::string GetStopValue() const { return sxColorToStr(FStopColor); }
    void SetStopValue(const std::string& Value) { FStopColor = sxStrToColor(Value); }

protected:
    ~TsxColorAnimation() override = default;

private:
    TsxColor FStartColor = 0xFFFFFFFF;
    TsxColor FStopColor = 0xFFFFFFFF;
};

// Interpolates the colours of the stops the target gradient shares with both
// StartValue and StopValue; offsets and further stops stay.
class TsxGradientAnimation : public TsxPropertyAnimation {
    SX_CLASS(TsxGradientAnimation, TsxPropertyAnimation)
public:
    explicit TsxGradientAnimation(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // Resolves the target and, with StartFromCurrent, starts from a copy of its gradient.
    void Start() override;
    void ProcessAnimation() override;

    TsxGradient* StartValue() const { return FStartValue.get(); }
    void SetStartValue(TsxGradient* Value);
    TsxGradient* StopValue() const { return FStopValue.get(); }
    void SetStopValue(TsxGradient* Value);

protected:
    ~TsxGradientAnimation() override;

private:
    TOwned<TsxGradient> FStartValue;
    TOwned<TsxGradient> FStopValue;
};

// Reads and writes a colour property of either kind: text in the "#" form,
// or the colour as an integer.
bool sxGetColorProp(TObject* Target, const TPropInfo& Prop, TsxColor& Color);
void sxSetColorProp(TObject* Target, const TPropInfo& Prop, TsxColor Color);
inline constexpr std::initializer_list<TTypeKind> ColorKinds{tkString, tkWString, tkInteger};
