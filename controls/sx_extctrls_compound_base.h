// TsxCustomCompound: the base of the compound editors, a caption label on the
// left and one editor control beside it, the row a property panel is built
// from. The compound makes its parts itself and owns them; they are never
// stored as children but as sub-components, through dotted property paths
// ("TextLabel.Text"). The editor's OnChange becomes the compound's, with the
// editor as Sender.
#pragma once

#include "controls/sx_controls_label.h"
#include "scene/sx_scene_control.h"
#include "scene/sx_scene_link.h"

class TsxCustomCompound : public TsxControl {
    SX_CLASS(TsxCustomCompound, TsxControl)
public:
    // Width x Height, with the caption "Caption" 70 wide on the left.
    TsxCustomCompound(TComponent* AOwner, float Width, float Height);
    static void DeclareProperties(TPropertyList& p);

    TsxLabel* TextLabel() const { return FTextLabel.Get(); }

    TNotifyEvent OnChange;

protected:
    ~TsxCustomCompound() override = default;

    // Makes Part one of the compound's own: owned, named, locked, not stored
    // as a child, streamed as a sub-component; then puts it on Parent.
    void AdoptPart(TsxVisualObject& Part, const char* Name, TsxVisualObject& Parent);
    // An editor of class E made a part on Parent with Align, its OnChange
    // wired to EditorChange.
    template <class E>
    E* AddEditor(const char* Name, TsxVisualObject& Parent, TsxAlign Align) {
        auto* editor = new E(this);
        AdoptPart(*editor, Name, Parent);
        editor->SetAlign(Align);
        editor->OnChange = Method<&TsxCustomCompound::EditorChange>(this);
        return editor;
    }
    // A plain container that only lays a part out.
    TsxControl* AddHolder(TsxAlign Align);
    // A container on the right holding a value label showing "0".
    TsxValueLabel* AddValueLabel();

    // Wired to the editor's OnChange: fires OnChange with the editor as Sender.
    void EditorChange(TObject* Sender);

private:
    TsxLink<TsxLabel> FTextLabel;
};
