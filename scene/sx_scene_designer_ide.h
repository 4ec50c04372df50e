// TsxIDEDesigner: the designer hook a running program has from start-up. It
// forwards to the form designer an IDE attaches to a form it edits; no form
// of a running program has one, so here it selects nothing, reports every
// object as not selected and hands out empty names. Style editing works
// without an IDE: it opens the style editor the design tools install.
#pragma once

#include <string>

#include "scene/sx_scene_designer.h"

class TsxIDEDesigner : public TsxDesigner {
    SX_CLASS(TsxIDEDesigner, TsxDesigner)
public:
    explicit TsxIDEDesigner(TComponent* AOwner) : TsxDesigner(AOwner) {}

    void SelectObject(TComponent* AOwner, TsxObject* AObject, const std::vector<TsxObject*>& MultiSelection) override {}
    void Modified(TComponent* AOwner) override {}
    std::string UniqueName(TComponent* AOwner, const std::string& BaseName) override { return {}; }
    bool IsSelected(TComponent* AOwner, TsxObject* AObject) override { return false; }
    // The inherited operation, then the installed style editor, if any.
    void EditStyle(TsxResources* Resources, const std::string& StyleName) override;
};

// Opens the style editor on Resources at the style StyleName.
using TsxStyleEditor = void (*)(TsxResources* Resources, const std::string& StyleName);
// The design tools install their editor (scene code may not call them);
// answers the editor it replaces. nullptr removes it.
TsxStyleEditor sxSetStyleEditor(TsxStyleEditor Editor);

// Installs a TsxIDEDesigner as ActiveDesigner; the remove call frees it and
// clears ActiveDesigner.
void sxInstallIDEDesigner();
void sxRemoveIDEDesigner();
