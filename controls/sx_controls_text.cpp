/*
 * Keeps the text, alignments, font and foreground on the control and copies them into the style's
 * "text" part, or repaints when the style has none. ApplyStyle pushes every stored value into the
 * newly applied style. Then, when automatic translation is on at run time, it translates the text
 * once.
 */
#include "controls/sx_controls_text.h"

#include "platform/rtl/filer_scopes.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_objects_text.h"
#include "scene/sx_scene_translate.h"

TsxTextControl::TsxTextControl(TComponent* AOwner)
    : TsxControl(AOwner), FFont(new TsxFont()), FForeground(new TsxBrush(sxBrushSolid, 0xFF000000)) {
    FFont->OnChanged = Method<&TsxTextControl::FontChanged>(this);
    FForeground->OnChanged = Method<&TsxTextControl::ForegroundChanged>(this);
}

TsxTextControl::~TsxTextControl() = default;

TsxText* TsxTextControl::TextPart() { return dynamic_cast<TsxText*>(FindResource("text")); }

void TsxTextControl::SetText(const std::u16string& Value) {
    FText = Value;
    UpdateEffects();
    // A style whose root is itself a text object takes the text when no "text" part is found.
    if (TsxText* part = TextPart())
        part->SetText(FText);
    else if (auto* root = dynamic_cast<TsxText*>(StyleObject()))
        root->SetText(FText);
    else
        Repaint();
}

void TsxTextControl::SetTextAlign(TsxTextAlign Value) {
    FTextAlign = Value;
    // Without a "text" part the alignment is only stored and the control repaints.
    if (TsxText* part = TextPart())
        part->SetHorzTextAlign(Value);
    else
        Repaint();
}

void TsxTextControl::SetVertTextAlign(TsxTextAlign Value) {
    FVertTextAlign = Value;
    if (TsxText* part = TextPart())
        part->SetVertTextAlign(Value);
    else
        Repaint();
}

void TsxTextControl::FontChanged(TObject* Sender) {
    if (TsxText* part = TextPart()) part->Font()->Assign(FFont.get());
}

void TsxTextControl::ForegroundChanged(TObject* Sender) {
    if (TsxText* part = TextPart()) part->Fill()->Assign(FForeground.get());
}

Variant TsxTextControl::GetData() { return Variant(FText); }

void TsxTextControl::SetData(const Variant& Value) { SetText(Value.AsWideString()); }

void TsxTextControl::ApplyStyle() {
    TsxControl::ApplyStyle();
    // A "foreground" brush in the style replaces the stored foreground.
    if (auto* foreground = dynamic_cast<TsxBrushObject*>(FindResource("foreground")))
        FForeground->Assign(foreground->Brush());
    // The stored values are reapplied through the setters, so the new style's text part receives
    // them.
    SetText(FText);
    SetTextAlign(FTextAlign);
    SetVertTextAlign(FVertTextAlign);
    FontChanged(this);
    IsxScene* scene = Scene();
    // FTranslating keeps a nested ApplyStyle during the translation from translating again.
    if (!AutoTranslate() || !scene || scene->GetDesignTime() || FTranslating) return;
    // The translation replaces the text, so a later style translates it again.
    TScopedValue<bool> translating(FTranslating, true);
    SetText(sxTranslate(FText));
}
