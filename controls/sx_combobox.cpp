/*
 * Implements a combo box that owns a pop-up holding a list box, both created in the constructor
 * and reached through links that may read null. List items added to the box are moved into the
 * list, and the box reports them back as its own children. A left press opens the pop-up sized for
 * DropDownCount rows. A release over an item in the list sets the box's index; a release elsewhere
 * restores the index the list had at the press. Keys and the wheel step the index, and the
 * selected item is painted into the style's "Content" part through PaintCurrentItem.
 */
#include "controls/sx_combobox.h"

#include "controls/sx_controls_panels.h"
#include "scene/sx_classes_rects.h"
#include "scene/sx_scene_content.h"
#include "scene/sx_scene_variant_refs.h"

namespace {
// Without an item height, a row of the drop-down is the box's height less this.
constexpr float RowInset = 4;

// These two item types go into the list; AddObject keeps anything else as a child of the box
// itself.
bool IsListItem(TsxObject* Obj) {
    return dynamic_cast<TsxListBoxItem*>(Obj) || dynamic_cast<TsxSelectionItem*>(Obj);
}
}  // namespace

// The loading flag is raised around SetResource and lowered only if this call raised it, so a
// control that was already loading stays loading.
void sxPresetResource(TsxControl& Control, const std::string& Name) {
    const bool loading = Control.InState(csLoading);
    if (!loading) Control.SetComponentStateFlag(csLoading, true);
    Control.SetResource(Name);
    if (!loading) Control.SetComponentStateFlag(csLoading, false);
}

// TsxComboListBox ---------------------------------------------------------------------

TsxComboListBox::TsxComboListBox(TComponent* AOwner) : TsxListBox(AOwner) {
    // The list never takes the focus from the box, so its selection must stay visible while
    // unfocused.
    SetCanFocused(false);
    SetHideSelectionUnfocused(false);
}

void TsxComboListBox::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    // Remembered so that a release that picks nothing can put the list's index back.
    if (Button == mbLeft) FIndexAtPress = ItemIndex();
    TsxListBox::MouseDown(Button, Shift, X, Y);
}

// ItemAtPoint is given absolute coordinates, so the local point is converted first; a lost release
// or a point outside the list picks nothing.
TsxListBoxItem* TsxComboListBox::PickedItem(float X, float Y) {
    if (ReleaseLost() || !sxPtInRect({X, Y}, GetLocalRect())) return nullptr;
    const TsxPoint at = LocalToAbsolute({X, Y});
    return ItemAtPoint(at.X, at.Y);
}

void TsxComboListBox::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxComboListBox> alive(this);
    TsxListBox::MouseUp(Button, Shift, X, Y);
    if (!alive) return;
    // Copied and cleared at once, so the press's index never outlives this release, even on the
    // early return below.
    const std::optional<int> indexAtPress = FIndexAtPress;
    FIndexAtPress.reset();
    auto* popup = dynamic_cast<TsxPopup*>(Parent());
    TsxComboBox* combo = FComboBox.Get();
    if (!popup || !popup->IsOpen() || !combo) return;
    TWeakRef<TsxPopup> popupAlive(popup);
    // A pick goes through the box, which fires OnChange; a revert sets only the list's index, so
    // OnChange does not fire.
    if (TsxListBoxItem* item = PickedItem(X, Y))
        combo->SetItemIndex(item->GetIndex());
    else if (indexAtPress)
        SetItemIndex(*indexAtPress);
    // The pick's handler may have freed the box and its pop-up.
    if (popupAlive) popupAlive->SetIsOpen(false);
}

// TsxComboBox -----------------------------------------------------------------------

TsxComboBox::TsxComboBox(TComponent* AOwner) : TsxControl(AOwner) {
    // The pop-up is placed against the box, closes on its own, is not stored and is hidden at
    // design time; the list fills it.
    SetCanFocused(true);
    SetBounds(0, 0, 100, 23);
    auto* popup = new TsxPopup(this);
    popup->SetPlacementTarget(this);
    popup->SetStaysOpen(false);
    popup->SetStored(false);
    popup->SetLocked(true);
    popup->SetDesignHide(true);
    FPopup.Set(popup);
    auto* list = new TsxComboListBox(this);
    list->SetComboBox(this);
    popup->AddObject(list);
    list->SetAlign(vaClient);
    list->SetStored(false);
    list->SetShowCheckboxes(false);
    FListBox.Set(list);
}

TsxComboBox::~TsxComboBox() = default;

