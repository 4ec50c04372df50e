// A transformation built from a position, a scale and a rotation (the radial
// transform of gradients). Matrix always follows the properties.
#pragma once

#include "platform/rtl/events.h"
#include "platform/rtl/persistent.h"
#include "platform/rtl/typinfo.h"
#include "scene/sx_classes_geometry.h"
#include "scene/sx_classes_position.h"

class TsxTransform : public TPersistent {
    SX_CLASS(TsxTransform, TPersistent)
public:
    TsxTransform();

    static void DeclareProperties(TPropertyList& p);
    // From another TsxTransform: copies every value, then one MatrixChanged.
    void Assign(TPersistent* Source) override;

    const TsxMatrix& Matrix() const { return FMatrix; }
    TsxPosition* Position() const { return FPosition.get(); }
    void SetPosition(TsxPosition* Value) { FPosition->Assign(Value); }
    TsxPosition* Scale() const { return FScale.get(); }
    void SetScale(TsxPosition* Value) { FScale->Assign(Value); }
    float RotateAngle() const { return FRotateAngle; }  // degrees
    void SetRotateAngle(float Value);
    // Kept, stored and announced, but not part of Matrix.
    TsxPosition* RotateCenter() const { return FRotateCenter.get(); }
    void SetRotateCenter(TsxPosition* Value) { FRotateCenter->Assign(Value); }

    // Rebuilds Matrix: the rotation first, then scale and translation; fires OnChanged.
    void MatrixChanged(TObject* Sender);

    TNotifyEvent OnChanged;

private:
    TsxMatrix FMatrix = IdentityMatrix;
    TOwned<TsxPosition> FPosition;
    TOwned<TsxPosition> FScale;
    TOwned<TsxPosition> FRotateCenter;
    float FRotateAngle = 0;
};
