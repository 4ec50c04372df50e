// TsxPathObject: a named path in a style tree or a form, which path data
// elsewhere links to by its ResourceName.
#pragma once

#include <string>

#include "scene/sx_path_data.h"
#include "scene/sx_scene_object.h"

class TsxPathObject : public TsxObject {
    SX_CLASS(TsxPathObject, TsxObject)
public:
    explicit TsxPathObject(TComponent* AOwner);

    // Path is read-only; its own properties are stored under "Path.".
    static void DeclareProperties(TPropertyList& p);

    // Also becomes the ResourceName while that is still empty.
    void SetName(const std::string& NewName) override;

    TsxPathData* Path() const { return FPath.get(); }

protected:
    ~TsxPathObject() override = default;

private:
    TOwned<TsxPathData> FPath{new TsxPathData()};
};
