#include "designers/sx_dsgn_path.h"

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_memo.h"
#include "designers/stored_component.h"
#include "platform/rtl/units.h"
#include "platform/rtl/utf.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/deferred.h"
#include "scene/sx_classes_timer.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene.h"

TsxPathDataDesigner* PathDataDesigner = nullptr;

// The timer is the window's own, not one of its stored components: it goes
// with the window and never fires into a freed one.
TsxPathDataDesigner::TsxPathDataDesigner(TComponent* AOwner) : TForm(AOwner), FPreviewTimer(new TsxTimer(nullptr)) {
    FPreviewTimer->SetEnabled(false);
    FPreviewTimer->SetInterval(PreviewDelayMs);
    FPreviewTimer->SetOnTimer(Method<&TsxPathDataDesigner::PreviewTimer>(this));
}

TsxPathDataDesigner::~TsxPathDataDesigner() {
    if (PathDataDesigner == this) PathDataDesigner = nullptr;
}

void TsxPathDataDesigner::DeclareMethods(TMethodList& m) {
    using T = TsxPathDataDesigner;
    m.Add<&T::PathDataChange>("PathDataChange");
    m.Add<&T::Button1Click>("Button1Click");
    m.Add<&T::Button2Click>("Button2Click");
    m.Add<&T::Button3Click>("Button3Click");
}

void TsxPathDataDesigner::Loaded() {
    TForm::Loaded();
    TComponent& form = *this;
    StoredComponent(form, sxScene1, "sxScene1");
    StoredComponent(form, labelMemo, "labelMemo");
    StoredComponent(form, PathData, "PathData");
    StoredComponent(form, previewLayout, "previewLayout");
    StoredComponent(form, Label3, "Label3");
    StoredComponent(form, previewPath, "previewPath");
    StoredComponent(form, Button1, "Button1");
    StoredComponent(form, Button2, "Button2");
    StoredComponent(form, Button3, "Button3");
}

void TsxPathDataDesigner::PathDataChange(TObject* Sender) {
    // The memo may change while the form is still being read.
    if (!previewLayout || !previewPath || !PathData || !previewLayout->Visible()) return;
    // Each change starts the wait again.
    FPreviewTimer->SetEnabled(false);
    FPreviewTimer->SetEnabled(true);
}

void TsxPathDataDesigner::PreviewTimer(TObject* Sender) { UpdatePreview(); }

void TsxPathDataDesigner::UpdatePreview() {
    FPreviewTimer->SetEnabled(false);
    if (!previewLayout || !previewPath || !PathData || !previewLayout->Visible()) return;
    previewPath->Data()->SetData(UTF16ToUTF8(PathData->Text()));
}

bool TsxPathDataDesigner::PreviewPending() const { return FPreviewTimer->Enabled(); }

void TsxPathDataDesigner::Button1Click(TObject* Sender) {
    // Selecting and deleting first would wipe the typed path for nothing.
    if (Clipboard().AsText().empty()) return;
    PathData->SelectAll();
    PathData->PasteFromClipboard();
}

void TsxPathDataDesigner::Button2Click(TObject* Sender) { SetModalResult(mrOk); }

void TsxPathDataDesigner::Button3Click(TObject* Sender) { SetModalResult(mrCancel); }

bool EditPathText(std::u16string& Text, const TPathDesignerUse& Use) {
    TWeakRef<TsxPathDataDesigner> window(CreateForm<TsxPathDataDesigner>(Application(), "sx_dsgn_path"));
    PathDataDesigner = window.Get();
    bool confirmed = false;
    try {
        window->previewLayout->SetVisible(Use.ShowPreview);
        if (!Use.LabelText.empty()) window->labelMemo->SetText(Use.LabelText);
        window->PathData->SetWordWrap(Use.WordWrap);
        window->PathData->SetText(Text);
        // The caller's path is drawn from the start.
        window->UpdatePreview();
        confirmed = window->ShowModal() == mrOk && window;
        if (confirmed) Text = window->PathData->Text();
    } catch (...) {
        DeferredFree(window.Get());
        throw;
    }
    DeferredFree(window.Get());
    return confirmed;
}

bool EditPathText(std::string& Text) {
    std::u16string text = UTF8ToUTF16(Text);
    if (!EditPathText(text)) return false;
    Text = UTF16ToUTF8(text);
    return true;
}

bool EditPathData(TsxPathData* Path) {
    if (!Path) return false;
    TWeakRef<TsxPathData> path(Path);
    std::string text = Path->GetData();
    if (!EditPathText(text) || !path) return false;
    path->SetData(text);
    return true;
}

void RegisterPathDesignerUnit() {
    RegisterUnit("sx_dsgn_path", {"sx_scene", "sx_controls", "sx_memo"}, nullptr, nullptr);
}
