// TsxIDEDesigner: the designer hook a running program has from start-up. It
// forwards to the form designer an IDE attaches to a form it edits; no form
// of a running program has one, so here it selects nothing, reports every
// object as not selected and hands out empty names.
#pragma once

#include "scene/sx_scene_designer.h"

class TsxIDEDesigner : public TsxDesigner {
    SX_CLASS(TsxIDEDesigner, TsxDesigner)
public:
    explicit TsxIDEDesigner(TComponent* AOwner) : TsxDesigner(AOwner) {}

    void SelectObject(TComponent* AOwner, TsxObject* AObject, const std::vector<TsxObject*>& MultiSelection) override {}
    void Modified(TComponent* AOwner) override {}
    std::string UniqueName(TComponent* AOwner, const std::string& BaseName) override { return {}; }
    bool IsSelected(TComponent* AOwner, TsxObject* AObject) override { return false; }
};

// Installs a TsxIDEDesigner as ActiveDesigner; the remove call frees it and
// clears ActiveDesigner.
void sxInstallIDEDesigner();
void sxRemoveIDEDesigner();
