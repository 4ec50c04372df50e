// TsxMemo: its properties, the text, data, focus, the style parts and the
// unit's registration.
#include "controls/sx_memo.h"

#include "platform/rtl/update_field.h"
#include "platform/ui/menus.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_scene_variant_refs.h"

namespace {
constexpr TsxColor MemoTextColor = 0xFF000000;
constexpr TsxColor MemoSelectionColor = 0x802A8ADF;
}  // namespace

// Creates the brushes, font, edit menu, action stack and lines. It then hooks the font and
// text-fill change events, makes the memo focusable with an I-beam cursor and a width of 100, and
// builds the edit menu.
TsxMemo::TsxMemo(TComponent* AOwner)
    : TsxScrollBox(AOwner),
      FTextFill(new TsxBrush(sxBrushSolid, MemoTextColor)),
      FFont(new TsxFont()),
      FEditMenu(new TPopupMenu(nullptr)),
      FActionStack(this),
      FLines(new TsxMemoLines(this)),
      FSelectionBrush(new TsxBrush(sxBrushSolid, MemoSelectionColor)) {
    FFont->OnChanged = Method<&TsxMemo::FontChanged>(this);
    FTextFill->OnChanged = Method<&TsxMemo::TextFillChanged>(this);
    SetCanFocused(true);
    SetCursor(crIBeam);
    SetAutoCapture(true);
    SetWidth(100);
    BuildEditMenu();
}

TsxMemo::~TsxMemo() = default;

void TsxMemo::DeclareProperties(TPropertyList& p) {
    using T = TsxMemo;
    p.Bool("AutoSelect", &T::AutoSelect, &T::SetAutoSelect).Default(true);
    p.Enum("CharCase", &T::CharCase, &T::SetCharCase).Default(ecNormal);
    p.Bool("HideSelection", &T::HideSelection, &T::SetHideSelection).Default(true);
    p.Object("Lines", &T::Lines, &T::SetLines);
    p.Integer("MaxLength", &T::MaxLength, &T::SetMaxLength).Default(0);
    p.Bool("ReadOnly", &T::ReadOnly, &T::SetReadOnly).Default(false);
    p.Event("OnChange", &T::OnChange);
    p.Event("OnChangeTracking", &T::OnChangeTracking);
    p.Bool("WordWrap", &T::WordWrap, &T::SetWordWrap).Default(false);
    p.Object("Font", &T::Font, &T::SetFont);
    p.WideString("Text", &T::Text, &T::SetText);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign).Default(sxTextAlignNear);
    p.Integer("Cursor", &T::Cursor, &T::SetCursor).Default(crIBeam);
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(true);
    p.Bool("DisableFocusEffect", &T::DisableFocusEffect, &T::SetDisableFocusEffect).Default(false);
}

// Text ----------------------------------------------------------------------------------

void TsxMemo::SetText(const std::u16string& Value) {
    // Text that fails ValidText, or equals the current text, changes nothing and raises no event.
    if (!ValidText(Value) || FText.Equals(Value)) return;
    if (FCharCase == ecNormal)
        FText.Assign(Value);
    else
        FText.Assign(ConvertCharCase(Value, FCharCase));
    // The stored text is already in the current char case.
    FTextInCharCase = true;
    // A change by code: not on the undo stack.
    FActionStack.Clear();
    RebuildLineIndex();
    // Caret and selection positions past the end of the new text are pulled back inside it.
    FCaret = ClampedPos(FCaret);
    FSelFrom = ClampedPos(FSelFrom);
    FSelTo = ClampedPos(FSelTo);
    // Realign may run code that frees the memo, so the weak reference is checked before any field
    // is touched.
    TWeakRef<TsxMemo> alive(this);
    RealignUnlessUpdating();
    if (!alive) return;
    FModified = true;
    RepaintText();
    // OnChangeTracking is not raised while loading.
    if (!InState(csLoading) && OnChangeTracking) OnChangeTracking(this);
}

void TsxMemo::SetCharCase(TEditCharCase Value) {
    // A different case marks the text as not yet converted; the text itself is not converted here.
    if (Value != FCharCase) FTextInCharCase = false;
    FCharCase = Value;
}

