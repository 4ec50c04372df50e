// List boxes: a scroll box whose content holds TsxListBoxItem objects, laid
// out in rows of Columns items (sxListVertical) or in columns of Columns
// items (sxListHorizontal).
//
// One item is current (ItemIndex, negative for none); with MultiSelect any
// number of items carry IsSelected. The list paints its alternating rows and
// its selection itself, under the items, with brushes copied from the style
// parts "AlternatingRowBackground" and "selection". Items take no pointer
// hits: the list selects on press (Ctrl toggles, Shift selects a range from
// the current item), while the button is held and by the arrow, Home and End
// keys.
//
//   TsxListBoxItem   a captioned item ("listboxitemstyle") with an optional
//                    check box, the style part "check".
//   TsxListBox       the list ("listboxstyle"); TsxHudListBox its HUD form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "controls/sx_controls_text.h"
#include "controls/sx_scrollbox.h"

class TsxBrush;
class TsxCheckBox;
class TsxListBox;
class TsxListBoxItem;

SX_ENUM(TsxListStyle, sxListVertical, sxListHorizontal)

using TOnCompareListBoxItemEvent = TEvent<int(TsxListBoxItem* Item1, TsxListBoxItem* Item2)>;

// A control that keeps its items in a list box of its own (a combo box and
// its drop-down list): items inside it belong to that list.
class IsxListBoxOwner {
public:
    virtual TsxListBox* ItemListBox() = 0;

protected:
    ~IsxListBoxOwner() = default;
};

class TsxListBoxItem : public TsxTextControl {
    SX_CLASS(TsxListBoxItem, TsxTextControl)
public:
    // 19 x 19, its caption near the left, translated; clicks reach the list.
    explicit TsxListBoxItem(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    // Leaves its list, which lays out again and moves the current index
    // back onto an item.
    void BeforeDestruction() override;

    bool IsChecked() const { return FIsChecked; }
    // Shown in the part "check"; fires nothing.
    void SetIsChecked(bool Value);
    bool IsSelected() const { return FIsSelected; }
    // Selecting an item of a list without MultiSelect makes it current.
    void SetIsSelected(bool Value);

    // The first list box up the parents, or the list of the first control
    // that keeps its items in one; nullptr outside a list.
    TsxListBox* ListBox() const;
    // The style part "check" when it is a check box.
    TsxCheckBox* CheckPart() const { return FCheck.Get(); }

    // A focus inside the item makes it current.
    void ChildFocused(TsxVisualObject* Child) override;
    // At design time a dashed frame shows an unlocked item.
    void Paint() override;

protected:
    ~TsxListBoxItem() override = default;

    void ApplyStyle() override;
    void FreeStyle() override;

private:
    // The check box was clicked.
    void CheckChanged(TObject* Sender);
    // IsChecked into the check box, without hearing it back.
    void ShowChecked();

    bool FIsChecked = false;
    bool FIsSelected = false;
    bool FShowingChecked = false;
    TsxLink<TsxCheckBox> FCheck;
};

class TsxListBox : public TsxScrollBox {
    SX_CLASS(TsxListBox, TsxScrollBox)
public:
    // 100 x 100, focusable; selection and alternating-row brushes of their own.
    explicit TsxListBox(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    bool AlternatingRowBackground() const { return FAlternatingRowBackground; }
    void SetAlternatingRowBackground(bool Value);
    int Columns() const { return FColumns; }
    // At least 1.
    void SetColumns(int Value);
    bool HideSelectionUnfocused() const { return FHideSelectionUnfocused; }
    void SetHideSelectionUnfocused(bool Value) { FHideSelectionUnfocused = Value; }
    int ItemIndex() const { return FItemIndex; }
    // Makes the item at Value current (negative: none): the old one loses its
    // selection unless MultiSelect, the new one is scrolled into view and
    // selected, and outside an update OnChange fires with it as Sender.
    virtual void SetItemIndex(int Value);
    float ItemWidth() const { return FItemWidth; }
    // Not 0: a vertical list fits as many columns of this width as the
    // viewport takes.
    void SetItemWidth(float Value);
    float ItemHeight() const { return FItemHeight; }
    void SetItemHeight(float Value);
    TsxListStyle ListStyle() const { return FListStyle; }
    void SetListStyle(TsxListStyle Value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value) { FMultiSelect = Value; }
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    bool ShowCheckboxes() const { return FShowCheckboxes; }
    // Shows or hides every item's check box.
    void SetShowCheckboxes(bool Value);

    // Items -------------------------------------------------------------------

    // The content's children.
    int GetCount() const;
    // The content's child at Index when it is an item.
    TsxListBoxItem* ItemByIndex(int Index) const;
    // The current item.
    TsxListBoxItem* GetSelected() const { return ItemByIndex(FItemIndex); }
    // Frees every item, in one update; the scroll offsets return to 0.
    virtual void Clear();
    // Items A to B (in either order) selected, every other item not.
    void SelectRange(TsxListBoxItem* A, TsxListBoxItem* B);
    // The first item whose area holds the scene point (X, Y).
    TsxListBoxItem* ItemAtPoint(float X, float Y) const;
    // The item a Shift press or a drag selects from; nullptr when none.
    TsxListBoxItem* Anchor() const { return FAnchor.Get(); }
    TsxBrush* SelectionBrush() const { return FSelectionBrush.get(); }
    TsxBrush* AlternatingRowBrush() const { return FAlternatingRowBrush.get(); }

    // The current item's text; "" without one.
    Variant GetData() override;
    // A handler becomes OnChange; any other value the current item's text.
    void SetData(const Variant& Value) override;
    std::string ItemClass() override { return "TsxListBoxItem"; }

    // Layout and painting ------------------------------------------------------

    // Lays the items out (sorting them first when Sorted) and returns their
    // extent; the list's own rectangle while an update is open.
    TsxRect GetContentBounds() override;
    void PaintContent(TsxCanvas* Canvas, const TsxRect& R) override;

    // Input --------------------------------------------------------------------

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y, float Dx, float Dy) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    // Arrows, Home and End move the current item.
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;
    void EnterFocus() override;
    void KillFocus() override;

