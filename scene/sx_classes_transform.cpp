/*
 * Keeps a transform's position, scale, rotation angle and rotation centre, and rebuilds its matrix
 * on each change. Each of the three owned positions reports edits to MatrixChanged through
 * OnChange, as SetRotateAngle and Assign do directly; MatrixChanged then fires OnChanged.
 */
#include "scene/sx_classes_transform.h"

#include <utility>

#include "scene/sx_classes_matrix.h"

TsxTransform::TsxTransform()
    : FPosition(new TsxPosition({0, 0})), FScale(new TsxPosition({1, 1})), FRotateCenter(new TsxPosition({0.5f, 0.5f})) {
    // Editing X or Y of Position, Scale or RotateCenter rebuilds the matrix through this handler.
    for (TsxPosition* p : {FPosition.get(), FScale.get(), FRotateCenter.get()})
        p->OnChange = Method<&TsxTransform::MatrixChanged>(this);
}

void TsxTransform::DeclareProperties(TPropertyList& p) {
    p.Object("Position", &TsxTransform::Position, &TsxTransform::SetPosition);
    p.Object("Scale", &TsxTransform::Scale, &TsxTransform::SetScale);
    p.Float("RotateAngle", &TsxTransform::FRotateAngle, &TsxTransform::SetRotateAngle).Default(0.0f);
    p.Object("RotateCenter", &TsxTransform::RotateCenter, &TsxTransform::SetRotateCenter);
}

void TsxTransform::Assign(TPersistent* Source) {
    auto* transform = dynamic_cast<TsxTransform*>(Source);
    if (!transform) return TPersistent::Assign(Source);
    // Fields FX and FY are written directly, so no position fires OnChange during the copy and the
    // matrix is rebuilt once at the end.
    for (auto [to, from] : {std::pair{FPosition.get(), transform->FPosition.get()},
                            std::pair{FScale.get(), transform->FScale.get()},
                            std::pair{FRotateCenter.get(), transform->FRotateCenter.get()}}) {
        to->FX = from->FX;
        to->FY = from->FY;
    }
    FRotateAngle = transform->FRotateAngle;
    MatrixChanged(this);
}

void TsxTransform::SetRotateAngle(float Value) {
    if (FRotateAngle == Value) return;
    FRotateAngle = Value;
    MatrixChanged(this);
}

void TsxTransform::MatrixChanged(TObject* Sender) {
    // Starting from identity drops any earlier rotation. Position (5, 2) and Scale (2, 2) with
    // angle 0 give m11 = m22 = 2, m31 = 5, m32 = 2.
    FMatrix = IdentityMatrix;
    FMatrix.m31 = FPosition->X();
    FMatrix.m32 = FPosition->Y();
    FMatrix.m11 = FScale->X();
    FMatrix.m22 = FScale->Y();
    // An angle of 0 skips the multiply.
    if (FRotateAngle != 0) FMatrix = sxMatrixMultiply(sxCreateRotationMatrix(sxDegToRad(FRotateAngle)), FMatrix);
    if (OnChanged) OnChanged(this);
}
