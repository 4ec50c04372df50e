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

    // Selects only AObject; MultiSelection is not used.
    void SelectObject(TComponent* AOwner, TsxObject* AObject, const std::vector<TsxObject*>& MultiSelection) override;
    void Modified(TComponent* AOwner) override;
    // A leading "Tsx" becomes "T" (TsxRectangle is asked as TRectangle), any
    // other base name is asked with "T" before it; the host's answer unchanged.
    std::string UniqueName(TComponent* AOwner, const std::string& BaseName) override;
    bool IsSelected(TComponent* AOwner, TsxObject* AObject) override { return false; }
};

// Installs a TsxIDEDesigner as ActiveDesigner; the remove call frees it and
// clears ActiveDesigner.
void sxInstallIDEDesigner();
void sxRemoveIDEDesigner();
