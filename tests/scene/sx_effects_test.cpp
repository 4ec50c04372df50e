// The six effects: where their pictures go, their properties, and what each
// makes of a rendered object.
#include "scene/sx_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_visual.h"
#include "tests/scene/stream_text.h"
#include "visual_scene_fixture.h"

using namespace visualfx;

namespace {

using TEffectFactory = std::function<TsxEffect*()>;

// Builds a callable that makes a new effect with no owner each time it runs, so table entries give
// every case its own object.
template <class T>
TEffectFactory Factory() {
    return [] { return new T(nullptr); };
}

// Makes the same kind of effect, owned for the test's scope.
template <class T>
TOwned<T> Make() {
    return TOwned<T>(new T(nullptr));
}

// Returns byte C of a pixel, with C 0 the lowest; the tests below read byte 0 as red and byte 3 as
// alpha.
std::uint32_t Channel(std::uint32_t Pixel, int C) { return (Pixel >> (8 * C)) & 0xFF; }

// A transparent W x H bitmap with the columns Left .. Right - 1 and rows
// Top .. Bottom - 1 set to Pixel.
TOwned<TsxBitmap> BlockBitmap(int W, int H, int Left, int Top, int Right, int Bottom,
                              std::uint32_t Pixel = 0xFFFFFFFF) {
    TOwned<TsxBitmap> bitmap(new TsxBitmap(W, H));
    for (int y = Top; y < Bottom; ++y)
        for (int x = Left; x < Right; ++x) bitmap->Bits()[y * W + x] = Pixel;
    return bitmap;
}

// Bits are row-major, with Width pixels per row.
std::uint32_t At(TsxBitmap& Bitmap, int X, int Y) { return Bitmap.Bits()[Y * Bitmap.Width() + X]; }

// Compares each side within 0.001, since shadow positions come from a cosine.
void ExpectNear(const TsxRect& Actual, const TsxRect& Expected) {
    EXPECT_NEAR(Actual.Left, Expected.Left, 1e-3);
    EXPECT_NEAR(Actual.Top, Expected.Top, 1e-3);
    EXPECT_NEAR(Actual.Right, Expected.Right, 1e-3);
    EXPECT_NEAR(Actual.Bottom, Expected.Bottom, 1e-3);
}

// Each effect is found by class name, derives from TsxEffect and appears exactly once under the
// Effects category. The inner glow also derives from the glow.
TEST(EffectsTest, RegisteredUnderEffectsAndReadableFromStreams) {
    const std::vector<std::string> names = {"TsxShadowEffect",    "TsxBlurEffect",  "TsxGlowEffect",
                                            "TsxInnerGlowEffect", "TsxBevelEffect", "TsxReflectionEffect"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TClass cls = GetClass(name);
        ASSERT_NE(cls, nullptr);
        EXPECT_TRUE(cls->InheritsFrom(TsxEffect::StaticClass()));
        const auto& list = sxObjectClassList();
        EXPECT_EQ(std::count_if(
                      list.begin(), list.end(),
                      [&](const TsxObjectClassEntry& e) { return e.ObjectClass == cls && e.Category == "Effects"; }),
                  1);
    }
    EXPECT_TRUE(GetClass("TsxInnerGlowEffect")->InheritsFrom(TsxGlowEffect::StaticClass()));
}

// The base's properties come first, so skipping the base count leaves each class's own in
// declaration order. The inner glow shows the glow's list.
TEST(EffectsTest, PublishedPropertiesInOrderAfterTheBase) {
    struct Case {
        TClass Class;
        std::vector<std::string> Names;
    };
    const Case cases[] = {
        {TsxShadowEffect::StaticClass(), {"Distance", "Direction", "Softness", "Opacity", "ShadowColor"}},
        {TsxBlurEffect::StaticClass(), {"Softness"}},
        {TsxGlowEffect::StaticClass(), {"Softness", "Opacity", "GlowColor"}},
        {TsxInnerGlowEffect::StaticClass(), {"Softness", "Opacity", "GlowColor"}},
        {TsxBevelEffect::StaticClass(), {"Direction", "Size"}},
        {TsxReflectionEffect::StaticClass(), {"Opacity", "Offset", "Length"}},
    };
    // Number of base properties, so only each class's own properties remain after it.
    const int baseCount = TsxEffect::StaticClass()->Properties().Count();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Class->Name);
        const TPropertyList& props = c.Class->Properties();
        std::vector<std::string> names;
        for (int i = baseCount; i < props.Count(); ++i) names.push_back(props[i].Name);
        EXPECT_EQ(names, c.Names);
    }
}

