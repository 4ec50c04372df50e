/*
 * Tests the 3×3 matrix and vector helpers for 2D transforms. Vectors are rows multiplied on the
 * left, and translation sits in m31 and m32. sxMatrixMultiply(a, b) applies a first, and
 * sxInvertMatrix turns a singular matrix into the identity. Angles normalise into [-180, 360). The
 * vector helpers compute in X and Y only, and the angle between two vectors takes its sign from
 * the Z of their cross product.
 */
#include "scene/sx_classes_matrix.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct AngleCase {
    float In;
    float Out;
};

class NormalizeAngleTest : public ::testing::TestWithParam<AngleCase> {};

// 370 loses 360 to give 10, and -190 gains 360 to give 170. -180 stays, and -540 becomes -180,
// while 360 and 720 drop to 0.
TEST_P(NormalizeAngleTest, LandsInMinus180To360) { EXPECT_EQ(sxNormalizeAngle(GetParam().In), GetParam().Out); }

INSTANTIATE_TEST_SUITE_P(Angles, NormalizeAngleTest,
                         ::testing::Values(AngleCase{370, 10}, AngleCase{-190, 170}, AngleCase{270, 270},
                                           AngleCase{-90, -90}, AngleCase{-540, -180}, AngleCase{360, 0},
                                           AngleCase{720, 0}, AngleCase{-180, -180}, AngleCase{359.5f, 359.5f}));

// Compares all nine elements within 1e-5, since rotation and inversion are not exact in floats.
void ExpectMatrixNear(const TsxMatrix& a, const TsxMatrix& b) {
    for (float TsxMatrix::*e : {&TsxMatrix::m11, &TsxMatrix::m12, &TsxMatrix::m13, &TsxMatrix::m21, &TsxMatrix::m22,
                                &TsxMatrix::m23, &TsxMatrix::m31, &TsxMatrix::m32, &TsxMatrix::m33})
        EXPECT_NEAR(a.*e, b.*e, 1e-5);
}

TEST(Matrix, InvertingASingularMatrixGivesTheIdentity) {
    TsxMatrix zero{};
    sxInvertMatrix(zero);
    EXPECT_EQ(zero, IdentityMatrix);
    TsxMatrix flat{1, 2, 0, 2, 4, 0, 5, 6, 1};  // rows 1 and 2 are parallel
    sxInvertMatrix(flat);
    EXPECT_EQ(flat, IdentityMatrix);
}

TEST(Matrix, InverseUndoesTheTransform) {
    TsxMatrix m = sxMatrixMultiply(sxCreateRotationMatrix(sxDegToRad(30)), TsxMatrix{2, 0, 0, 0, 3, 0, 10, 20, 1});
    TsxMatrix inverse = m;
    sxInvertMatrix(inverse);
    ExpectMatrixNear(sxMatrixMultiply(m, inverse), IdentityMatrix);
}

// Scale then move takes (1,1) to (2,2) and then to (7,9). Move then scale takes it to (6,8) and
// then to (12,16).
TEST(Matrix, MultiplyAppliesTheLeftOperandFirst) {
    const TsxMatrix scale{2, 0, 0, 0, 2, 0, 0, 0, 1};
    const TsxMatrix move{1, 0, 0, 0, 1, 0, 5, 7, 1};
    const TsxVector p = sxVector(1, 1, 1);
    EXPECT_EQ(sxVectorTransform(p, sxMatrixMultiply(scale, move)), sxVector(7, 9, 1));
    EXPECT_EQ(sxVectorTransform(p, sxMatrixMultiply(move, scale)), sxVector(12, 16, 1));
    // W of a direction keeps the translation out, and the result's W is 1.
    EXPECT_EQ(sxVectorTransform(sxVector(1, 1, 0), move), sxVector(1, 1, 1));
}

// A positive angle turns +X towards +Y.
TEST(Matrix, RotationTurnsXTowardsY) {
    const TsxVector v = sxVectorTransform(sxVector(1, 0, 1), sxCreateRotationMatrix(sxDegToRad(90)));
    EXPECT_NEAR(v.X, 0, 1e-6);
    EXPECT_NEAR(v.Y, 1, 1e-6);
}

// Length and dot product ignore the third component: (3,4) has length 5, and 1·3 + 2·4 = 11.
// Subtraction sets W to 1. Right to down gives -90, and opposite vectors, whose cross product is
// 0, give -180.
TEST(Vectors, AnglesAndProducts) {
    const TsxVector right = sxVector(1, 0, 0);
    const TsxVector down = sxVector(0, 2, 0);
    EXPECT_EQ(sxVectorLength(sxVector(3, 4, 9)), 5);
    EXPECT_EQ(sxVectorDotProduct(sxVector(1, 2, 5), sxVector(3, 4, 5)), 11);
    EXPECT_EQ(sxVectorCrossProductZ(right, down), 2);
    EXPECT_EQ(sxVectorSubtract(sxVector(5, 5, 0), sxVector(2, 1, 0)), sxVector(3, 4, 1));
    EXPECT_EQ(sxVectorAngleCosine(right, sxVector(0, 0, 1)), 0);
    EXPECT_NEAR(sxAngleBetweenVectors(right, down), -90, 1e-4);
    EXPECT_NEAR(sxAngleBetweenVectors(down, right), 90, 1e-4);
    EXPECT_NEAR(sxAngleBetweenVectors(right, sxVector(-1, 0, 0)), -180, 1e-4);  // cross product 0
}

// sxDegToRad multiplies by this single-precision constant, so the result can be compared exactly.
TEST(Angles, DegreesAndRadians) {
    EXPECT_EQ(sxDegToRad(180), 180 * 0.017453292f);
    EXPECT_EQ(sxRadToDeg(1), 57.29578f);
    float s, c;
    sxSinCos(0, s, c);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(c, 1);
}
}  // namespace
