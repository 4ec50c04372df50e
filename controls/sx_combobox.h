// Combo boxes: a styled control showing the current item of a list, which
// drops down in a pop-up window (controls/sx_popup.h) when the box is
// pressed. The list is a TsxComboListBox living in that pop-up; a release on
// one of its items picks it and closes the pop-up.
//
// The items are the list's, but a stored form keeps them under the combo box,
// and items added to the combo box go into the list. The box paints its
// current item into the style part "Content".
#pragma once

#include <optional>
#include <string>

#include "controls/sx_listbox.h"
#include "controls/sx_popup.h"

class TsxComboBox;
class TsxContent;

// Names the style Control looks up without applying it yet, so that the scene
// the control joins later may still provide it.
void sxPresetResource(TsxControl& Control, const std::string& Name);

// The drop-down list: never focused (the keyboard stays with the box) and
// showing its selection also unfocused.
class TsxComboListBox : public TsxListBox {
    SX_CLASS(TsxComboListBox, TsxListBox)
public:
    explicit TsxComboListBox(TComponent* AOwner);

    TsxComboBox* ComboBox() const { return FComboBox.Get(); }
    void SetComboBox(TsxComboBox* Value) { FComboBox.Set(Value); }

    // Notes the current item: the press shows the item under the pointer,
    // but only a release on it picks it.
    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    // After the list's own handling, a release while the list is dropped down
    // makes the item under the point the box's current one and closes the
    // pop-up. A release on no item, outside the list or elsewhere picks
    // nothing: the current item noted at the press comes back, and the box
    // fires no OnChange.
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;

protected:
    ~TsxComboListBox() override = default;

private:
    TsxListBoxItem* PickedItem(float X, float Y);

    TsxLink<TsxComboBox> FComboBox;
    std::optional<int> FIndexAtPress;
};

class TsxComboBox : public TsxControl, public IsxListBoxOwner {
    SX_CLASS(TsxComboBox, TsxControl)
public:
    // 100 x 23, focusable; makes its pop-up and its list.
    explicit TsxComboBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxListBox* ItemListBox() override { return FListBox.Get(); }
    TsxComboListBox* ListBox() const { return FListBox.Get(); }
    TsxPopup* Popup() const { return FPopup.Get(); }

    // The list's current index; -1 without a list.
    int ItemIndex() const;
    // Makes the item current, then refreshes the bound controls, fires
    // OnChange and repaints, also when the index stays the same.
    void SetItemIndex(int Value);
    // The list's items; 0 without a list.
    int Count() const;
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int Value) { FDropDownCount = Value; }
    TsxPlacement Placement() const { return FPlacement; }
    void SetPlacement(TsxPlacement Value) { FPlacement = Value; }
    // Frees the items.
    virtual void Clear();

    // Items go into the list (locked at design time); anything else is the
    // box's own child.
    void AddObject(TsxObject* Child) override;
    // The box's own children, then the list's stored items.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    std::string ItemClass() override { return "TsxListBoxItem"; }
    // The pop-up follows the box into its new parent.
    void ParentChanged() override;
    // The pop-up and the list take the box's width.
    void Realign() override;

    // A left press drops the list down, or closes it when it is down.
    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    // Arrows, Home and End move the current item.
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;
    // Turning down moves to the next item, up to the previous one; always handled.
    void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;
    // Shows or hides the drop-down in the designer.
    void DesignClick() override;

    // The current item's text; "" without one.
    Variant GetData() override;
    // A handler becomes OnChange.
    void SetData(const Variant& Value) override;

    TNotifyEvent OnChange;

protected:
    ~TsxComboBox() override;

    // Wires the part "Content" to paint the current item.
    void ApplyStyle() override;
    void FreeStyle() override;

private:
    // The drop-down's size: the box's width, DropDownCount rows.
    TsxPoint DropDownSize() const;
    void PaintCurrentItem(TObject* Sender, TsxCanvas* Canvas, const TsxRect& ARect);

    int FDropDownCount = 8;
    TsxPlacement FPlacement = sxPlacementBottom;
    TsxLink<TsxPopup> FPopup;
    TsxLink<TsxComboListBox> FListBox;
    TsxLink<TsxContent> FContentPart;
    bool FRealigning = false;
};

// Its drop-down list looks for "hudcombolistboxstyle".
class TsxHudComboBox : public TsxComboBox {
    SX_CLASS(TsxHudComboBox, TsxComboBox)
public:
    explicit TsxHudComboBox(TComponent* AOwner);

protected:
    ~TsxHudComboBox() override = default;
};