void TsxComboBox::DeclareProperties(TPropertyList& p) {
    using T = TsxComboBox;
    p.Component("BindingSource", &T::BindingSource, &T::SetBindingSource);
    p.Bool("CanFocused", &T::CanFocused, &T::SetCanFocused).Default(true);
    p.Bool("DisableFocusEffect", &T::DisableFocusEffect, &T::SetDisableFocusEffect).Default(false);
    p.Integer("TabOrder", &T::GetTabOrder, &T::SetTabOrder).Default(-1);
    p.Integer("ItemIndex", &T::ItemIndex, &T::SetItemIndex).NoDefault();
    p.Integer("DropDownCount", &T::DropDownCount, &T::SetDropDownCount).Default(8);
    p.Enum("Placement", &T::Placement, &T::SetPlacement).Default(sxPlacementBottom);
    p.Event("OnChange", &T::OnChange);
}

// -1 once the list is gone.
int TsxComboBox::ItemIndex() const { return FListBox ? FListBox->ItemIndex() : -1; }

// There is no check for an unchanged index, so every call pushes to the binding objects and fires
// OnChange; the weak ref stops the work if the list or the handler frees the box.
void TsxComboBox::SetItemIndex(int Value) {
    TsxComboListBox* list = FListBox.Get();
    if (!list) return;
    TWeakRef<TsxComboBox> alive(this);
    list->SetItemIndex(Value);
    if (!alive) return;
    ToBindingObjects();
    if (OnChange) OnChange(this);
    if (!alive) return;
    if (TsxVisualObject* style = StyleObject()) style->UpdateEffects();
    Repaint();
}

int TsxComboBox::Count() const { return FListBox ? FListBox->GetCount() : 0; }

void TsxComboBox::Clear() {
    if (TsxComboListBox* list = FListBox.Get()) list->Clear();
}

// An item added at design time, or into a design-time scene, is locked in the list.
void TsxComboBox::AddObject(TsxObject* Child) {
    TsxComboListBox* list = FListBox.Get();
    if (!list || !IsListItem(Child)) {
        TsxControl::AddObject(Child);
        return;
    }
    list->AddObject(Child);
    if (TsxVisualObject* item = Child->AsVisual()) {
        IsxScene* scene = Scene();
        item->SetLocked(InState(csDesigning) || (scene && scene->GetDesignTime()));
    }
}

// Only stored items are reported, after the box's own children.
void TsxComboBox::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    TsxControl::GetChildren(Proc, Root);
    TsxComboListBox* list = FListBox.Get();
    if (!list) return;
    for (int i = 0; i < list->GetCount(); ++i)
        if (TsxListBoxItem* item = list->ItemByIndex(i); item && item->Stored()) Proc(item);
}

// Skipped while the pop-up is open or already shares the box's parent; with no parent left, the
// pop-up is taken from its old one.
void TsxComboBox::ParentChanged() {
    TsxControl::ParentChanged();
    TsxPopup* popup = FPopup.Get();
    // An open pop-up goes back to the parent it came from; a closed one joins the box.
    if (!popup || popup->IsOpen() || popup->Parent() == Parent()) return;
    if (TsxObject* parent = Parent())
        parent->AddObject(popup);
    else if (TsxObject* old = popup->Parent())
        old->RemoveObject(popup);
}

// Setting the widths can realign the box again; the flag stops that nested call from resizing them
// a second time.
void TsxComboBox::Realign() {
    TsxControl::Realign();
    if (FRealigning) return;
    FRealigning = true;
    if (TsxPopup* popup = FPopup.Get()) popup->SetWidth(Width());
    if (TsxComboListBox* list = FListBox.Get()) list->SetWidth(Width());
    FRealigning = false;
}

// Dropping down -----------------------------------------------------------------------

TsxPoint TsxComboBox::DropDownSize() const {
    const TsxComboListBox* list = FListBox.Get();
    // With no item height and a box 23 high, a row is 23 - 4 = 19, so 8 rows give a drop-down 152
    // high.
    const float row = list && list->ItemHeight() > 0 ? list->ItemHeight() : Height() - RowInset;
    return {Width(), static_cast<float>(FDropDownCount) * row};
}

