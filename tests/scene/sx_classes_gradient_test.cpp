// Gradient colours between stops, assignment and the stored stops.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/component.h"
#include "scene/sx_classes_gradient.h"
#include "tests/scene/event_counter.h"
#include "tests/scene/stream_text.h"

namespace {
// Replaces the stops by (colour, offset) pairs.
void SetStops(TsxGradient& Gradient, const std::vector<std::pair<TsxColor, float>>& Stops) {
    // Clearing first keeps the default stops from staying in front of the new ones.
    Gradient.Points()->Clear();
    for (const auto& [color, offset] : Stops) {
        // Add returns the base collection item, which is cast to the stop type before it is set.
        auto* point = static_cast<TsxGradientPoint*>(Gradient.Points()->Add());
        point->SetIntColor(color);
        point->SetOffset(offset);
    }
}

struct TInterpolateCase {
    const char* name;
    std::vector<std::pair<TsxColor, float>> Stops;  // empty: the default stops
    float Offset;
    TsxColor Expected;
};

class GradientInterpolate : public ::testing::TestWithParam<TInterpolateCase> {};

TEST_P(GradientInterpolate, GivesTheColourAtTheOffset) {
    TsxGradient gradient;
    if (!GetParam().Stops.empty()) SetStops(gradient, GetParam().Stops);
    EXPECT_EQ(gradient.InterpolateColor(GetParam().Offset), GetParam().Expected);
}

// Opaque ARGB constants, alpha in the top byte.
constexpr TsxColor Black = 0xFF000000, White = 0xFFFFFFFF, Red = 0xFFFF0000, Blue = 0xFF0000FF;

INSTANTIATE_TEST_SUITE_P(
    Cases, GradientInterpolate,
    ::testing::Values(TInterpolateCase{"DefaultMiddle", {}, 0.5f, 0xFF7F7F7F},
                      TInterpolateCase{"DefaultBelowClamped", {}, -1, Black},
                      TInterpolateCase{"DefaultAboveClamped", {}, 2, White},
                      TInterpolateCase{"ThreeStopsAtMiddle", {{Black, 0}, {White, 0.5f}, {Black, 1}}, 0.5f, White},
                      TInterpolateCase{"ThreeStopsQuarter", {{Black, 0}, {White, 0.5f}, {Black, 1}}, 0.25f, 0xFF7F7F7F},
                      // Two stops at the same offset: a hard edge.
                      TInterpolateCase{"EqualOffsetsBelow", {{Red, 0.3f}, {Blue, 0.3f}}, 0.2f, Red},
                      TInterpolateCase{"EqualOffsetsAt", {{Red, 0.3f}, {Blue, 0.3f}}, 0.3f, Red},
                      TInterpolateCase{"EqualOffsetsAbove", {{Red, 0.3f}, {Blue, 0.3f}}, 0.4f, Blue},
                      TInterpolateCase{"OneStop", {{Red, 0.5f}}, 0.5f, 0},
                      // Unsorted stops are taken as they come: the last pair that
                      // starts at or before the offset decides (red to blue at 0.375).
                      TInterpolateCase{"StopGoingBack", {{Black, 0}, {White, 0.8f}, {Red, 0.2f}, {Blue, 1}}, 0.5f,
                                       0xFFA0005F}),
    [](const auto& Info) { return std::string(Info.param.name); });

// SetColor reads the text and recolours stop 0 only, without notifying OnChanged; with no stops it
// does nothing.
TEST(Gradient, SetColorRecoloursTheFirstStopSilently) {
    TsxGradient gradient;
    TEventCounter changes;
    gradient.OnChanged = Method<&TEventCounter::Notify>(&changes);
    gradient.SetColor("#FFFF0000");
    EXPECT_EQ(gradient.Points()->GetPoint(0)->IntColor(), Red);
    EXPECT_EQ(gradient.Points()->GetPoint(1)->IntColor(), White);
    EXPECT_EQ(changes.Count, 0);

    gradient.Points()->Clear();
    gradient.SetColor("#FFFF0000");  // no stop, nothing to do
    EXPECT_EQ(gradient.Points()->Count(), 0);
}

// Setting the style to its current value does not notify. The style change, and changes inside the
// start position and the radial transform, each notify once with the gradient as sender.
TEST(Gradient, PartsReportThroughOnChanged) {
    TsxGradient gradient;
    TEventCounter changes;
    gradient.OnChanged = Method<&TEventCounter::Notify>(&changes);
    gradient.SetStyle(sxLinearGradient);
    EXPECT_EQ(changes.Count, 0);
    gradient.SetStyle(sxRadialGradient);
    gradient.StartPosition()->SetX(0.5f);
    gradient.RadialTransform()->SetRotateAngle(45);
    EXPECT_EQ(changes.Count, 3);
    EXPECT_EQ(changes.LastSender, &gradient);
}

// From a linear source, Assign copies style, stops and start position and keeps the target's own
// rotation. It notifies once.
TEST(Gradient, AssignLinearToRadialCopiesStopsAndStyleOnly) {
    TsxGradient linear;
    SetStops(linear, {{Red, 0}, {Blue, 0.25f}, {White, 1}});
    linear.StartPosition()->SetPoint({0.1f, 0.2f});
    TsxGradient radial;
    radial.SetStyle(sxRadialGradient);
    radial.RadialTransform()->SetRotateAngle(30);
    TEventCounter changes;
    radial.OnChanged = Method<&TEventCounter::Notify>(&changes);

    radial.Assign(&linear);
    EXPECT_EQ(radial.Style(), sxLinearGradient);
    ASSERT_EQ(radial.Points()->Count(), 3);
    EXPECT_EQ(radial.Points()->GetPoint(1)->IntColor(), Blue);
    EXPECT_EQ(radial.Points()->GetPoint(1)->Offset(), 0.25f);
    EXPECT_EQ(radial.StartPosition()->Point(), (TsxPoint{0.1f, 0.2f}));
    EXPECT_EQ(radial.RadialTransform()->RotateAngle(), 30);
    EXPECT_EQ(changes.Count, 1);

    // From a radial gradient only the transform comes along.
    TsxGradient other;
    // radial now holds the linear style from the assignment above, so this copy brings the start
    // position. The next copy, made after switching to radial, brings the rotation and keeps that
    // start position.
    other.Assign(&radial);
    radial.SetStyle(sxRadialGradient);
    other.Assign(&radial);
    EXPECT_EQ(other.RadialTransform()->RotateAngle(), 30);
    EXPECT_EQ(other.StartPosition()->Point(), (TsxPoint{0.1f, 0.2f}));
}

// A component that publishes one gradient as the "Gradient" object property, so streaming can be
// tested through it.
class TGradientHolder : public TComponent {
    SX_CLASS(TGradientHolder, TComponent)
public:
    using TComponent::TComponent;
    static void DeclareProperties(TPropertyList& p) { p.Object("Gradient", &TGradientHolder::Gradient); }
    TsxGradient* Gradient() const { return FGradient.get(); }

private:
    TOwned<TsxGradient> FGradient{new TsxGradient()};
};

// The style is written even at its default linear value. For a radial gradient the start position
// is not written but the rotation is. Loading restores the style, the rotation and both stops, the
// second at offset 1.
TEST(GradientStream, StopsAreACollectionAndTheFirstOffsetIsLeftOut) {
    TGradientHolder holder(nullptr);
    const std::string text = SaveAsText(holder);
    EXPECT_EQ(text, "object TGradientHolder\n" + DefaultStopsText("Gradient.Points") +
                        "  Gradient.Style = sxLinearGradient\n"
                        "end\n");

    holder.Gradient()->SetStyle(sxRadialGradient);
    holder.Gradient()->StartPosition()->SetX(0.5f);
    holder.Gradient()->RadialTransform()->SetRotateAngle(90);
    const std::string radial = SaveAsText(holder);
    EXPECT_EQ(radial.find("StartPosition"), std::string::npos) << radial;
    EXPECT_NE(radial.find("Gradient.RadialTransform.RotateAngle = 90"), std::string::npos) << radial;

    TGradientHolder copy(nullptr);
    LoadFromText(copy, radial);
    EXPECT_EQ(copy.Gradient()->Style(), sxRadialGradient);
    EXPECT_EQ(copy.Gradient()->RadialTransform()->RotateAngle(), 90);
    ASSERT_EQ(copy.Gradient()->Points()->Count(), 2);
    EXPECT_EQ(copy.Gradient()->Points()->GetPoint(1)->Offset(), 1);
}
}  // namespace
