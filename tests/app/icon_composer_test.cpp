// Composing whole icons: the cached crops and the steps in their order.
#include "app/icon_composer.h"

#include <gtest/gtest.h>

#include "style_test_support.h"

namespace {
using namespace styletest;

// The selection covers the whole 512-pixel picture at a view size of 512. Each Compose passes the
// same source, so the crops depend only on the picture and on the composer's stale flag.
struct TComposition {
    TOwned<TsxBitmap> Picture = QuartersPicture(512);
    TIconComposer Composer;
    TIconSource Source() const { return {Picture.get(), 512, {0, 0, 512, 512}}; }
    void Compose(TsxBitmap& Target, const TIconPlacement& Placement, const TIconLayers& Layers, TComposePass Pass) {
        Composer.ComposeIcon(Target, Placement, Layers, Pass, Source());
    }
};

TEST(IconComposer, APlainStyleGivesTheCropAtBothSizes) {
    TComposition c;
    TsxBitmap thumbnail(48, 48), icon(256, 256);
    c.Compose(thumbnail, {}, {}, cpThumbnail);
    c.Compose(icon, {}, {}, cpIcon);
    ASSERT_EQ(thumbnail.Width(), 48);
    ASSERT_EQ(icon.Width(), 256);
    ExpectQuarters(thumbnail);
    ExpectQuarters(icon);
    // With no placement and no layers, each target equals the cached crop of its size.
    EXPECT_EQ(MaxDifference(icon, *c.Composer.Source256()), 0);
    EXPECT_EQ(MaxDifference(thumbnail, *c.Composer.Source48()), 0);
}

TEST(IconComposer, CropsAreCutAgainOnlyWhenStale) {
    TComposition c;
    TsxBitmap thumbnail(48, 48), icon(256, 256);
    c.Compose(thumbnail, {}, {}, cpThumbnail);
    EXPECT_TRUE(c.Composer.SourceDirty());  // the thumbnail leaves the 256 crop stale
    c.Compose(icon, {}, {}, cpIcon);
    EXPECT_FALSE(c.Composer.SourceDirty());

    // The picture changes, but without SetSourceDirty the cached crops are reused, so the quarters
    // remain.
    c.Picture->Clear(0xFF00FFFFu);  // yellow, but the crops are fresh
    c.Compose(thumbnail, {}, {}, cpThumbnail);
    c.Compose(icon, {}, {}, cpIcon);
    ExpectQuarters(thumbnail);
    ExpectQuarters(icon);

    // After marking the crops stale, both passes cut again from the cleared picture.
    c.Composer.SetSourceDirty();
    c.Compose(thumbnail, {}, {}, cpThumbnail);
    c.Compose(icon, {}, {}, cpIcon);
    EXPECT_EQ(PixelAt(thumbnail, 2, 2), (TRgba{255, 255, 0, 255}));
    EXPECT_EQ(PixelAt(icon, 2, 2), (TRgba{255, 255, 0, 255}));
}

TEST(IconComposer, OneRecomputeCutsEachCropOnceWhateverTheOrder) {
    TComposition c;
    TsxBitmap thumbnail(48, 48), icon(256, 256);
    const TRgba yellow{255, 255, 0, 255}, cyan{0, 255, 255, 255};
    // The icon first: the thumbnail after it still gets a fresh crop.
    c.Composer.SetSourceDirty();
    // The icon pass cuts the 256 crop. The thumbnail crop is still due, so it is cut from the
    // picture as cleared after the icon pass.
    c.Compose(icon, {}, {}, cpIcon);
    c.Picture->Clear(0xFF00FFFFu);
    c.Compose(thumbnail, {}, {}, cpThumbnail);
    EXPECT_EQ(PixelAt(thumbnail, 2, 2), yellow);
    // The next styles' thumbnails of the same recompute reuse that crop.
    c.Picture->Clear(0xFFFFFF00u);
    c.Compose(thumbnail, {}, {}, cpThumbnail);
    EXPECT_EQ(PixelAt(thumbnail, 2, 2), yellow);
    c.Composer.SetSourceDirty();
    c.Compose(thumbnail, {}, {}, cpThumbnail);
    c.Compose(icon, {}, {}, cpIcon);
    EXPECT_EQ(PixelAt(thumbnail, 2, 2), cyan);
    EXPECT_EQ(PixelAt(icon, 2, 2), cyan);
}

TEST(IconComposer, LayersApplyTextureMaskUnderlayThenOverlay) {
    TComposition c;
    c.Picture = SolidBitmap(512, 512, Red);
    auto texture = SolidBitmap(48, 48, {0, 128, 0, 255});
    SetPixel(*texture, 30, 5, {0, 0, 0, 255});  // darkens only where the mask keeps the crop
    SetPixel(*texture, 40, 5, {0, 0, 0, 255});
    auto mask = SolidBitmap(48, 48, {255, 255, 255, 255});
    for (int y = 0; y < 48; ++y)
        for (int x = 36; x < 48; ++x) SetPixel(*mask, x, y, {0, 0, 0, 255});
    auto style = SolidBitmap(48, 48, Blue);
    auto top = SolidBitmap(48, 48, Clear);
    SetPixel(*top, 10, 10, Green);
    TsxBitmap target(48, 48);
    // The layers are texture, mask, style and top. (5,5) keeps the red crop. (30,5) is darkened by
    // the texture where the mask keeps the crop. (40,5) lies in the mask's black band (x 36 to
    // 47), so the blue style shows. The green top pixel covers everything.
    c.Compose(target, {}, {texture.get(), mask.get(), style.get(), top.get()}, cpThumbnail);
    EXPECT_EQ(PixelAt(target, 5, 5), Red);
    EXPECT_EQ(PixelAt(target, 30, 5), (TRgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(target, 40, 5), Blue);
    EXPECT_EQ(PixelAt(target, 10, 10), Green);
}

TEST(IconComposer, AStyleLayerOfAnotherSizeSizesTheIconButNotTheCrop) {
    TComposition c;
    auto style = SolidBitmap(300, 300, Blue);
    TsxBitmap icon(256, 256);
    // A 300-pixel style resizes the icon to 300, but the crop stays 256 at the top left. (2,2) is
    // the red quarter and (253,253) the white one. (290,290) lies outside the crop and shows the
    // style's blue.
    c.Compose(icon, {}, {nullptr, nullptr, style.get(), nullptr}, cpIcon);
    ASSERT_EQ(icon.Width(), 300);
    EXPECT_EQ(PixelAt(icon, 2, 2), Red);
    EXPECT_EQ(PixelAt(icon, 253, 253), White);
    EXPECT_EQ(PixelAt(icon, 290, 290), Blue);
    // Composed again into the now larger icon after a recompute: the same picture.
    TsxBitmap first(1, 1);
    first.Assign(&icon);
    c.Composer.SetSourceDirty();
    // Recomputing into the now 300-pixel target must give the same picture, so the crop does not
    // follow the target's new size.
    c.Compose(icon, {}, {nullptr, nullptr, style.get(), nullptr}, cpIcon);
    EXPECT_EQ(MaxDifference(icon, first), 0);
}

}  // namespace