    TNotifyEvent OnChange;
    // Sender is the item whose check box was clicked.
    TNotifyEvent OnChangeCheck;
    TOnCompareListBoxItemEvent OnCompare;

protected:
    ~TsxListBox() override;

    // Copies the brushes of the parts "selection" and "AlternatingRowBackground".
    void ApplyStyle() override;
    // Ends an update in which items were only added after the others: when
    // it is the outermost, the layout places the new items and the last row
    // (or column) they join, and leaves the items before where they are.
    void EndAppendingUpdate();

private:
    friend class TsxListBoxItem;

    // Where the last layout left the items, for items appended after them.
    struct TLaidOut {
        bool Valid = false;
        TsxRect Viewport;
        TsxListStyle ListStyle = sxListVertical;
        int Columns = 0;
        float ItemWidth = 0;
        float ItemHeight = 0;
        // The items placed, the content's first children.
        int Count = 0;
        // The last of them; only compared, never followed.
        const TsxListBoxItem* Last = nullptr;
        // Where the last row (or column) starts and where it ends.
        float LineStart = 0;
        float LineEnd = 0;
    };

    // An item's check box was clicked.
    void ItemCheckClicked(TsxListBoxItem* Item);
    // An item is being freed and has left the content.
    void ItemFreed();
    // The items in child order.
    std::vector<TsxListBoxItem*> Items() const;
    void SortItems(std::vector<TsxListBoxItem*>& Items);
    // Sorts the items when Sorted and moves them to the front of the content
    // in that order; the current index follows the current item.
    void PutItemsInLayoutOrder();
    // While an appending update ends with the layout unchanged since the
    // last one: the items from the start of the last row (or column) of
    // that layout to the end, the first one's index, and where that row
    // starts. False otherwise.
    bool AppendedItems(const TsxRect& Viewport, std::vector<TsxListBoxItem*>& Items, int& First,
                       float& Start) const;
    // The rows (or columns) of the layout of Items, the last items from
    // index First on, the first row starting at Start; Viewport is the
    // content part's local rectangle.
    TsxRect LayOutRows(std::vector<TsxListBoxItem*>& Items, const TsxRect& Viewport, int First, float Start);
    TsxRect LayOutColumns(std::vector<TsxListBoxItem*>& Items, const TsxRect& Viewport, int First, float Start);
    // Notes what a layout left for the next.
    void KeepLayout(const std::vector<TsxListBoxItem*>& Items, int First, const TsxRect& Viewport,
                    float LineStart, float LineEnd);
    void ScrollIntoView(TsxListBoxItem& Item);
    // The selection a press or a drag makes on Item.
    void SelectByMouse(TsxListBoxItem& Item, TShiftState Shift, bool Press);
    // The index a navigation key leads to; false for any other key.
    bool KeyTarget(std::uint16_t Key, int& Index) const;
    void RepaintSelection();

    bool FAlternatingRowBackground = false;
    int FColumns = 1;
    bool FHideSelectionUnfocused = true;
    int FItemIndex = 0;
    float FItemWidth = 0;
    float FItemHeight = 0;
    TsxListStyle FListStyle = sxListVertical;
    bool FMultiSelect = false;
    bool FSorted = false;
    bool FShowCheckboxes = false;
    TOwned<TsxBrush> FSelectionBrush;
    TOwned<TsxBrush> FAlternatingRowBrush;
    TsxLink<TsxListBoxItem> FAnchor;
    // The item the held button last acted on.
    TsxLink<TsxListBoxItem> FPointedItem;
    // A left press without MouseTracking is held.
    bool FButtonDown = false;
    TLaidOut FLaidOut;
    // An appending update is ending.
    bool FAppending = false;
};

class TsxHudListBox : public TsxListBox {
    SX_CLASS(TsxHudListBox, TsxListBox)
public:
    using TsxListBox::TsxListBox;

protected:
    ~TsxHudListBox() override = default;
};

// The list box unit: its classes for stored forms and the design tools.
void sxRegisterListBoxes();
