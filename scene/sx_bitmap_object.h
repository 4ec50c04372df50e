// TsxBitmapObject: a named bitmap in a style tree or a form, which bitmaps
// elsewhere link to by its ResourceName.
#pragma once

#include <string>

#include "scene/sx_classes_bitmap.h"
#include "scene/sx_scene_object.h"

class TsxBitmapObject : public TsxObject {
    SX_CLASS(TsxBitmapObject, TsxObject)
public:
    explicit TsxBitmapObject(TComponent* AOwner);

    // Bitmap is read-only; its own properties are stored under "Bitmap.".
    static void DeclareProperties(TPropertyList& p);

    // Also becomes the ResourceName while that is still empty.
    void SetName(const std::string& NewName) override;

    // 1 x 1 at first.
    TsxBitmap* Bitmap() const { return FBitmap.get(); }

protected:
    ~TsxBitmapObject() override = default;

private:
    TOwned<TsxBitmap> FBitmap{new TsxBitmap(1, 1)};
};
