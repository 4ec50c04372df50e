// The component editors a design-time host runs on a double click: the image
// list and the language component open their designers.
#pragma once

#include "platform/ide/component_editor.h"

class TsxImgListEditor : public TComponentEditor {
    SX_CLASS(TsxImgListEditor, TComponentEditor)
public:
    // The image list designer on the edited image list.
    void Edit() override;
};

class TsxLangEditor : public TComponentEditor {
    SX_CLASS(TsxLangEditor, TComponentEditor)
public:
    // The language designer on the edited language component.
    void Edit() override;
};
