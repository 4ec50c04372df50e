// The named brush and bitmap objects that resource links find.
#include <gtest/gtest.h>

#include "scene/sx_bitmap_object.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_scene_registry.h"

namespace {
// A typed fixture, so each test runs once for brush objects and once for bitmap objects.
template <class T>
class ResourceObject : public ::testing::Test {};

using ResourceObjectClasses = ::testing::Types<TsxBrushObject, TsxBitmapObject>;
TYPED_TEST_SUITE(ResourceObject, ResourceObjectClasses);

// The first SetName fills an empty resource name, and later renames keep it. The lookup with
// "GLOW" finding the object named "glow" shows that the search ignores case. A resource name set
// before naming is not replaced.
TYPED_TEST(ResourceObject, TheFirstNameBecomesTheResourceName) {
    TOwned<TypeParam> named(new TypeParam(nullptr));
    named->SetName("glow");
    EXPECT_EQ(named->ResourceName(), "glow");
    EXPECT_EQ(sxFindResourceObject("GLOW"), named.get());
    named->SetName("renamed");
    EXPECT_EQ(named->ResourceName(), "glow");

    TOwned<TypeParam> explicitName(new TypeParam(nullptr));
    explicitName->SetResourceName("kept");
    explicitName->SetName("other");
    EXPECT_EQ(explicitName->ResourceName(), "kept");
}

// A brush object starts as solid opaque white, and a bitmap object starts as 1x1.
TEST(ResourceObject, ValuesMadeAtCreation) {
    TOwned<TsxBrushObject> brush(new TsxBrushObject(nullptr));
    EXPECT_EQ(brush->Brush()->Style(), sxBrushSolid);
    EXPECT_EQ(brush->Brush()->GetSolidColor(), 0xFFFFFFFFu);
    TOwned<TsxBitmapObject> bitmap(new TsxBitmapObject(nullptr));
    EXPECT_EQ(bitmap->Bitmap()->Width(), 1);
    EXPECT_EQ(bitmap->Bitmap()->Height(), 1);
}
// Each value and object class must be found again by its registered name.
TEST(ResourceObject, TheSceneUnitRegistersTheValueAndObjectClasses) {
    for (TClass c : {TsxBitmap::StaticClass(), TsxBrush::StaticClass(), TsxGradient::StaticClass(),
                     TsxGradientPoints::StaticClass(), TsxGradientPoint::StaticClass(), TsxVisual::StaticClass(),
                     TsxBrushObject::StaticClass(), TsxBitmapObject::StaticClass()})
        EXPECT_EQ(GetClass(c->Name), c) << c->Name;
    // Each of the two object classes must appear once in the "Resources" category, so the count is
    // 2.
    int resources = 0;
    for (const TsxObjectClassEntry& entry : sxObjectClassList())
        if (entry.Category == "Resources" &&
            (entry.ObjectClass == TsxBrushObject::StaticClass() || entry.ObjectClass == TsxBitmapObject::StaticClass()))
            ++resources;
    EXPECT_EQ(resources, 2);
}
}  // namespace