void TsxMemo::Change() {
    // Change does nothing unless the text was modified since the memo took focus. Bindings are
    // updated first, then OnChange runs if the memo still exists.
    if (!FModified) return;
    TWeakRef<TsxMemo> alive(this);
    if (!BindingObjects().empty()) ToBindingObjects();
    if (alive && OnChange) OnChange(this);
}

void TsxMemo::SetWordWrap(bool Value) {
    // UpdateField reports whether the value changed; an unchanged value does nothing.
    if (!UpdateField(FWordWrap, Value)) return;
    RebuildKeepingPositions();
    TWeakRef<TsxMemo> alive(this);
    RealignUnlessUpdating();
    if (alive) PlaceCaret(false);
}

void TsxMemo::SetHideSelection(bool Value) {
    if (UpdateField(FHideSelection, Value)) RepaintText();
}

void TsxMemo::FontChanged(TObject* Sender) {
    // Cached layouts and advances depend on the font, so they are dropped even while loading.
    FLayouts.clear();
    FLayoutChars = 0;
    FAdvances.clear();
    FLongLineStart = -1;
    if (InState(csLoading)) return;
    RebuildKeepingPositions();
    TWeakRef<TsxMemo> alive(this);
    PlaceCaret(false);
    if (alive) RealignUnlessUpdating();
}

void TsxMemo::Loaded() {
    TsxScrollBox::Loaded();
    FLayouts.clear();
    FLayoutChars = 0;
    FAdvances.clear();
    FLongLineStart = -1;
    RebuildLineIndex();
}

void TsxMemo::RealignUnlessUpdating() {
    if (!FLinesUpdating) Realign();
}

void TsxMemo::RealignIfExtentChanged() {
    // The width of the widest line, or 0 when FWidestLine is out of range.
    const float widest = FWidestLine < static_cast<int>(FLineWidths.size()) ? FLineWidths[FWidestLine] : 0;
    // Realigns only when the line count changed, or, without word wrap, when the widest line's
    // width changed.
    if (LineCount() == FMeasuredLines && (FWordWrap || widest == FMeasuredWidth)) return;
    RealignUnlessUpdating();
}

// Data, focus and style ------------------------------------------------------------------

Variant TsxMemo::GetData() { return Variant(FText.Whole()); }

void TsxMemo::SetData(const Variant& Value) { SetText(Value.AsWideString()); }

void TsxMemo::EnterFocus() {
    TWeakRef<TsxMemo> alive(this);
    TsxScrollBox::EnterFocus();
    if (!alive) return;
    // Clearing FModified means the Change raised on leaving focus reports only edits made during
    // this focus.
    FModified = false;
    PlaceCaret(false);
    if (TsxScrollContent* content = Content()) content->ShowCaret();
    FCaret = {0, 0};
    if (FAutoSelect) SelectAll();
}

void TsxMemo::KillFocus() {
    TWeakRef<TsxMemo> alive(this);
    TsxScrollBox::KillFocus();
    if (!alive) return;
    if (TsxScrollContent* content = Content()) content->HideCaret();
    RepaintText();
    // Leaving focus reports the edit through bindings and OnChange.
    Change();
}

void TsxMemo::ApplyStyle() {
    TsxScrollBox::ApplyStyle();
    TsxObject* content = FindResource("content");
    TsxVisualObject* painted = content ? content->AsVisual() : nullptr;
    // The style's content part is painted by ContentPaint.
    if (painted) painted->OnPaint = Method<&TsxMemo::ContentPaint>(this);
    FPaintedPart.Set(painted);
    if (auto* selection = dynamic_cast<TsxBrushObject*>(FindResource("selection")))
        FSelectionBrush->Assign(selection->Brush());
    if (auto* foreground = dynamic_cast<TsxBrushObject*>(FindResource("foreground")))
        FTextFill->Assign(foreground->Brush());
    // A memo filled before it joined a scene is measured now.
    FIndexMeasured = false;
    MeasureIndexOnce();
}

void TsxMemo::FreeStyle() {
    TsxScrollBox::FreeStyle();
    // The pointer to the painted part is dropped together with the style that held it.
    FPaintedPart.Set(nullptr);
}

// Registration ------------------------------------------------------------------------------

void sxRegisterMemos() {
    // Files TsxMemo under "Text Edits" and its HUD form under "HUD".
    sxRegisterObjects("Text Edits", {TsxMemo::StaticClass()});
    sxRegisterObjects("HUD", {TsxHudMemo::StaticClass()});
}
