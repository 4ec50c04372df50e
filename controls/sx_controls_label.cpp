/*
 * Keeps WordWrap and AutoSize as fields and pushes them into the style's text part whenever the
 * style is applied; setters either push a change directly or apply the whole style again. With
 * AutoSize the label measures its text through the part, which turns WordWrap off for good.
 */
#include "controls/sx_controls_label.h"

#include "platform/rtl/update_field.h"
#include "scene/sx_objects_text.h"

TsxLabel::TsxLabel(TComponent* AOwner) : TsxTextControl(AOwner) {
    SetAutoTranslate(true);
    SetWidth(120);
    SetHeight(15);
    SetHitTest(false);
}

void TsxLabel::DeclareProperties(TPropertyList& p) {
    using T = TsxLabel;
    p.Bool("AutoSize", &T::AutoSize, &T::SetAutoSize).Default(false);
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(true);
    p.Component("BindingSource", &T::BindingSource, &T::SetBindingSource);
    p.Object("Font", &T::Font, &T::SetFont);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign);
    p.WideString("Text", &T::Text, &T::SetText);
    p.Bool("HitTest", &T::HitTest, &T::SetHitTest).Default(false);
    p.Bool("WordWrap", &T::WordWrap, &T::SetWordWrap).Default(true);
}

void TsxLabel::SetWordWrap(bool Value) {
    // An unchanged value stops here; without a part the value waits for the next ApplyStyle.
    if (!UpdateField(FWordWrap, Value)) return;
    if (TsxText* part = TextPart()) part->SetWordWrap(Value);
}

void TsxLabel::SetAutoSize(bool Value) {
    // Turning it off keeps the last measured size.
    if (UpdateField(FAutoSize, Value) && Value) ApplyStyle();
}

void TsxLabel::SetText(const std::u16string& Value) {
    // Compared before the base call, after which Text() already equals Value.
    const bool changed = Value != Text();
    TsxTextControl::SetText(Value);
    if (changed && FAutoSize) ApplyStyle();
}

void TsxLabel::ApplyStyle() {
    TsxTextControl::ApplyStyle();
    TsxText* part = TextPart();
    if (!part) return;
    part->SetWordWrap(FWordWrap);
    if (FAutoSize) FitToText(*part);
}

void TsxLabel::FitToText(TsxText& Part) {
    FWordWrap = false;
    Part.SetWordWrap(false);
    Part.SetVertTextAlign(sxTextAlignNear);
    Part.SetHorzTextAlign(sxTextAlignNear);
    const TsxAlign align = Part.Align();
    // Unaligned, the part can take its text's own size instead of one the alignment imposes; the
    // saved alignment is restored after measuring.
    Part.SetAlign(vaNone);
    Part.SetAutoSize(true);
    SetWidth(Part.Width());
    SetHeight(Part.Height());
    Part.SetAutoSize(false);
    Part.SetAlign(align);
}

TsxValueLabel::TsxValueLabel(TComponent* AOwner) : TsxLabel(AOwner) {
    SetAutoTranslate(false);
    // Set directly, because there is no part yet; ApplyStyle pushes it later.
    FWordWrap = false;
}

void TsxValueLabel::DeclareProperties(TPropertyList& p) {
    using T = TsxValueLabel;
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(false);
    p.Bool("WordWrap", &T::WordWrap, &T::SetWordWrap).Default(false);
}
