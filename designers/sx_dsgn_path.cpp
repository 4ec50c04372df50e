/*
 * Runs the path data designer, a modal window with a memo for path text, an optional preview of
 * the drawn path and a label telling where reading the text stops. Each memo change restarts a
 * timer, and only when it fires does UpdatePreview pass the text to the preview path and ask
 * sxPathTextStop where reading stops, so a burst of edits redraws once. The buttons paste over the
 * text, confirm (asking first when the text cannot be read to its end) or cancel. EditPathText
 * creates and shows the window and copies the text back only on OK; the other two entry points
 * wrap it for UTF-8 text and for a TsxPathData.
 */
#include "designers/sx_dsgn_path.h"

#include <algorithm>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_memo.h"
#include "designers/stored_component.h"
#include "platform/rtl/units.h"
#include "platform/rtl/utf.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/deferred.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_timer.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_path_data.h"
#include "scene/sx_path_text.h"
#include "scene/sx_scene.h"

// Set by EditPathText while its window runs; the destructor clears it only when it still points at
// the window being destroyed.
TsxPathDataDesigner* PathDataDesigner = nullptr;

namespace {
// How much of the text from where reading stops the window quotes.
constexpr size_t QuotedLength = 24;

// "line L, column C: the text from there" (to the end of its line, cut to
// QuotedLength characters); Stop is a position in the UTF-8 form of Text.
std::u16string DescribeStop(const std::u16string& Text, size_t Stop) {
    // Stop counts UTF-8 bytes, so the first Stop bytes are converted back to UTF-16 to find the
    // matching index in Text. For "é L" with Stop 3 (é takes two bytes), the prefix "é " has 2
    // UTF-16 units, so at is 2 and points at "L".
    const size_t at = std::min(UTF8ToUTF16(UTF16ToUTF8(Text).substr(0, Stop)).size(), Text.size());
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < at; ++i) {
        // CR LF is one line break.
        const bool breaks = Text[i] == u'\n' || (Text[i] == u'\r' && (i + 1 >= Text.size() || Text[i + 1] != u'\n'));
        // A lone CR counts as a break too; in CR LF only the LF breaks, so "M 0 0\r\nL" holds one
        // break.
        if (breaks) {
            ++line;
            lineStart = i + 1;
        }
    }
    // The quote runs to the next CR or LF, or to the end of the text; when longer than
    // QuotedLength it is cut and an ellipsis is added.
    const size_t lineEnd = std::min(Text.find_first_of(u"\r\n", at), Text.size());
    std::u16string quoted = Text.substr(at, lineEnd - at);
    if (quoted.size() > QuotedLength) quoted = quoted.substr(0, QuotedLength) + u"\u2026";
    // The column counts from 1 at the start of the stop's line, in UTF-16 units: at 7 with
    // lineStart 5 gives column 3.
    return u"line " + UTF8ToUTF16(std::to_string(line)) + u", column " +
           UTF8ToUTF16(std::to_string(at - lineStart + 1)) + u": " + quoted;
}
}  // namespace

// The timer is the window's own, not one of its stored components: it goes
// with the window and never fires into a freed one.
TsxPathDataDesigner::TsxPathDataDesigner(TComponent* AOwner) : TForm(AOwner), FPreviewTimer(new TsxTimer(nullptr)) {
    // The timer starts disabled; PathDataChange enables it and UpdatePreview disables it again, so
    // it fires once per pause in editing.
    FPreviewTimer->SetEnabled(false);
    FPreviewTimer->SetInterval(PreviewDelayMs);
    FPreviewTimer->SetOnTimer(Method<&TsxPathDataDesigner::PreviewTimer>(this));
}

TsxPathDataDesigner::~TsxPathDataDesigner() {
    if (PathDataDesigner == this) PathDataDesigner = nullptr;
}