void TsxComboBox::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TsxComboBox> alive(this);
    TsxControl::MouseDown(Button, Shift, X, Y);
    TsxPopup* popup = FPopup.Get();
    if (!alive || Button != mbLeft || !popup) return;
    // A second press on the box closes an open drop-down instead of reopening it.
    if (popup->IsOpen()) {
        popup->SetIsOpen(false);
        return;
    }
    popup->SetPlacement(FPlacement);
    const TsxPoint size = DropDownSize();
    popup->SetWidth(size.X);
    popup->SetHeight(size.Y);
    if (TsxComboListBox* list = FListBox.Get()) list->SetResource(list->Resource());
    popup->SetIsOpen(true);
}

// Each click toggles the pop-up's design visibility and places it right under the box, at the
// drop-down size.
void TsxComboBox::DesignClick() {
    TsxPopup* popup = FPopup.Get();
    if (!popup) return;
    popup->SetDesignHide(!popup->DesignHide());
    const TsxPoint size = DropDownSize();
    popup->SetBounds(Position()->X(), Position()->Y() + Height(), size.X, size.Y);
}

// Keys and wheel ----------------------------------------------------------------------

void TsxComboBox::KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    TWeakRef<TsxComboBox> alive(this);
    TsxControl::KeyDown(Key, KeyChar, Shift);
    const int count = Count();
    if (!alive || count == 0) return;
    const int index = ItemIndex();
    // Home and End jump to the ends; the arrows step one item, and Down from -1 reaches item 0.
    // Every key listed here is consumed, even when the index is already at an end; other keys are
    // passed on untouched.
    switch (Key) {
        case VK_END:
            SetItemIndex(count - 1);
            break;
        case VK_HOME:
            SetItemIndex(0);
            break;
        case VK_LEFT:
        case VK_UP:
            if (index > 0) SetItemIndex(index - 1);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            if (index < count - 1) SetItemIndex(index + 1);
            break;
        default:
            return;
    }
    Key = 0;
}

void TsxComboBox::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    TWeakRef<TsxComboBox> alive(this);
    TsxControl::MouseWheel(Shift, WheelDelta, Handled);
    // The wheel is always marked handled, even when the box is freed or has no items.
    Handled = true;
    if (!alive) return;
    const int index = ItemIndex();
    // A negative delta moves to the next item; zero or positive moves to the previous one.
    if (WheelDelta < 0) {
        if (index < Count() - 1) SetItemIndex(index + 1);
    } else if (index > 0) {
        SetItemIndex(index - 1);
    }
}

// Data ------------------------------------------------------------------------------------

Variant TsxComboBox::GetData() {
    TsxComboListBox* list = FListBox.Get();
    // An empty string stands in for the data when the list is gone.
    return list ? list->GetData() : Variant(std::u16string());
}

void TsxComboBox::SetData(const Variant& Value) {
    // Only an event value is taken, and it replaces OnChange; any other value is ignored.
    if (sxVariantIsEvent(Value)) OnChange = sxVariantToEventOf<void(TObject*)>(Value);
}

// Showing the current item ----------------------------------------------------------------

void TsxComboBox::ApplyStyle() {
    // The selected item gets the content part's width so that it paints to fit the part.
    TsxControl::ApplyStyle();
    auto* content = dynamic_cast<TsxContent*>(FindResource("Content"));
    FContentPart.Set(content);
    if (!content) return;
    content->OnPaint = Method<&TsxComboBox::PaintCurrentItem>(this);
    if (TsxListBoxItem* item = FListBox ? FListBox->GetSelected() : nullptr) item->SetWidth(content->Width());
}

void TsxComboBox::FreeStyle() {
    // The link is cleared first so that no paint reaches a part the base class frees.
    FContentPart.Set(nullptr);
    TsxControl::FreeStyle();
}

void TsxComboBox::PaintCurrentItem(TObject* Sender, TsxCanvas* Canvas, const TsxRect& ARect) {
    TsxContent* content = FContentPart.Get();
    TsxListBoxItem* item = FListBox ? FListBox->GetSelected() : nullptr;
    if (!content || !item) return;
    // The item is painted at ARect's size, then given back its own size; both size changes are
    // made without change notifications.
    const float width = item->Width(), height = item->Height();
    item->SetSizeWithoutChange(sxRectWidth(ARect), sxRectHeight(ARect));
    // Measured again under the part it is painted into, and again afterwards.
    item->RecalcOpacity();
    item->PaintTo(Canvas, ARect, content);
    item->SetSizeWithoutChange(width, height);
}

// TsxHudComboBox ----------------------------------------------------------------------

TsxHudComboBox::TsxHudComboBox(TComponent* AOwner) : TsxComboBox(AOwner) {
    if (TsxComboListBox* list = ListBox()) sxPresetResource(*list, "hudcombolistboxstyle");
}
