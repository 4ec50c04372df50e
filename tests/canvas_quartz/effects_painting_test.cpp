// The effects as a scene paints them through the real canvas: a blue panel
// with one effect, rendered with its parent into a bitmap, and where each
// effect's picture lands around it; stored forms whose root scale is zero.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "canvas_test_support.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/resources.h"
#include "platform/ui/forms.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_effects.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_visual.h"
#include "tests/scene/visual_scene_fixture.h"

using namespace visualfx;

namespace {

// The fill of TPanel::Paint as TRgba reads it back: red 0x33, green 0x66, blue 0xCC, opaque. Index
// 0 is red and index 2 is blue, which the glow and reflection tests compare.
constexpr TRgba PanelBlue{0x33, 0x66, 0xCC, 255};

// A visual that fills its local rect with PanelBlue, with all four corners rounded by 6, so the
// pixels an effect changes stand apart from the panel's own.
class TPanel : public TsxVisualObject {
    SX_CLASS(TPanel, TsxVisualObject)
public:
    using TsxVisualObject::TsxVisualObject;
    void Paint() override {
        Canvas()->Fill()->SetSolidColor(0xFF3366CC);
        Canvas()->FillRect(GetLocalRect(), 6, 6, AllCorners, 1, sxCornerRound);
    }

protected:
    ~TPanel() override = default;
};

class EffectsPaintingTest : public VisualTest {
protected:
    // The panel spans x 40 .. 120 and y 30 .. 80 of a 160 x 120 picture.
    TOwned<TsxBitmap> Paint(TsxEffect* Effect) {
        // The panel sits at 40, 30 inside the 160 x 120 root, so its last pixel column is 119 and
        // its last row is 79.
        TsxVisualObject* root = MakeVisual(nullptr, "root", 0, 0, 160, 120, &Scene());
        TPanel* panel = MakeVisual<TPanel>(root, "panel", 40, 30, 80, 50);
        // With nullptr the panel paints bare.
        if (Effect) panel->AddObject(Effect);
        TOwned<TsxBitmap> picture(new TsxBitmap(160, 120));
        root->PaintTo(picture->GetCanvas(), {0, 0, 160, 120}, nullptr);
        // The root leaves the scene before it is freed, so the next call starts without it.
        Scene().RemoveObject(root);
        root->Free();
        return picture;
    }
};

TEST_F(EffectsPaintingTest, ShadowFallsToTheLowerRight) {
    TOwned<TsxBitmap> p = Paint(new TsxShadowEffect(nullptr));
    EXPECT_TRUE(Near(PixelAt(*p, 80, 55), PanelBlue, 1));
    // x 123 and x 37 are three pixels outside the right and left edges, and y 83 and y 27 are
    // three rows below and above. The shadow is stronger to the right and below, reaches three
    // pixels left but not seven, and is black.
    EXPECT_GT(AlphaAt(*p, 123, 55), AlphaAt(*p, 37, 55));
    EXPECT_GT(AlphaAt(*p, 80, 83), AlphaAt(*p, 80, 27));
    EXPECT_GT(AlphaAt(*p, 37, 55), 0);
    EXPECT_EQ(AlphaAt(*p, 33, 55), 0);
    const TRgba shade = PixelAt(*p, 123, 55);
    EXPECT_EQ(shade[0] + shade[1] + shade[2], 0);
}

TEST_F(EffectsPaintingTest, GlowSurroundsThePanelEvenly) {
    TOwned<TsxBitmap> p = Paint(new TsxGlowEffect(nullptr));
    EXPECT_TRUE(Near(PixelAt(*p, 80, 55), PanelBlue, 1));
    for (const auto& [x, y] : {std::pair{37, 55}, {123, 55}, {80, 27}, {80, 83}}) {
        const TRgba glow = PixelAt(*p, x, y);
        EXPECT_GT(glow[3], 0) << x << ", " << y;
        EXPECT_GT(glow[0], glow[2]) << x << ", " << y;
    }
    // Both columns are three pixels out (40 - 37 on the left, 122 - 119 on the right), so equal
    // alpha means the glow is not shifted.
    EXPECT_EQ(AlphaAt(*p, 37, 55), AlphaAt(*p, 122, 55));
}

TEST_F(EffectsPaintingTest, InnerGlowTintsThePanelInsideItsEdges) {
    TOwned<TsxBitmap> p = Paint(new TsxInnerGlowEffect(nullptr));
    // x 42 is two pixels inside the left edge.
    EXPECT_GT(PixelAt(*p, 42, 55)[0], PixelAt(*p, 80, 55)[0] + 40);
    EXPECT_TRUE(Near(PixelAt(*p, 80, 55), PanelBlue, 1));
    EXPECT_EQ(AlphaAt(*p, 37, 55), 0);
}

TEST_F(EffectsPaintingTest, BlurSoftensThePanelsEdgesInItsPlace) {
    TOwned<TsxBitmap> p = Paint(new TsxBlurEffect(nullptr));
    EXPECT_TRUE(Near(PixelAt(*p, 80, 55), PanelBlue, 1));
    // x 38 is two pixels outside the left edge and x 41 is one inside it.
    EXPECT_GT(AlphaAt(*p, 38, 55), 0);
    EXPECT_LT(AlphaAt(*p, 41, 55), 255);
}

TEST_F(EffectsPaintingTest, BevelLightsTheTopLeftAndShadesTheBottomRight) {
    TOwned<TsxBitmap> p = Paint(new TsxBevelEffect(nullptr));
    const TRgba middle = PixelAt(*p, 80, 55);
    // x 42 and x 117 are two pixels inside the left and right edges. Lit means more blue than the
    // centre, and shaded means less.
    EXPECT_GT(PixelAt(*p, 42, 55)[2], middle[2]);
    EXPECT_LT(PixelAt(*p, 117, 55)[2], middle[2]);
    EXPECT_EQ(AlphaAt(*p, 37, 55), 0);
}

TEST_F(EffectsPaintingTest, ReflectionFadesOutBelowThePanel) {
    TOwned<TsxBitmap> p = Paint(new TsxReflectionEffect(nullptr));
    const TRgba near = PixelAt(*p, 80, 82);
    // y 82 is three rows below the panel's last row. The reflection is fainter by 95, gone by 110,
    // and nothing shows above the panel at 27.
    EXPECT_GT(near[3], 100);
    EXPECT_GT(near[2], near[0]);
    EXPECT_GT(near[3], AlphaAt(*p, 80, 95));
    EXPECT_GT(AlphaAt(*p, 80, 95), 0);
    EXPECT_EQ(AlphaAt(*p, 80, 110), 0);
    EXPECT_EQ(AlphaAt(*p, 80, 27), 0);
}

// The fixtures: a root scaled by (0, 1), and by a point text that does not
// parse, which reads as (0, 0); its child fills it and casts a shadow.
TEST(StoredZeroScale, TheRootKeepsAFiniteSizeAndPaintsWithItsChildsEffect) {
    for (const char* form : {"zeroscaleform", "unreadablescaleform"}) {
        TOwned<TForm> window(new TForm(nullptr));
        window->SetBounds(0, 0, 200, 100);
        auto* scene = new TsxScene(window.get());
        scene->SetParent(window.get());
        scene->SetAlign(alClient);
        TResourceStream stream(form);
        TReader(stream, 4096).ReadRootComponent(scene);
        // The layout is realigned after reading, so the sizes checked are those the scene gives
        // its root.
        scene->RealignRoot();
        TsxObject* first = scene->GetRoot();
        TsxVisualObject* root = first ? first->AsVisual() : nullptr;
        ASSERT_NE(root, nullptr) << form;
        ASSERT_EQ(root->GetChildrenCount(), 1) << form;
        for (TsxVisualObject* object : {root, root->GetChild(0)->AsVisual()}) {
            ASSERT_NE(object, nullptr) << form;
            EXPECT_TRUE(std::isfinite(object->Width()) && std::isfinite(object->Height()))
                << form << ": " << object->Width() << " x " << object->Height();
        }

        TsxBitmap picture(64, 64);
        root->PaintTo(picture.GetCanvas(), {0, 0, 64, 64}, nullptr);
        // The centre shows the child's opaque grey, 0xE0 in each component.
        EXPECT_EQ(PixelAt(picture, 32, 32), (TRgba{0xE0, 0xE0, 0xE0, 255})) << form << ": the child's grey";
    }
}

}  // namespace
