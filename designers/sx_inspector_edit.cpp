// TsxInspector: what the editors write, and the windows "Edit..." opens.
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_textbox.h"
#include "designers/sx_color_text.h"
#include "designers/sx_dsgn.h"
#include "designers/sx_dsgn_bmp.h"
#include "designers/sx_dsgn_path.h"
#include "designers/sx_inspector.h"
#include "platform/rtl/utf.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_font.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_font_dialog.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene_designer.h"

// Decides what the inspector's editors do with a change: EditorChange finds the selected row's
// property again and, by which visible editor sent the change, writes typed text, writes a pop-up
// index as an ordinal, or opens the value's own window. Changes made while an editor is being
// filled or the tree is updating write nothing.
bool TsxInspector::HasValueEditor(TObject* Value) {
    return dynamic_cast<TsxGradient*>(Value) || dynamic_cast<TsxBrush*>(Value) || dynamic_cast<TsxBitmap*>(Value) ||
           dynamic_cast<TsxPathData*>(Value) || dynamic_cast<TsxFont*>(Value);
}

void TsxInspector::EditorChange(TObject* Sender) {
    if (FPlacing || IsUpdating() || !Selected()) return;
    TObject* instance = nullptr;
    const TPropInfo* prop = nullptr;
    if (!FindRowProperty(Selected(), instance, prop)) return;
    TsxLabel* label = ValueLabel(Selected());
    // An editor must be visible as well as the sender, so changes from a hidden editor write
    // nothing.
    if (Sender == FButtonEditor && FButtonEditor->Visible()) {
        if (prop->Kind == tkClass) OpenValueEditor(GetObjectProp(instance, *prop));
    } else if (Sender == FTextEditor && FTextEditor->Visible()) {
        CommitText(instance, *prop, label);
    } else if (Sender == FPopupEditor && FPopupEditor->Visible()) {
        CommitPopup(instance, *prop, label);
    }
}

void TsxInspector::CommitText(TObject* Instance, const TPropInfo& Prop, TsxLabel* Label) {
    const std::u16string typed = FTextEditor->Text();
    if (Prop.Kind == tkMethod) {
        if (!ActiveDesigner) return;
        const TMethod method = ActiveDesigner->GetMethodByName(UTF16ToUTF8(typed));
        // A name that binds no code stores an empty method, clearing the event.
        SetMethodProp(Instance, Prop, method.Code ? method : TMethod{});
        // A name that binds nothing cleared the event: the label says so.
        if (Label) Label->SetText(method.Code ? typed : std::u16string());
        return;
    }
    // Raises the platform's conversion error for text of another type; the
    // property keeps its value then. A colour's setter would take any text.
    if (sxIsColorText(*Instance, Prop.Name)) sxCheckColorText(UTF16ToUTF8(typed));
    // The label changes only after the setter returns, so text the setter rejects with an
    // exception leaves the label showing the old value.
    SetPropValue(Instance, Prop.Name, Variant(typed));
    if (Label) Label->SetText(typed);
}

void TsxInspector::CommitPopup(TObject* Instance, const TPropInfo& Prop, TsxLabel* Label) {
    // The item index is written as the ordinal, so for a Boolean index 0 is False.
    SetOrdProp(Instance, Prop, FPopupEditor->ItemIndex());
    if (Label) Label->SetText(FPopupEditor->Text());
}

void TsxInspector::OpenValueEditor(TObject* Value) {
    if (auto* brush = dynamic_cast<TsxBrush*>(Value)) {
        // The brush dialog also receives the inspected object.
        ShowBrushDialog(brush, SelectedObject());
    } else if (auto* gradient = dynamic_cast<TsxGradient*>(Value)) {
        ShowGradientDialog(gradient);
    } else if (auto* bitmap = dynamic_cast<TsxBitmap*>(Value)) {
        TWeakRef<TsxBitmap> edited(bitmap);
        // Freed on every way out, an exception from the window included.
        TOwned<TsxBitmapEditor> editor(CreateForm<TsxBitmapEditor>(nullptr, "sx_dsgn_bmp"));
        // The global BitmapEditor points at this form while it is open.
        BitmapEditor = editor.get();
        editor->AssignFromBitmap(bitmap);
        // The result is written back only on OK and only if the bitmap still exists after the
        // modal window.
        if (editor->ShowModal() == mrOk && edited) editor->AssignToBitmap(edited.Get());
    } else if (auto* path = dynamic_cast<TsxPathData*>(Value)) {
        EditPathData(path);
    } else if (auto* font = dynamic_cast<TsxFont*>(Value)) {
        sxEditFontInDialog(font);
    }
}
