/*
 * Implements the inspector's editors for the scene's property types. Most Edit methods hold the
 * edited value by weak reference, open a designer or dialog on it, and write back and call
 * Modified only when the run was accepted and the value still exists afterwards. TFreedWhenDone
 * frees a created editor window on every way out of Edit. Reported turns a std::exception into a
 * message box for the text-based editors. ItemsText and UnwrappedText prepare list text for the
 * path text designer, which doubles as a plain text editor. After a write, a visual first
 * component is repainted.
 */
#include "designers/sx_reg_property_editors.h"

#include <exception>

#include "controls/sx_memo.h"
#include "designers/sx_dsgn.h"
#include "designers/sx_dsgn_bmp.h"
#include "designers/sx_dsgn_lang.h"
#include "designers/sx_dsgn_path.h"
#include "designers/sx_dsgn_styles.h"
#include "platform/rtl/utf.h"
#include "platform/ui/deferred.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_colors.h"
#include "scene/sx_classes_font.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_font_dialog.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene_lang.h"
#include "scene/sx_scene_resources.h"
#include "scene/sx_scene_visual.h"

namespace {

// Frees an editor window or dialog when the edit ends, however it ends;
// nothing when it was freed meanwhile.
template <class T>
class TFreedWhenDone {
public:
    explicit TFreedWhenDone(T* Window) : FWindow(Window) {}
    ~TFreedWhenDone() { DeferredFree(FWindow.Get()); }
    // Copying is forbidden so that exactly one guard frees its window.
    TFreedWhenDone(const TFreedWhenDone&) = delete;
    TFreedWhenDone& operator=(const TFreedWhenDone&) = delete;

    T* Get() const { return FWindow.Get(); }
    T* operator->() const { return FWindow.Get(); }

private:
    TWeakRef<T> FWindow;
};

// Runs Step; an exception it raises is shown to the user instead of reaching
// the inspector. False then.
template <class TStep>
bool Reported(TStep&& Step) {
    // Only exceptions derived from std::exception are caught; any other kind still reaches the
    // caller.
    try {
        Step();
        return true;
    } catch (const std::exception& E) {
        MessageDlg(E.what(), mtError, {mbOK});
    }
    return false;
}

// The items one per line, as the editor's memo shows them: no line break
// after the last one.
std::u16string ItemsText(const TsxWideStrings& Items) {
    std::u16string text = Items.GetTextStr();
    // Removes the two characters of the break after the last item; the empty check keeps size() -
    // 2 from wrapping round on an empty list.
    if (!text.empty()) text.resize(text.size() - 2);
    return text;
}

// The text of Lines, the memo's own lines, read one line per paragraph: the
// memo is unwrapped for the read and wrapped again after it, also when the
// read raises.
std::u16string UnwrappedText(TsxMemo& Memo, const TsxWideStrings& Lines) {
    const bool wrapped = Memo.WordWrap();
    std::u16string text;
    try {
        Memo.SetWordWrap(false);
        text = ItemsText(Lines);
    } catch (...) {
        Memo.SetWordWrap(wrapped);
        throw;
    }
    Memo.SetWordWrap(wrapped);
    return text;
}

void RepaintIfVisual(TPersistent* Component) {
    if (auto* visual = dynamic_cast<TsxVisualObject*>(Component)) visual->Repaint();
}

}  // namespace

std::string TsxReportingStringProperty::GetValue() {
    std::string text;
    // On a failed read, text stays empty, and that empty text is what the inspector then shows.
    Reported([&] { text = TStringPropertyEditor::GetValue(); });
    return text;
}

void TsxReportingStringProperty::SetValue(const std::string& Value) {
    Reported([&] { TStringPropertyEditor::SetValue(Value); });
}

void TsxBrushProperty::Edit() {
    ShowBrushDialog(dynamic_cast<TsxBrush*>(GetObjectValue()), dynamic_cast<TComponent*>(GetComponent(0)));
}

void TsxBitmapProperty::Edit() {
    // The bitmap and the window are both held weakly because the modal run can free either; the
    // window has no owner, and the guard frees it on every return.
    TWeakRef<TsxBitmap> value(dynamic_cast<TsxBitmap*>(GetObjectValue()));
    if (!value) return;
    TFreedWhenDone<TsxBitmapEditor> editor(CreateForm<TsxBitmapEditor>(nullptr, "sx_dsgn_bmp"));
    BitmapEditor = editor.Get();
    editor->AssignFromBitmap(value.Get());
    // Writes back only on OK, and only when both the window and the bitmap survived the modal run.
    if (editor->ShowModal() != mrOk || !editor.Get() || !value) return;
    editor->AssignToBitmap(value.Get());
    Modified();
}

void TsxPathDataProperty::Edit() {
    TWeakRef<TsxPathData> path(dynamic_cast<TsxPathData*>(GetObjectValue()));
    if (!path) return;
    std::u16string text = UTF8ToUTF16(path->GetData());
    // The path is checked again after the modal edit, which may have freed it; the text is UTF-16
    // in the designer and UTF-8 in the path.
    if (!EditPathText(text, {.ShowPreview = true, .LabelText = {}, .WordWrap = true}) || !path) return;
    path->SetData(UTF16ToUTF8(text));
    RepaintIfVisual(GetComponent(0));
    Modified();
}

void TsxResourceProperty::Edit() {
    if (ShowStyleDesigner(dynamic_cast<TsxResources*>(GetComponent(0)), {})) Modified();
}

void TsxWideStringsProperty::Edit() {
    TWeakRef<TsxWideStrings> value(dynamic_cast<TsxWideStrings*>(GetObjectValue()));
    if (!value) return;
    auto* memo = dynamic_cast<TsxMemo*>(GetComponent(0));
    // With a memo as first component, its text is read with word wrap off, and the designer is
    // told not to wrap either (WordWrap is !memo).
    std::u16string text = memo ? UnwrappedText(*memo, *value.Get()) : ItemsText(*value.Get());
    const TPathDesignerUse use{.ShowPreview = false, .LabelText = u"Type items:", .WordWrap = !memo};
    if (!EditPathText(text, use) || !value) return;
    value->SetTextStr(text);
    RepaintIfVisual(GetComponent(0));
    Modified();
}

void TsxFontProperty::Edit() {
    if (sxEditFontInDialog(dynamic_cast<TsxFont*>(GetObjectValue()))) Modified();
}

void TsxColorProperty::Edit() {
    // The whole edit runs inside Reported, so a text that sxStrToColor cannot read shows a message
    // and leaves the value as it was; Cancel returns before any write.
    Reported([this] {
        TsxColor color = sxStrToColor(GetStrValue());
        if (!ShowSolidColorDialog(color)) return;
        SetStrValue(sxColorToStr(color));
        Modified();
    });
}

void TsxGradientProperty::Edit() {
    if (ShowGradientDialog(dynamic_cast<TsxGradient*>(GetObjectValue()))) Modified();
}

std::vector<std::string> TsxTriggerProperty::GetValues() {
    std::vector<std::string> values;
    Reported([&] {
        values = {"IsMouseOver=true", "IsMouseOver=false", "IsFocused=true", "IsFocused=false", "IsVisible=true",
                  "IsVisible=false",  "IsDragOver=true",   "IsDragOver=false", "IsOpen=true",  "IsOpen=false"};
    });
    return values;
}

void TsxLangProperty::Edit() { ShowLangDesigner(dynamic_cast<TsxLang*>(GetComponent(0))); }
