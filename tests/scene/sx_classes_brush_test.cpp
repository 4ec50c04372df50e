// Brushes: what each style stores, colours, assignment, and resource and visual links.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/rtl/component.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_classes_brush.h"
#include "tests/scene/event_counter.h"
#include "tests/scene/fake_codec.h"
#include "tests/scene/stream_text.h"

namespace {
// Owns one brush, published as Fill, so that saving to text writes the brush's properties with a
// Fill. prefix. It starts solid white, which is why storing white again writes nothing.
class TBrushHolder : public TComponent {
    SX_CLASS(TBrushHolder, TComponent)
public:
    using TComponent::TComponent;
    static void DeclareProperties(TPropertyList& p) { p.Object("Fill", &TBrushHolder::Fill); }
    TsxBrush* Fill() const { return FFill.get(); }

private:
    TOwned<TsxBrush> FFill{new TsxBrush(sxBrushSolid, 0xFFFFFFFF)};
};

// The property lines of the holder's text form.
std::string StoredLines(TBrushHolder& Holder) {
    // Drops the header line up to its newline, then cuts from the last "end\n" to the end of the
    // text.
    std::string lines = SaveAsText(Holder);
    lines.erase(0, lines.find('\n') + 1);  // "object TBrushHolder"
    lines.erase(lines.rfind("end\n"));     // its "end"
    return lines;
}

// Change alters the holder's brush, and Expected is the exact text of the property lines then
// saved.
struct TStorageCase {
    const char* name;
    std::function<void(TsxBrush&)> Change;
    std::string Expected;
};

class BrushStorage : public ::testing::TestWithParam<TStorageCase> {};

// Saving must write exactly the expected lines. Loading that text into a new holder and saving
// again must give the same lines.
TEST_P(BrushStorage, StoresOnlyWhatTheStyleUses) {
    TFakeCodecScope codec;  // for the pixels of the brush bitmap
    TBrushHolder holder(nullptr);
    GetParam().Change(*holder.Fill());
    const std::string stored = StoredLines(holder);
    EXPECT_EQ(stored, GetParam().Expected);

    // And reads back to a brush that stores the same.
    TBrushHolder copy(nullptr);
    LoadFromText(copy, SaveAsText(holder));
    EXPECT_EQ(StoredLines(copy), stored);
}

// Only the solid case writes a Color line. The gradient, bitmap, resource, none and visual styles
// write their style and their own part, not the solid colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrushStorage,
    ::testing::Values(
        TStorageCase{"Untouched", [](TsxBrush&) {}, ""},
        TStorageCase{"SolidColour", [](TsxBrush& b) { b.SetColor("#FF000000"); }, "  Fill.Color = '#FF000000'\n"},
        TStorageCase{"DefaultColourAgain", [](TsxBrush& b) { b.SetColor("#FFFFFFFF"); }, ""},
        TStorageCase{"Gradient",
                     [](TsxBrush& b) {
                         // Black is set while the brush is still solid, so the stops keep their
                         // defaults. The gradient style then writes no Color line.
                         b.SetColor("#FF000000");
                         b.SetStyle(sxBrushGradient);
                     },
                     "  Fill.Style = sxBrushGradient\n" + DefaultStopsText("Fill.Gradient.Points") +
                         "  Fill.Gradient.Style = sxLinearGradient\n"},
        TStorageCase{"None", [](TsxBrush& b) { b.SetStyle(sxBrushNone); }, "  Fill.Style = sxBrushNone\n"},
        TStorageCase{"Bitmap",
                     [](TsxBrush& b) {
                         b.SetStyle(sxBrushBitmap);
                         // The wrap mode is stored because it differs from the brush bitmap's
                         // default.
                         b.Bitmap()->SetWrapMode(sxWrapTileStretch);
                         b.Bitmap()->Bitmap()->SetResourceName("pattern");
                     },
                     "  Fill.Bitmap.Bitmap.ResourceName = 'pattern'\n"
                     // The fake codec's picture of the 1 x 1 transparent bitmap.
                     "  Fill.Bitmap.Bitmap.PNG = {46414B45010000000100000000000000}\n"
                     "  Fill.Bitmap.WrapMode = sxWrapTileStretch\n"
                     "  Fill.Style = sxBrushBitmap\n"},
        TStorageCase{"Resource",
                     [](TsxBrush& b) {
                         b.SetStyle(sxBrushResource);
                         // The resource style writes only the name it links to, not the brush's
                         // own colour.
                         b.Resource()->SetResourceName("accent");
                     },
                     "  Fill.Style = sxBrushResource\n"
                     "  Fill.Resource.ResourceName = 'accent'\n"},
        TStorageCase{"Visual", [](TsxBrush& b) { b.SetStyle(sxBrushVisual); }, "  Fill.Style = sxBrushVisual\n"}),
    [](const auto& Info) { return std::string(Info.param.name); });