// Names the handlers by the strings the stored form's event bindings use.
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
    StoredComponent(form, labelStop, "labelStop");
    // Set after the lookup so the stop message sits at the near edge of its label.
    labelStop->SetVertTextAlign(sxTextAlignNear);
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
    // Disabling first means a direct call, as from EditPathText, also cancels any pending preview.
    // With the preview hidden, nothing is drawn or measured.
    FPreviewTimer->SetEnabled(false);
    if (!previewLayout || !previewPath || !PathData || !previewLayout->Visible()) return;
    previewPath->Data()->SetData(UTF16ToUTF8(PathData->Text()));
    const std::optional<std::u16string> stop = ReadingStop();
    labelStop->SetText(stop ? u"Reading stops at " + *stop : std::u16string());
}

std::optional<std::u16string> TsxPathDataDesigner::ReadingStop() const {
    // nullopt both when the preview is hidden and when the whole text can be read, so without a
    // preview Button2 never asks.
    if (!previewLayout || !PathData || !previewLayout->Visible()) return std::nullopt;
    const std::u16string text = PathData->Text();
    const size_t stop = sxPathTextStop(UTF16ToUTF8(text));
    if (stop == std::string::npos) return std::nullopt;
    return DescribeStop(text, stop);
}

// True while a change is waiting for its preview.
bool TsxPathDataDesigner::PreviewPending() const { return FPreviewTimer->Enabled(); }

void TsxPathDataDesigner::Button1Click(TObject* Sender) {
    // Selecting and deleting first would wipe the typed path for nothing.
    if (Clipboard().AsText().empty()) return;
    // Selecting all first makes the paste replace the whole text instead of inserting it at the
    // caret.
    PathData->SelectAll();
    PathData->PasteFromClipboard();
}

void TsxPathDataDesigner::Button2Click(TObject* Sender) {
    // Asks only when reading stops before the end. Any answer but Yes keeps the window open with
    // the focus in the memo.
    if (const std::optional<std::u16string> stop = ReadingStop()) {
        const std::string question = "Reading the path text stops at " + UTF16ToUTF8(*stop) +
                                     "\n\nApply what could be read?";
        if (MessageDlg(question, mtConfirmation, {mbYes, mbNo}) != mrYes) {
            PathData->SetFocus();
            return;
        }
    }
    SetModalResult(mrOk);
}

void TsxPathDataDesigner::Button3Click(TObject* Sender) { SetModalResult(mrCancel); }

bool EditPathText(std::u16string& Text, const TPathDesignerUse& Use) {
    // The window is held weakly, so if it is freed during the modal run the result counts as not
    // confirmed and Text is left as it was.
    TWeakRef<TsxPathDataDesigner> window(CreateForm<TsxPathDataDesigner>(Application(), "sx_dsgn_path"));
    PathDataDesigner = window.Get();
    bool confirmed = false;
    try {
        // Use decides whether the preview shows, the memo's label (left unchanged when empty) and
        // word wrap, all set before ShowModal.
        window->previewLayout->SetVisible(Use.ShowPreview);
        if (!Use.LabelText.empty()) window->labelMemo->SetText(Use.LabelText);
        window->PathData->SetWordWrap(Use.WordWrap);
        window->PathData->SetText(Text);
        // The caller's path is drawn from the start.
        window->UpdatePreview();
        confirmed = window->ShowModal() == mrOk && window;
        if (confirmed) Text = window->PathData->Text();
    } catch (...) {
        // The window goes to DeferredFree on both the normal and the exception path.
        DeferredFree(window.Get());
        throw;
    }
    DeferredFree(window.Get());
    return confirmed;
}

bool EditPathText(std::string& Text) {
    // The text makes a round trip through UTF-16, and Text is written only when the edit is
    // confirmed.
    std::u16string text = UTF8ToUTF16(Text);
    if (!EditPathText(text)) return false;
    Text = UTF16ToUTF8(text);
    return true;
}

bool EditPathData(TsxPathData* Path) {
    if (!Path) return false;
    // The path is held weakly across the modal run; if it is freed meanwhile it is not written and
    // the result is false.
    TWeakRef<TsxPathData> path(Path);
    std::string text = Path->GetData();
    if (!EditPathText(text) || !path) return false;
    path->SetData(text);
    return true;
}

void RegisterPathDesignerUnit() {
    RegisterUnit("sx_dsgn_path", {"sx_scene", "sx_controls", "sx_memo"}, nullptr, nullptr);
}