// Each case runs on a 100 by 50 object at the origin. Rect is the picture's area, Offset is where
// the object sits inside the picture, and the two flags are what the effect reports about
// painting.
TEST(EffectsTest, PictureAreaAndObjectOffset) {
    struct Case {
        const char* Name;
        TEffectFactory Make;
        std::function<void(TsxEffect&)> Configure;
        TsxRect Rect;
        TsxPoint Offset;
        bool DisablePaint;
        bool AfterPaint;
    };
    auto none = [](TsxEffect&) {};
    // The default shadow is the object grown by 6 and moved 3 along 45 degrees, 2.121 each way,
    // which gives -3.879 and 108.121. With softness 0, direction 180 and distance 4 it only moves
    // left by 4, with no growth. Blur, glow, inner glow and bevel grow evenly by their offsets.
    // The reflection's 48..102 is the band 50..100 under the object grown by 2, moved down by
    // Offset.
    const Case cases[] = {
        {"default shadow",
         Factory<TsxShadowEffect>(),
         none,
         {-3.879f, -3.879f, 108.121f, 58.121f},
         {6, 6},
         false,
         false},
        {"sharp shadow to the left",
         Factory<TsxShadowEffect>(),
         [](TsxEffect& e) {
             auto& s = static_cast<TsxShadowEffect&>(e);
             s.SetSoftness(0);
             s.SetDirection(180);
             s.SetDistance(4);
         },
         {-4, 0, 96, 50},
         {0, 0},
         false,
         false},
        {"default blur", Factory<TsxBlurEffect>(), none, {-6, -6, 106, 56}, {6, 6}, true, false},
        {"default glow", Factory<TsxGlowEffect>(), none, {-9, -9, 109, 59}, {9, 9}, false, false},
        {"default inner glow", Factory<TsxInnerGlowEffect>(), none, {-8, -8, 108, 58}, {8, 8}, false, true},
        {"soft inner glow",
         Factory<TsxInnerGlowEffect>(),
         [](TsxEffect& e) { static_cast<TsxGlowEffect&>(e).SetSoftness(1.5f); },
         {-30, -30, 130, 80},
         {30, 30},
         false,
         true},
        {"default bevel", Factory<TsxBevelEffect>(), none, {-5, -5, 105, 55}, {5, 5}, true, false},
        {"default reflection", Factory<TsxReflectionEffect>(), none, {-2, 48, 102, 102}, {2, 2}, false, false},
        {"reflection 10 below",
         Factory<TsxReflectionEffect>(),
         [](TsxEffect& e) { static_cast<TsxReflectionEffect&>(e).SetOffset(10); },
         {-2, 58, 102, 112},
         {2, 2},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TOwned<TsxEffect> effect(c.Make());
        c.Configure(*effect);
        // Every effect starts enabled, whatever its flags.
        ExpectNear(effect->GetRect({0, 0, 100, 50}), c.Rect);
        EXPECT_EQ(effect->GetOffset(), c.Offset);
        EXPECT_EQ(effect->DisablePaint(), c.DisablePaint);
        EXPECT_EQ(effect->AfterPaint(), c.AfterPaint);
        EXPECT_TRUE(effect->Enabled());
    }
}

// The table pairs a value with what the property holds afterwards. Shadow softness is held to
// 0..3, opacities to 0..1, blur and glow softness to at most 9, and reflection length to 0.1..1.
// Distances, directions, bevel sizes and reflection offsets pass through unchanged.
TEST(EffectsTest, SettersClampWhereThePropertySaysSo) {
    struct Case {
        TEffectFactory Make;
        const char* Property;
        double Value;
        double Stored;
    };
    const Case cases[] = {
        {Factory<TsxShadowEffect>(), "Softness", 5, 3},
        {Factory<TsxShadowEffect>(), "Softness", -1, 0},
        {Factory<TsxShadowEffect>(), "Opacity", 2, 1},
        {Factory<TsxShadowEffect>(), "Distance", -40, -40},
        {Factory<TsxShadowEffect>(), "Direction", 725, 725},
        {Factory<TsxBlurEffect>(), "Softness", 12, 9},
        {Factory<TsxGlowEffect>(), "Opacity", 2, 1},
        {Factory<TsxGlowEffect>(), "Softness", 9.5, 9},
        {Factory<TsxInnerGlowEffect>(), "Opacity", -0.5, 0},
        {Factory<TsxBevelEffect>(), "Size", -7, -7},
        {Factory<TsxBevelEffect>(), "Size", 100000, 100000},
        {Factory<TsxReflectionEffect>(), "Length", 0, 0.1f},
        {Factory<TsxReflectionEffect>(), "Length", 3, 1},
        // Beyond 1 an alpha would wrap around past 255.
        {Factory<TsxReflectionEffect>(), "Opacity", 2, 1},
        {Factory<TsxReflectionEffect>(), "Opacity", -1, 0},
        {Factory<TsxReflectionEffect>(), "Offset", -30, -30},
    };
    for (const Case& c : cases) {
        TOwned<TsxEffect> effect(c.Make());
        SCOPED_TRACE(testing::Message() << effect->ClassName() << "." << c.Property << " := " << c.Value);
        const TPropInfo& prop = FindPropInfo(effect.get(), c.Property);
        // Float properties go through the float accessors; the rest in this table are ordinal, so
        // the value is truncated to an integer first.
        if (prop.Kind == tkFloat) {
            SetFloatProp(effect.get(), prop, c.Value);
            EXPECT_FLOAT_EQ(static_cast<float>(GetFloatProp(effect.get(), prop)), static_cast<float>(c.Stored));
        } else {
            SetOrdProp(effect.get(), prop, static_cast<std::int64_t>(c.Value));
            EXPECT_EQ(GetOrdProp(effect.get(), prop), static_cast<std::int64_t>(c.Stored));
        }
    }
}

// Colours are held as text, normalised to a # prefix and upper-case hex, so $80ff0000 reads back
// as #80FF0000.
TEST(EffectsTest, ColoursAreTextAndComparedByValue) {
    TOwned<TsxShadowEffect> shadow = Make<TsxShadowEffect>();
    EXPECT_EQ(shadow->ShadowColor(), "#FF000000");
    TOwned<TsxGlowEffect> glow = Make<TsxGlowEffect>();
    EXPECT_EQ(glow->GlowColor(), "#FFFFD700");
    glow->SetGlowColor("$80ff0000");
    EXPECT_EQ(glow->GlowColor(), "#80FF0000");
}

using EffectsSceneTest = VisualTest;

// For every property each effect adds, an equal value leaves the parent's effects current with no
// dirty rectangle. A different value marks them stale and adds exactly one rectangle.
TEST_F(EffectsSceneTest, AChangedValueRendersTheParentsEffectsAgainAndAnEqualOneDoesNothing) {
    const TEffectFactory factories[] = {Factory<TsxShadowEffect>(), Factory<TsxBlurEffect>(),
                                        Factory<TsxGlowEffect>(),   Factory<TsxInnerGlowEffect>(),
                                        Factory<TsxBevelEffect>(),  Factory<TsxReflectionEffect>()};
    const int baseCount = TsxEffect::StaticClass()->Properties().Count();
    for (const TEffectFactory& make : factories) {
        // Each effect gets a fresh object, taken out of the scene and freed at the end of the
        // loop.
        TsxVisualObject* obj = MakeVisual(nullptr, "obj", 10, 10, 40, 20, &Scene());
        TsxEffect* effect = make();
        obj->AddObject(effect);
        const TPropertyList& props = effect->ClassType()->Properties();
        for (int i = baseCount; i < props.Count(); ++i) {
            const TPropInfo& prop = props[i];
            SCOPED_TRACE(testing::Message() << effect->ClassName() << "." << prop.Name);
            // Writes back the current value; a colour is rewritten with $ in place of the leading
            // #, which is equal by value.
            auto setSame = [&] {
                if (prop.Kind == tkFloat)
                    SetFloatProp(effect, prop, GetFloatProp(effect, prop));
                else if (prop.Kind == tkInteger)
                    SetOrdProp(effect, prop, GetOrdProp(effect, prop));
                else  // the same colour in another spelling
                    SetStrProp(effect, prop, "$" + GetStrProp(effect, prop).substr(1));
            };
            // Sets a different value: half the float, the integer plus one, or a fixed colour.
            auto setOther = [&] {
                if (prop.Kind == tkFloat)
                    SetFloatProp(effect, prop, GetFloatProp(effect, prop) / 2);
                else if (prop.Kind == tkInteger)
                    SetOrdProp(effect, prop, GetOrdProp(effect, prop) + 1);
                else
                    SetStrProp(effect, prop, "#80123456");
            };
            // Cleared before each property, so the checks see only that property's change.
            obj->SetEffectsStale(false);
            Scene().AddedRects.clear();
            setSame();
            EXPECT_FALSE(obj->EffectsStale());
            EXPECT_TRUE(Scene().AddedRects.empty());
            setOther();
            EXPECT_TRUE(obj->EffectsStale());
            EXPECT_EQ(Scene().AddedRects.size(), 1u);
        }
        Scene().RemoveObject(obj);
        obj->Free();
    }
}

// Only values that differ from the defaults are written, so a fresh shadow leaves out Softness.
TEST(EffectsTest, DefaultsAreLeftOutAndChangedValuesReadBack) {
    TOwned<TsxShadowEffect> fresh = Make<TsxShadowEffect>();
    const std::string freshText = SaveAsText(*fresh);
    EXPECT_EQ(freshText.find("Softness"), std::string::npos) << freshText;

    // A softness of 0 differs from the default and must come back as 0.
    TOwned<TsxShadowEffect> shadow = Make<TsxShadowEffect>();
    shadow->SetSoftness(0);
    shadow->SetDistance(0);
    shadow->SetDirection(-90);
    shadow->SetOpacity(1);
    shadow->SetShadowColor("#80102030");
    TOwned<TsxShadowEffect> read = Make<TsxShadowEffect>();
    // Reading the written text into a fresh shadow restores every value that was set, zeros
    // included.
    LoadFromText(*read, SaveAsText(*shadow));
    EXPECT_EQ(read->Softness(), 0);
    EXPECT_EQ(read->Distance(), 0);
    EXPECT_EQ(read->Direction(), -90);
    EXPECT_EQ(read->Opacity(), 1);
    EXPECT_EQ(read->ShadowColor(), "#80102030");

    TOwned<TsxReflectionEffect> reflection = Make<TsxReflectionEffect>();
    reflection->SetOffset(-4);
    reflection->SetLength(0.25f);
    reflection->SetOpacity(0);
    TOwned<TsxReflectionEffect> readReflection = Make<TsxReflectionEffect>();
    // The reflection's negative offset, quarter length and zero opacity come back the same way.
    LoadFromText(*readReflection, SaveAsText(*reflection));
    EXPECT_EQ(readReflection->Offset(), -4);
    EXPECT_EQ(readReflection->Length(), 0.25f);
    EXPECT_EQ(readReflection->Opacity(), 0);
}

// A white object covering the left 30 columns of a 60 x 8 bitmap: the blur
// of the recoloured shape at D pixels outside the edge keeps the weights
// 1 .. Radius + 1 - D of Radius + 1 squared, as in every row.
TEST(EffectsTest, GlowSpreadsItsColourByItsRadiusOutsideTheObjectOnly) {
    TOwned<TsxBitmap> bitmap = BlockBitmap(60, 8, 0, 0, 30, 8);
    TOwned<TsxGlowEffect> glow = Make<TsxGlowEffect>();
    // Runs on the bitmap alone, with a null first argument and scale 1.
    glow->ProcessEffect(nullptr, bitmap.get(), 1);
    // Gold at 0.9: alpha 229, premultiplied red 229, green 193, blue 0;
    // radius 9, so one pixel out 45 of 100 and nine out 1 of 100.
    for (int y : {0, 4, 7}) {
        // Inside the object the result is transparent, so only the ring outside the edge keeps
        // colour. One pixel out, 229*45/100 = 103 for alpha and red and 193*45/100 = 86 for green.
        // Nine pixels out, 229/100 = 2 and 193/100 = 1.
        EXPECT_EQ(At(*bitmap, 29, y), 0u);
        EXPECT_EQ(At(*bitmap, 30, y), 0x67005667u);
        EXPECT_EQ(At(*bitmap, 38, y), 0x02000102u);
        EXPECT_EQ(At(*bitmap, 39, y), 0u);
    }
}

TEST(EffectsTest, InnerGlowSpreadsItsColourInwardsFromTheEdge) {
    TOwned<TsxBitmap> bitmap = BlockBitmap(60, 8, 0, 0, 30, 8);
    TOwned<TsxInnerGlowEffect> glow = Make<TsxInnerGlowEffect>();
    glow->ProcessEffect(nullptr, bitmap.get(), 1);
    // The mirror image of the glow: column 30, outside, is clear, and the colour fades from column
    // 29 down to column 21.
    for (int y : {0, 7}) {
        EXPECT_EQ(At(*bitmap, 30, y), 0u);
        EXPECT_EQ(At(*bitmap, 29, y), 0x67005667u);
        EXPECT_EQ(At(*bitmap, 21, y), 0x02000102u);
        EXPECT_EQ(At(*bitmap, 20, y), 0u);
    }
}

TEST(EffectsTest, ShadowIsCutAwayUnderTheObjectDisplacedByDistanceTimesScale) {
    struct Case {
        float Scale;
        int FirstKept;  // first column right of the object's inside that the cut-out spares
    };
    // 3 * cos 45 = 2.12 rounds to 2; at scale 2, 4.24 to 4.
    for (const Case c : {Case{1, 28}, Case{2, 26}, Case{0, 30}}) {
        SCOPED_TRACE(c.Scale);
        TOwned<TsxBitmap> bitmap = BlockBitmap(60, 60, 10, 10, 30, 30);
        TOwned<TsxShadowEffect> shadow = Make<TsxShadowEffect>();
        shadow->SetShadowColor("#FFFF0000");
        // The red square spans columns 10 to 29, and the part of the shadow under it, shifted back
        // by the rounded displacement, is cut out. So columns up to 27 are cleared at scale 1, up
        // to 25 at scale 2 and up to 29 at scale 0.
        shadow->ProcessEffect(nullptr, bitmap.get(), c.Scale);
        EXPECT_EQ(At(*bitmap, c.FirstKept - 1, 20), 0u);
        const std::uint32_t kept = At(*bitmap, c.FirstKept, 20);
        EXPECT_GT(kept >> 24, 0u);
        // Premultiplied red: red equals alpha, green and blue stay 0.
        EXPECT_EQ(Channel(kept, 0), Channel(kept, 3));
        EXPECT_EQ(kept & 0x00FFFF00u, 0u);
    }
}

TEST(EffectsTest, ShadowAndBlurRadiiReachExactlyThatFar) {
    struct Case {
        const char* Name;
        TEffectFactory Make;
        int Radius;
    };
    const Case cases[] = {
        {"shadow", Factory<TsxShadowEffect>(), 8},
        {"blur", Factory<TsxBlurEffect>(), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TOwned<TsxBitmap> bitmap = BlockBitmap(100, 100, 40, 40, 60, 60);
        TOwned<TsxEffect> effect(c.Make());
        effect->ProcessEffect(nullptr, bitmap.get(), 1);
        // The object spans rows and columns 40 to 59. The effect colours exactly Radius pixels
        // beyond its right and top edges, and nothing past them.
        EXPECT_GT(At(*bitmap, 60 + c.Radius - 1, 50) >> 24, 0u);
        EXPECT_EQ(At(*bitmap, 60 + c.Radius, 50), 0u);
        EXPECT_GT(At(*bitmap, 50, 40 - c.Radius) >> 24, 0u);
        EXPECT_EQ(At(*bitmap, 50, 40 - c.Radius - 1), 0u);
    }
}

TEST(EffectsTest, BlurWithoutSoftnessLeavesTheObjectSharp) {
    TOwned<TsxBitmap> bitmap = BlockBitmap(20, 20, 5, 5, 15, 15);
    const std::vector<std::uint32_t> before(bitmap->Bits(), bitmap->Bits() + 400);
    TOwned<TsxBlurEffect> blur = Make<TsxBlurEffect>();
    blur->SetSoftness(0);
    blur->ProcessEffect(nullptr, bitmap.get(), 1);
    EXPECT_EQ(std::vector<std::uint32_t>(bitmap->Bits(), bitmap->Bits() + 400), before);
}

TEST(EffectsTest, ReflectionFadesOverItsLength) {
    // Rows of the object from top to bottom: row I holds the grey I * 10.
    TOwned<TsxBitmap> bitmap(new TsxBitmap(3, 10));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 3; ++x) bitmap->Bits()[y * 3 + x] = 0xFF000000u | (y * 10) * 0x010101u;
    TOwned<TsxReflectionEffect> reflection = Make<TsxReflectionEffect>();
    // Each output row is a row of the object mirrored, with alpha dropping in steps of 32 from 127
    // over four rows and zero after. Colours are premultiplied and truncated, so row 0 holds
    // 90*127/255 = 44.
    reflection->ProcessEffect(nullptr, bitmap.get(), 1);
    // Length 0.5 of 9 is 4.5, rounded to even 4; opacity 0.5.
    const std::uint32_t alphas[] = {127, 95, 63, 31, 0, 0, 0, 0, 0, 0};
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        const std::uint32_t pixel = At(*bitmap, 1, row);
        EXPECT_EQ(pixel >> 24, alphas[row]);
        // The bottom row of the object comes first.
        EXPECT_EQ(Channel(pixel, 0), (9 - row) * 10 * alphas[row] / 255);
    }
}