// The constructor sets both style and colour, and GetColor formats the colour as #AARRGGBB. The
// gradient starts with two points, and the brush bitmap is one pixel wide.
TEST(Brush, CreationGivesTheDefaults) {
    TsxBrush brush(sxBrushGradient, 0xFF112233);
    EXPECT_EQ(brush.Style(), sxBrushGradient);
    EXPECT_EQ(brush.GetSolidColor(), 0xFF112233u);
    EXPECT_EQ(brush.GetColor(), "#FF112233");
    EXPECT_EQ(brush.Gradient()->Points()->Count(), 2);
    EXPECT_EQ(brush.Bitmap()->Bitmap()->Width(), 1);
}

// On a gradient brush, SetColor changes both the solid colour and the first stop, firing once. On
// a solid brush, the first stop keeps its default black.
TEST(Brush, SetColorOnAGradientBrushAlsoRecoloursTheFirstStop) {
    TsxBrush brush(sxBrushGradient, 0xFFFFFFFF);
    TEventCounter changes;
    brush.OnChanged = Method<&TEventCounter::Notify>(&changes);
    brush.SetColor("#FFFF0000");
    EXPECT_EQ(brush.GetSolidColor(), 0xFFFF0000u);
    EXPECT_EQ(brush.Gradient()->Points()->GetPoint(0)->IntColor(), 0xFFFF0000u);
    EXPECT_EQ(changes.Count, 1);  // for the solid colour only

    TsxBrush solid(sxBrushSolid, 0xFFFFFFFF);
    solid.SetColor("#FFFF0000");
    EXPECT_EQ(solid.Gradient()->Points()->GetPoint(0)->IntColor(), 0xFF000000u);
}

// Setting an equal colour or style fires nothing. The style change, and changes made inside the
// gradient and bitmap parts, each reach the brush's OnChanged with the brush as sender, three in
// all.
TEST(Brush, SettersFireOnlyWhenTheValueChanges) {
    TsxBrush brush(sxBrushSolid, 0xFFFFFFFF);
    TEventCounter changes;
    brush.OnChanged = Method<&TEventCounter::Notify>(&changes);
    brush.SetSolidColor(0xFFFFFFFF);
    brush.SetStyle(sxBrushSolid);
    EXPECT_EQ(changes.Count, 0);
    brush.SetStyle(sxBrushNone);
    brush.Gradient()->SetStyle(sxRadialGradient);
    brush.Bitmap()->SetWrapMode(sxWrapTileOriginal);
    EXPECT_EQ(changes.Count, 3);
    EXPECT_EQ(changes.LastSender, &brush);
}

// Assign copies the style, the solid colour, both defaults and the gradient that the gradient
// style uses. It does not copy the bitmap's wrap mode, which stays sxWrapTile, and it fires once.
TEST(Brush, AssignCopiesThePartOfTheStyleOnlyAndFiresOnce) {
    TsxBrush source(sxBrushNone, 0xFF000000);
    source.SetStyle(sxBrushGradient);
    source.SetSolidColor(0xFF00FF00);
    source.Gradient()->SetStyle(sxRadialGradient);
    source.Bitmap()->SetWrapMode(sxWrapTileStretch);

    TsxBrush target(sxBrushSolid, 0xFFFFFFFF);
    TEventCounter changes;
    target.OnChanged = Method<&TEventCounter::Notify>(&changes);
    target.Assign(&source);
    EXPECT_EQ(target.Style(), sxBrushGradient);
    EXPECT_EQ(target.GetSolidColor(), 0xFF00FF00u);
    EXPECT_EQ(target.DefaultStyle(), sxBrushNone);
    EXPECT_EQ(target.DefaultColor(), 0xFF000000u);
    EXPECT_EQ(target.Gradient()->Style(), sxRadialGradient);
    EXPECT_EQ(target.Bitmap()->WrapMode(), sxWrapTile);  // not the style's part
    EXPECT_EQ(changes.Count, 1);
}

// A brush object Name whose brush paints with the brush object Target.
TOwned<TsxBrushObject> MakeResourceBrush(const std::string& Name, TsxColor OwnColor, const std::string& Target) {
    // The object has no owner. Its brush links by name to Target and falls back on OwnColor when
    // the link does not resolve.
    TOwned<TsxBrushObject> object(new TsxBrushObject(nullptr));
    object->SetName(Name);
    object->Brush()->SetStyle(sxBrushResource);
    object->Brush()->SetSolidColor(OwnColor);
    object->Brush()->Resource()->SetResourceName(Target);
    return object;
}

// Setting the name "red" finds the named brush object made above. GetSolidColor answers that
// object's colour, while GetColor still gives the brush's stored colour.
TEST(BrushResource, ANamedBrushObjectGivesItsColour) {
    TOwned<TsxBrushObject> red(new TsxBrushObject(nullptr));
    red->SetName("red");
    red->Brush()->SetSolidColor(0xFFFF0000);
    EXPECT_EQ(red->ResourceName(), "red");

    TsxBrush brush(sxBrushResource, 0xFF123456);
    brush.Resource()->SetResourceName("red");
    EXPECT_EQ(brush.GetSolidColor(), 0xFFFF0000u);
    EXPECT_EQ(brush.Resource()->Resource(), red.get());
    EXPECT_EQ(brush.GetColor(), "#FF123456");  // the stored colour, not the resolved one

    // The copy gets the same live link and resolves to the same red.
    TsxBrush copy(sxBrushSolid, 0);
    copy.Assign(&brush);
    EXPECT_EQ(copy.GetSolidColor(), 0xFFFF0000u);
    EXPECT_EQ(copy.Resource()->Resource(), red.get());

    // Freed: unresolved again, answering the brush's own colour.
    red.reset();
    EXPECT_EQ(brush.Resource()->Resource(), nullptr);
    EXPECT_EQ(brush.Resource()->GetResourceName(), "red");
    EXPECT_EQ(brush.GetSolidColor(), 0xFF123456u);
}

