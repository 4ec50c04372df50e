// TsxPath: a shape that paints a vector path, its own or the one of the path
// resource its data is linked to, placed in its rectangle by WrapMode. It is
// hit where the path, stretched over the shape rectangle, covers the point.
#pragma once

#include "scene/sx_objects_shape.h"

class TsxPathData;

SX_ENUM(TsxPathWrap, sxPathOriginal, sxPathFit, sxPathStretch, sxPathTile)

class TsxPath : public TsxShape {
    SX_CLASS(TsxPath, TsxShape)
public:
    explicit TsxPath(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);
    void Paint() override;
    bool PointInObject(float X, float Y) override;

    TsxPathData* Data() const { return FData.get(); }
    // Copies Value's records, or takes over its link when it is linked.
    void SetData(TsxPathData* Value);
    TsxPathWrap WrapMode() const { return FWrapMode; }
    void SetWrapMode(TsxPathWrap Value);

protected:
    ~TsxPath() override;

    bool HasSharpCorners() const override { return true; }

private:
    void DataChanged(TObject* Sender) { PictureChanged(); }
    // The linked resource's path, else the own data.
    TsxPathData& PaintedPath();
    void PaintPath(TsxCanvas& Canvas, const TsxPathData& Path);

    TOwned<TsxPathData> FData;
    TsxPathWrap FWrapMode = sxPathStretch;
};
