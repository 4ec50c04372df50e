// Selected text stays readable in every style the program carries: in the
// text, number and spin boxes of the library's default style (dark, and its
// HUD forms) and of the main window's light theme, the text's colour on the
// selection, laid over the box's background, has a contrast ratio of at least
// 4.5:1. The inspector's in-place editors are such text boxes. A translucent
// HUD background is laid over the HUD window the HUD controls stand on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_theme.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_resources.h"
#include "tests/support/contrast_ratio.h"

namespace {

using contrastfx::TRgb;

// The colours a brush paints with: its solid colour, or each gradient stop.
std::vector<TsxColor> PaintsOf(const TsxBrush& Brush) {
    if (Brush.Style() != sxBrushGradient) return {Brush.GetSolidColor()};
    std::vector<TsxColor> colors;
    TsxGradientPoints* points = Brush.Gradient()->Points();
    for (int i = 0; i < points->Count(); ++i) colors.push_back(points->GetPoint(i)->IntColor());
    return colors;
}

TsxColor BrushColor(TsxObject& Style, const char* Part) {
    auto* brush = dynamic_cast<TsxBrushObject*>(Style.FindResource(Part));
    EXPECT_NE(brush, nullptr) << Part;
    return brush ? brush->Brush()->GetSolidColor() : 0;
}

TsxShape* Shape(TsxObject& Style, const char* Part) { return dynamic_cast<TsxShape*>(Style.FindResource(Part)); }

// What the HUD window shows under its controls: its back over its shadow.
TRgb HudWindowBack(TsxObject& Root) {
    TsxObject* window = Root.FindResource("hudwindowstyle");
    TsxShape* shadow = window ? Shape(*window, "shadow") : nullptr;
    TsxShape* back = window ? Shape(*window, "back") : nullptr;
    EXPECT_NE(back, nullptr) << "the HUD window's back";
    if (!back) return {};
    const TRgb under = shadow ? contrastfx::RgbOf(shadow->Fill()->GetSolidColor()) : TRgb{};
    return contrastfx::Over(back->Fill()->GetSolidColor(), under);
}

// The least ratio of the style's text on its selection over any colour of its
// background.
double LeastContrast(TsxObject& Root, const std::string& StyleName) {
    TsxObject* style = Root.FindResource(StyleName);
    EXPECT_NE(style, nullptr);
    if (!style) return 0;
    TsxShape* background = Shape(*style, "background");
    EXPECT_NE(background, nullptr);
    if (!background) return 0;
    const TsxColor selection = BrushColor(*style, "selection");
    const TsxColor text = BrushColor(*style, "foreground");
    EXPECT_EQ(text >> 24, 0xFFu) << "an opaque text";
    const bool hud = StyleName.rfind("hud", 0) == 0;
    double least = 21;
    for (TsxColor paint : PaintsOf(*background->Fill())) {
        if (!hud) {
            EXPECT_EQ(paint >> 24, 0xFFu) << "an opaque background";
        }
        const TRgb under = contrastfx::Over(paint, hud ? HudWindowBack(Root) : TRgb{});
        const TRgb selected = contrastfx::Over(selection, under);
        least = std::min(least, contrastfx::ContrastRatio(contrastfx::RgbOf(text), selected));
    }
    return least;
}

const char* const DefaultStyleBoxes[] = {"textboxstyle",      "roundtextboxstyle",    "numberboxstyle",
                                         "spinboxstyle",      "hudtextboxstyle",      "hudroundtextboxstyle",
                                         "hudnumberboxstyle", "hudspinboxstyle"};
const char* const MainThemeBoxes[] = {"textboxstyle", "roundtextboxstyle", "numberboxstyle", "spinboxstyle"};

TEST(SelectionContrast, TheDefaultStylesTextIsReadableOnItsSelection) {
    TsxObject* root = sxLoadDefaultStyle();
    ASSERT_NE(root, nullptr);
    for (const char* name : DefaultStyleBoxes)
        EXPECT_GE(LeastContrast(*root, name), contrastfx::ReadableContrast) << name;
}

TEST(SelectionContrast, TheMainThemesTextIsReadableOnItsSelection) {
    TsxResources theme(nullptr);
    LoadMainTheme(theme);
    ASSERT_NE(theme.StyleRoot(), nullptr);
    for (const char* name : MainThemeBoxes)
        EXPECT_GE(LeastContrast(*theme.StyleRoot(), name), contrastfx::ReadableContrast) << name;
}

}  // namespace