TEST(EffectsTest, ReflectionAtFullOpacityKeepsTheAlphaOfTheObjectNextToIt) {
    TOwned<TsxBitmap> bitmap = BlockBitmap(2, 10, 0, 0, 2, 10);
    TOwned<TsxReflectionEffect> reflection = Make<TsxReflectionEffect>();
    reflection->SetOpacity(4);
    reflection->SetLength(1);
    // Opacity 4 is held to 1, and length 1 spans all nine steps. Row 0 copies the object's opaque
    // white, row 8 gets 255/9 = 28 and row 9 nothing.
    reflection->ProcessEffect(nullptr, bitmap.get(), 1);
    EXPECT_EQ(At(*bitmap, 0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(At(*bitmap, 0, 8) >> 24, 28u);
    EXPECT_EQ(At(*bitmap, 0, 9), 0u);
}

TEST(EffectsTest, ShortReflectionOfALowBitmapIsEmpty) {
    TOwned<TsxBitmap> bitmap = BlockBitmap(4, 5, 0, 0, 4, 5);
    TOwned<TsxReflectionEffect> reflection = Make<TsxReflectionEffect>();
    reflection->SetLength(0.1f);
    // Length 0.1 of 4 steps is 0.4, which rounds to no row, so all 20 pixels are clear.
    reflection->ProcessEffect(nullptr, bitmap.get(), 1);
    EXPECT_EQ(std::count(bitmap->Bits(), bitmap->Bits() + 20, 0u), 20);
}

TEST(EffectsTest, BevelLightsTheEdgesFacingItsDirectionAndDarkensTheOthers) {
    const std::uint32_t grey = 0xFF808080;
    TOwned<TsxBitmap> bitmap = BlockBitmap(60, 60, 10, 10, 50, 50, grey);
    TOwned<TsxBevelEffect> bevel = Make<TsxBevelEffect>();
    bevel->ProcessEffect(nullptr, bitmap.get(), 1);
    // Light from 45 degrees: the left and top edges face it.
    EXPECT_GT(Channel(At(*bitmap, 11, 30), 0), 0x80u);
    EXPECT_GT(Channel(At(*bitmap, 30, 11), 0), 0x80u);
    EXPECT_LT(Channel(At(*bitmap, 48, 30), 0), 0x80u);
    EXPECT_LT(Channel(At(*bitmap, 30, 48), 0), 0x80u);
    // Flat in the middle, opacity kept, nothing added outside.
    EXPECT_EQ(At(*bitmap, 30, 30), grey);
    EXPECT_EQ(At(*bitmap, 5, 5), 0u);
    EXPECT_EQ(At(*bitmap, 11, 30) >> 24, 255u);

    // Turning the light to 225 swaps which edges brighten and which darken.
    bevel->SetDirection(225);
    TOwned<TsxBitmap> opposite = BlockBitmap(60, 60, 10, 10, 50, 50, grey);
    bevel->ProcessEffect(nullptr, opposite.get(), 1);
    EXPECT_LT(Channel(At(*opposite, 11, 30), 0), 0x80u);
    EXPECT_GT(Channel(At(*opposite, 48, 30), 0), 0x80u);
}

TEST(EffectsTest, BevelLeavesTheLastRowAndColumnAndASizeOfZeroLeavesAll) {
    TOwned<TsxBitmap> full = BlockBitmap(12, 12, 2, 2, 10, 10, 0xFF406080);
    const std::vector<std::uint32_t> before(full->Bits(), full->Bits() + 144);
    TOwned<TsxBevelEffect> bevel = Make<TsxBevelEffect>();
    // Size 0 leaves every pixel as it was.
    bevel->SetSize(0);
    bevel->ProcessEffect(nullptr, full.get(), 1);
    EXPECT_EQ(std::vector<std::uint32_t>(full->Bits(), full->Bits() + 144), before);

    TOwned<TsxBitmap> shaded = BlockBitmap(12, 12, 0, 0, 12, 12, 0xFF406080);
    shaded->Bits()[5 * 12 + 11] = 0;  // a dent at the right edge
    shaded->Bits()[11 * 12 + 5] = 0;  // and at the bottom
    const std::vector<std::uint32_t> edges(shaded->Bits(), shaded->Bits() + 144);
    bevel->SetSize(10);
    // Even with dents sitting in them, the last column and the last row come out exactly as they
    // went in.
    bevel->ProcessEffect(nullptr, shaded.get(), 1);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(At(*shaded, 11, i), edges[i * 12 + 11]) << "column, row " << i;
        EXPECT_EQ(At(*shaded, i, 11), edges[11 * 12 + i]) << "row, column " << i;
    }
}

TEST(EffectsTest, BevelOfTheLargestSizeStaysAValidPicture) {
    // Nothing the blur allocates grows with the radius, so any size is affordable.
    TOwned<TsxBitmap> bitmap = BlockBitmap(40, 40, 10, 10, 30, 30, 0xFF808080);
    TOwned<TsxBevelEffect> bevel = Make<TsxBevelEffect>();
    bevel->SetSize(INT32_MAX);
    bevel->ProcessEffect(nullptr, bitmap.get(), 1);
    for (int i = 0; i < 40 * 40; ++i) {
        const std::uint32_t pixel = bitmap->Bits()[i];
        // Premultiplied pixels stay valid: no colour byte exceeds the alpha byte, and the centre
        // stays opaque.
        for (int c = 0; c < 3; ++c) ASSERT_LE(Channel(pixel, c), pixel >> 24) << i;
    }
    EXPECT_EQ(At(*bitmap, 20, 20) >> 24, 255u);
}

}  // namespace