// "first" links to "second", which is solid blue, so the brush reached through "first" answers
// blue.
TEST(BrushResource, AChainIsFollowedToItsEnd) {
    TOwned<TsxBrushObject> first = MakeResourceBrush("first", 0xFF000000, "second");
    TOwned<TsxBrushObject> second(new TsxBrushObject(nullptr));
    second->SetName("second");
    second->Brush()->SetSolidColor(0xFF0000FF);

    TsxBrush brush(sxBrushResource, 0xFF000000);
    brush.Resource()->SetResourceName("first");
    EXPECT_EQ(brush.GetSolidColor(), 0xFF0000FFu);

    // A link in the chain that does not resolve answers that brush's own colour.
    second->Brush()->SetStyle(sxBrushResource);
    second->Brush()->Resource()->SetResourceName("nowhere");
    // "second" now links to "nowhere", so it answers its own colour, still blue. "first"'s own
    // green is never used because it still resolves to "second".
    EXPECT_EQ(brush.GetSolidColor(), 0xFF0000FFu);
    first->Brush()->SetSolidColor(0xFF00FF00);
    second->Brush()->SetSolidColor(0xFFABCDEF);
    EXPECT_EQ(brush.GetSolidColor(), 0xFFABCDEFu);
}

// Each brush in the ping-pong loop answers its own colour rather than following the loop. A brush
// that leads into the loop, and a self-link, do the same.
TEST(BrushResource, ALoopAnswersAsUnresolved) {
    TOwned<TsxBrushObject> ping = MakeResourceBrush("ping", 0xFF111111, "pong");
    TOwned<TsxBrushObject> pong = MakeResourceBrush("pong", 0xFF222222, "ping");
    EXPECT_EQ(ping->Brush()->GetSolidColor(), 0xFF111111u);
    EXPECT_EQ(pong->Brush()->GetSolidColor(), 0xFF222222u);

    // A brush leading into the loop is unresolved too; assigning it terminates.
    TsxBrush outside(sxBrushResource, 0xFF333333);
    outside.Resource()->SetResourceName("ping");
    EXPECT_EQ(outside.GetSolidColor(), 0xFF333333u);
    TsxBrush copy(sxBrushSolid, 0);
    copy.Assign(&outside);
    EXPECT_EQ(copy.GetSolidColor(), 0xFF333333u);

    TOwned<TsxBrushObject> self = MakeResourceBrush("self", 0xFF444444, "self");
    EXPECT_EQ(self->Brush()->GetSolidColor(), 0xFF444444u);
}

// SetResource takes its name from the object. Renaming the link to "other" while it is linked
// keeps the object's brush. None of these steps fires OnChanged.
TEST(BrushResource, SetResourceNameKeepsTheLink) {
    TOwned<TsxBrushObject> object(new TsxBrushObject(nullptr));
    object->SetName("accent");
    TsxBrushResource link;
    TEventCounter changes;
    link.OnChanged = Method<&TEventCounter::Notify>(&changes);
    link.SetResource(object.get());
    EXPECT_EQ(link.GetResourceName(), "accent");
    link.SetResourceName("other");
    EXPECT_EQ(link.GetBrush(), object->Brush());
    link.SetResource(nullptr);
    EXPECT_EQ(link.GetResourceName(), "other");  // unlinking keeps the name
    EXPECT_EQ(changes.Count, 0);
}

// Setting the same object twice fires once. LinkedObject holds any object, but VisualObject
// answers nullptr for a plain TsxObject.
TEST(BrushVisual, TheLinkIsWatched) {
    TsxVisual visual;
    TEventCounter changes;
    visual.OnChanged = Method<&TEventCounter::Notify>(&changes);
    TOwned<TsxObject> object(new TsxObject(nullptr));
    visual.SetVisualObject(object.get());
    visual.SetVisualObject(object.get());
    EXPECT_EQ(visual.LinkedObject(), object.get());
    EXPECT_EQ(visual.VisualObject(), nullptr);  // not a visual object
    EXPECT_EQ(changes.Count, 1);

    // The copy links the same object, so freeing it below must clear both links.
    TsxVisual copy;
    copy.Assign(&visual);
    EXPECT_EQ(copy.LinkedObject(), object.get());

    object.reset();
    EXPECT_EQ(visual.LinkedObject(), nullptr);
    EXPECT_EQ(copy.LinkedObject(), nullptr);
    EXPECT_EQ(changes.Count, 1);  // cleared silently
}
}  // namespace
