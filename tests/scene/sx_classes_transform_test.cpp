/*
 * Tests TsxTransform, which holds three TsxPosition parts plus a rotation angle, publishes them in
 * a fixed order and combines them into Matrix. OnChanged fires once for each real change of a part
 * or of the angle. Assign copies everything behind a single notification.
 */
#include "scene/sx_classes_transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/sx_classes_matrix.h"
#include "tests/scene/event_counter.h"

namespace {
TEST(Transform, PublishesItsPartsWithTheirDefaults) {
    TsxTransform transform;
    std::vector<std::string> names;
    for (const auto& p : TsxTransform::StaticClass()->Properties()) names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Position", "Scale", "RotateAngle", "RotateCenter"}));
    EXPECT_EQ(transform.Position()->DefaultValue(), (TsxPoint{0, 0}));
    EXPECT_EQ(transform.Scale()->DefaultValue(), (TsxPoint{1, 1}));
    EXPECT_EQ(transform.RotateCenter()->DefaultValue(), (TsxPoint{0.5f, 0.5f}));
    EXPECT_EQ(transform.Matrix(), IdentityMatrix);
}

TEST(Transform, MatrixFollowsPositionAndScale) {
    TEventCounter counter;
    TsxTransform transform;
    transform.OnChanged = Method<&TEventCounter::Notify>(&counter);
    transform.Position()->SetPoint({10, 20});
    transform.Scale()->SetPoint({2, 3});
    // The 3x3 matrix is row-major with the translation in the last row: scale 2 and 3 on the
    // diagonal, then 10, 20, 1.
    EXPECT_EQ(transform.Matrix(), (TsxMatrix{2, 0, 0, 0, 3, 0, 10, 20, 1}));
    EXPECT_EQ(counter.Count, 2);
    transform.RotateCenter()->SetPoint({0, 0});  // announced, not used by the matrix
    EXPECT_EQ(counter.Count, 3);
    EXPECT_EQ(transform.Matrix(), (TsxMatrix{2, 0, 0, 0, 3, 0, 10, 20, 1}));
}

TEST(Transform, RotatesBeforeScalingAndMoving) {
    TEventCounter counter;
    TsxTransform transform;
    transform.OnChanged = Method<&TEventCounter::Notify>(&counter);
    transform.Position()->SetPoint({10, 0});
    transform.Scale()->SetPoint({2, 1});
    transform.SetRotateAngle(90);
    // The repeated angle is equal and adds no notification, leaving the count at three.
    transform.SetRotateAngle(90);
    EXPECT_EQ(counter.Count, 3);
    // Rotating (1,0) by 90 gives (0,1), scaling by (2,1) keeps (0,1), and moving by (10,0) gives
    // (10,1).
    const TsxVector p = sxVectorTransform(sxVector(1, 0, 1), transform.Matrix());
    EXPECT_NEAR(p.X, 10, 1e-5);
    EXPECT_NEAR(p.Y, 1, 1e-5);
}

TEST(Transform, AssignCopiesEverythingWithOneChange) {
    TsxTransform source;
    source.Position()->SetPoint({1, 2});
    source.Scale()->SetPoint({3, 4});
    source.RotateCenter()->SetPoint({0, 1});
    source.SetRotateAngle(45);

    TEventCounter changed;
    TsxTransform target;
    target.OnChanged = Method<&TEventCounter::Notify>(&changed);
    // Four parts change, but the target announces only once.
    target.Assign(&source);
    EXPECT_EQ(changed.Count, 1);
    EXPECT_EQ(target.Position()->Point(), (TsxPoint{1, 2}));
    EXPECT_EQ(target.Scale()->Point(), (TsxPoint{3, 4}));
    EXPECT_EQ(target.RotateCenter()->Point(), (TsxPoint{0, 1}));
    EXPECT_EQ(target.RotateAngle(), 45);
    EXPECT_EQ(target.Matrix(), source.Matrix());
}
}  // namespace
