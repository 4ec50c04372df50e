// Matrices, vectors and angles. Angles at interfaces are in degrees except
// where a function says radians; a positive angle turns +X towards +Y
// (clockwise on a screen whose Y axis points down).
#pragma once

#include "scene/sx_classes_geometry.h"

void sxSinCos(float Angle, float& Sin, float& Cos);  // radians
float sxDegToRad(float Angle);
float sxRadToDeg(float Angle);
// The angle brought into [-180, 360): whole turns are taken off towards zero,
// then a result below -180 gets one turn added.
float sxNormalizeAngle(float Angle);

// A x B: A applies first.
TsxMatrix sxMatrixMultiply(const TsxMatrix& A, const TsxMatrix& B);
// Inverts M in place; a singular matrix (|determinant| < Epsilon) becomes the identity.
void sxInvertMatrix(TsxMatrix& M);
TsxMatrix sxCreateRotationMatrix(float Angle);  // radians
TsxMatrix sxCreateTranslationMatrix(float X, float Y);

// V x M with the result's W set to 1 (no division by W).
TsxVector sxVectorTransform(const TsxVector& V, const TsxMatrix& M);
// A - B with W 1.
TsxVector sxVectorSubtract(const TsxVector& A, const TsxVector& B);
// The functions below ignore W.
float sxVectorLength(const TsxVector& V);
float sxVectorDotProduct(const TsxVector& A, const TsxVector& B);
float sxVectorCrossProductZ(const TsxVector& A, const TsxVector& B);
// 0 when either vector has length 0.
float sxVectorAngleCosine(const TsxVector& A, const TsxVector& B);
// Degrees; positive when the cross product of A and B is negative.
float sxAngleBetweenVectors(const TsxVector& A, const TsxVector& B);
