// TsxTabControl: the selected tab, the layout of the header row and the
// pages, and the painting of the selected tab over the others.
#include "controls/sx_tabcontrol.h"

#include <algorithm>
#include <vector>

#include "platform/rtl/filer_scopes.h"
#include "platform/rtl/update_field.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_scene_registry.h"

TsxTabControl::TsxTabControl(TComponent* AOwner) : TsxControl(AOwner) {
    SetAutoCapture(true);
    SetWidth(200);
    SetHeight(200);
}

TsxTabControl::~TsxTabControl() = default;

void TsxTabControl::DeclareProperties(TPropertyList& p) {
    using T = TsxTabControl;
    p.Integer("ItemIndex", &T::ItemIndex, &T::SetItemIndex).Default(0);
    p.Float("ItemHeight", &T::ItemHeight, &T::SetItemHeight).Default(0);
    p.Bool("FullSize", &T::FullSize, &T::SetFullSize).Default(false);
    p.Event("OnChange", &T::OnChange);
}

void TsxTabControl::SetItemIndex(int Value) {
    if (Value == FItemIndex) return;
    TWeakRef<TsxTabControl> alive(this);
    if (TsxTabItem* old = SelectedTab()) old->SetIsSelected(false);
    if (!alive) return;
    FItemIndex = Value;
    Realign();
    if (TsxTabItem* tab = SelectedTab()) tab->SetIsSelected(true);
    if (alive && OnChange) OnChange(this);
}

void TsxTabControl::SetItemHeight(float Value) {
    if (UpdateField(FItemHeight, Value)) Realign();
}

void TsxTabControl::SetFullSize(bool Value) {
    if (UpdateField(FFullSize, Value)) Realign();
}

TsxTabItem* TsxTabControl::SelectedTab() const {
    for (TsxObject* child : ChildObjects())
        if (auto* tab = dynamic_cast<TsxTabItem*>(child); tab && tab->Visible() && tab->FTabIndex == FItemIndex)
            return tab;
    return nullptr;
}

void TsxTabControl::AddObject(TsxObject* Child) {
    TsxControl::AddObject(Child);
    if (dynamic_cast<TsxTabItem*>(Child) && !InState(csLoading)) Realign();
}

void TsxTabControl::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxTabControl> alive(this);
    TsxControl::MouseDown(Button, Shift, X, Y);
    if (alive) Realign();
}

// Style ------------------------------------------------------------------------------------------

void TsxTabControl::ApplyStyle() {
    TsxControl::ApplyStyle();
    TsxObject* background = FindResource("background");
    FBackground.Set(background ? background->AsVisual() : nullptr);
    Realign();
}

void TsxTabControl::FreeStyle() {
    TsxControl::FreeStyle();
    FBackground.Set(nullptr);
}

// Layout --------------------------------------------------------------------------------------

void TsxTabControl::Realign() {
    TsxControl::Realign();
    if (FRealigning || InState(csLoading) || InState(csDestroying)) return;
    TScopedValue<bool> guard(FRealigning, true);
    LayOutTabs();
}

void TsxTabControl::LayOutTabs() {
    // Taken first: bringing pages to the front reorders the children.
    std::vector<TsxTabItem*> tabs;
    for (TsxObject* child : ChildObjects())
        if (auto* tab = dynamic_cast<TsxTabItem*>(child)) {
            tab->FTabIndex = tab->Visible() ? static_cast<int>(tabs.size()) : -1;
            if (tab->Visible()) tabs.push_back(tab);
        }
    float header = 0;
    for (TsxTabItem* tab : tabs)
        header = std::max(header, tab->Padding()->Top() + tab->Height() + tab->Padding()->Bottom());
    if (FItemHeight > 0) header = FItemHeight;
    FHeaderHeight = header;

    if (TsxVisualObject* style = StyleObject()) {
        const TsxBounds& padding = *style->Padding();
        style->SetAlign(vaNone);
        style->SetBounds(padding.Left(), header + padding.Top(), Width() - padding.Left() - padding.Right(),
                         Height() - header - padding.Top() - padding.Bottom());
        style->BringToFront();
    }

    float available = Width();
    if (TsxVisualObject* background = FBackground.Get())
        available -= background->Margins()->Left() + background->Margins()->Right();
    const bool shared = FFullSize && !tabs.empty();
    const float sharedWidth = shared ? available / static_cast<float>(tabs.size()) : 0;
    const bool designTime = Scene() && Scene()->GetDesignTime();

    float x = 0;
    for (TsxTabItem* tab : tabs) {
        tab->SetAlign(vaNone);
        if (TsxVisualObject* page = tab->Page()) {
            const bool shown = tab->FTabIndex == FItemIndex;
            page->SetAlign(vaNone);
            page->SetVisible(shown);
            if (designTime) page->SetDesignHide(!shown);
            page->SetClipChildren(true);
            if (shown) page->BringToFront();
        }
        const TsxBounds& padding = *tab->Padding();
        tab->SetBounds(x + padding.Left(), padding.Top(), shared ? sharedWidth : tab->Width(),
                       header - padding.Top() - padding.Bottom());
        x += padding.Left() + tab->Width() + padding.Right();
        tab->Realign();
    }
}

// Painting --------------------------------------------------------------------------------------

void TsxTabControl::PaintChildren() {
    TsxTabItem* selected = SelectedTab();
    TsxCanvas* canvas = Canvas();
    if (!selected || !canvas) return TsxControl::PaintChildren();
    // The selected tab sits out the pass over its neighbours and is painted
    // alone after them; its opacity comes back whatever the pass does.
    TWeakRef<TsxTabItem> tab(selected);
    {
        struct TOpacityBack {
            TWeakRef<TsxTabItem>& Tab;
            float Opacity;
            ~TOpacityBack() {
                if (TsxTabItem* t = Tab.Get()) SetOpacityField(*t, Opacity);
            }
        } back{tab, selected->Opacity()};
        SetOpacityField(*selected, 0);
        TsxControl::PaintChildren();
    }
    selected = tab.Get();
    canvas = Canvas();
    if (!selected || !canvas || !Scene()) return;
    canvas->SetMatrix(selected->GetAbsoluteMatrix());
    selected->BeforePaint();
    selected->Paint();
    selected->PaintChildren();
}

void sxRegisterTabControls() {
    sxRegisterObjects("Controls", {TsxTabControl::StaticClass()});
    sxRegisterObjects("HUD", {TsxHudTabControl::StaticClass()});
    sxRegisterObjects("Items", {TsxTabItem::StaticClass(), TsxHudTabItem::StaticClass()});
}
