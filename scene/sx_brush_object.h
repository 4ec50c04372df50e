// TsxBrushObject: a named brush in a style tree or a form, which brushes of
// style sxBrushResource paint with, found by its ResourceName.
#pragma once

#include <string>

#include "scene/sx_classes_brush.h"
#include "scene/sx_scene_object.h"

class TsxBrushObject : public TsxObject {
    SX_CLASS(TsxBrushObject, TsxObject)
public:
    explicit TsxBrushObject(TComponent* AOwner);

    // Brush is read-only; its own properties are stored under "Brush.".
    static void DeclareProperties(TPropertyList& p);

    // Also becomes the ResourceName while that is still empty.
    void SetName(const std::string& NewName) override;

    // Solid white at first.
    TsxBrush* Brush() const { return FBrush.get(); }

protected:
    ~TsxBrushObject() override = default;

private:
    TOwned<TsxBrush> FBrush{new TsxBrush(sxBrushSolid, 0xFFFFFFFF)};
};
