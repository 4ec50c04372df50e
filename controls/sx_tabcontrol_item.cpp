// TsxTabItem: a tab header, its page and its selected look.
#include "controls/sx_tabcontrol.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene_designer.h"

TsxTabItem::TsxTabItem(TComponent* AOwner) : TsxTextControl(AOwner) {
    SetAutoTranslate(true);
    SetWidth(80);
    SetHeight(20);
    SetHitTest(true);
}

void TsxTabItem::DeclareProperties(TPropertyList& p) {
    using T = TsxTabItem;
    p.Bool("IsSelected", &T::IsSelected, nullptr);
    p.Component("Layout", &T::Layout, &T::SetLayout);
    p.Bool("AutoTranslate", &T::AutoTranslate, &T::SetAutoTranslate).Default(true);
    p.Object("Font", &T::Font, &T::SetFont);
    p.Enum("TextAlign", &T::TextAlign, &T::SetTextAlign).Default(sxTextAlignCenter);
    p.WideString("Text", &T::Text, &T::SetText);
}

TsxTabControl* TsxTabItem::TabControl() const { return dynamic_cast<TsxTabControl*>(Parent()); }

void TsxTabItem::SetIsSelected(bool Value) {
    FIsSelected = Value;
    TWeakRef<TsxTabItem> alive(this);
    StartTriggerAnimation(this, "IsSelected");
    if (alive) ApplyTriggerEffect(this, "IsSelected");
}

void TsxTabItem::SetLayout(TsxVisualObject* Value) {
    if (!FLayout.Set(Value)) return;
    if (TsxTabControl* control = TabControl(); control && !InState(csLoading)) control->Realign();
}

TsxVisualObject* TsxTabItem::Page() const {
    TsxVisualObject* page = FLayout.Get();
    if (!page) return nullptr;
    // Hiding such a page would hide the tab with it, for good.
    for (const TsxObject* obj = this; obj; obj = obj->Parent())
        if (obj == page) return nullptr;
    return page;
}

void TsxTabItem::Realign() {
    TsxTextControl::Realign();
    TsxTabControl* control = TabControl();
    TsxVisualObject* page = Page();
    if (!control || !page || !Visible() || InState(csLoading)) return;
    const TsxBounds& margins = *control->Margins();
    const TsxBounds& padding = *page->Padding();
    page->SetBounds(margins.Left() + padding.Left(), Height() + margins.Top() + padding.Top(),
                    control->Width() - margins.Left() - margins.Right() - padding.Left() - padding.Right(),
                    control->Height() - Height() - margins.Top() - margins.Bottom() - padding.Top() -
                        padding.Bottom());
}

void TsxTabItem::ApplyStyle() {
    TsxTextControl::ApplyStyle();
    TsxTabControl* control = TabControl();
    SetIsSelected(control && FTabIndex >= 0 && control->ItemIndex() == FTabIndex);
}

void TsxTabItem::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxTabItem> alive(this);
    TsxTextControl::MouseUp(Button, Shift, X, Y);
    // A press whose release went elsewhere selects nothing.
    if (!alive || Button != mbLeft || ReleaseLost()) return;
    if (TsxTabControl* control = TabControl(); control && FTabIndex >= 0) control->SetItemIndex(FTabIndex);
}

void TsxTabItem::DesignSelect() {
    TsxTextControl::DesignSelect();
    if (TsxTabControl* control = TabControl(); control && FTabIndex >= 0) control->SetItemIndex(FTabIndex);
}

void TsxTabItem::DesignInsert() {
    TsxTextControl::DesignInsert();
    TsxTabControl* control = TabControl();
    if (!control || FLayout) return;
    auto* page = new TsxLayout(Owner());
    control->AddObject(page);
    if (ActiveDesigner) page->SetName(ActiveDesigner->UniqueName(Owner(), page->ClassName()));
    SetLayout(page);
}
