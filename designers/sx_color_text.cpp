/*
 * Tells whether an object's property holds a colour as text, and checks such text. A fixed table
 * pairs class getters with property names. A property matches when the instance inherits from the
 * row's class and the names are equal under SameText. Text is checked by trying the scene's colour
 * parser on it.
 */
#include "designers/sx_color_text.h"

#include <array>

#include "controls/sx_controls_colorbutton.h"
#include "controls/sx_extctrls_compound_editors.h"
#include "platform/rtl/object.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_ani_color.h"
#include "scene/sx_ani_keys.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_colors.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_effects.h"

namespace {
constexpr const char* InvalidColour = "\"%s\" is an invalid colour";

struct TColorText {
    TClass (*Class)();
    const char* Name;
};

// Several rows may share a class, as TsxColorAnimation does, because one class can hold more than
// one colour text. A subclass of any listed class matches too, since InheritsFrom is used.
const std::array<TColorText, 9> ColorTexts{{
    {&TsxBrush::StaticClass, "Color"},
    {&TsxGradientPoint::StaticClass, "Color"},
    {&TsxGlowEffect::StaticClass, "GlowColor"},
    {&TsxShadowEffect::StaticClass, "ShadowColor"},
    {&TsxColorAnimation::StaticClass, "StartValue"},
    {&TsxColorAnimation::StaticClass, "StopValue"},
    {&TsxColorKey::StaticClass, "Value"},
    {&TsxColorButton::StaticClass, "Color"},
    {&TsxCompoundColorButton::StaticClass, "Value"},
}};
}  // namespace

bool sxIsColorText(const TObject& Instance, const std::string& Name) {
    for (const TColorText& text : ColorTexts)
        if (Instance.InheritsFrom(text.Class()) && SameText(Name, text.Name)) return true;
    return false;
}

void sxCheckColorText(const std::string& Text) {
    // The parsed value is thrown away; only whether the text parses matters.
    TsxColor colour = 0;
    if (!sxTryStrToColor(Text, colour)) throw EConvertError(FormatMsg(InvalidColour, {Text}));
}
