// Tree views: a scroll box whose content holds TsxTreeViewItem objects; each
// item may hold further items as its own children. The tree lays the visible
// items out as one column, indented 19 a level, and numbers them depth first
// (descending only into expanded items). One item is the selected item; with
// MultiSelect any number of items carry IsSelected. The tree paints the
// selection itself, under the items, with a brush copied from the style part
// "selection". Items take no pointer hits: a press on an item selects it
// (Ctrl toggles and Shift selects a range, with MultiSelect), and Home, End,
// Up, Down and the numeric-pad plus and minus move and fold the selection.
//
// A tree of many items costs what is in view: every layout gives each item
// in sight its row, but an item is styled, shown and placed at its row only
// once that row comes into view (through scrolling, a layout or a paint).
//
// Drags of items are not built in: a handler of OnMouseDown starts a platform
// drag (IsxScene::BeginPlatformDrag, with AutoCapture off), and handlers of
// OnDragOver and OnDragDrop find the item under the drop point with
// ItemByPoint.
//
//   TsxTreeViewItem   a captioned item ("treeviewitemstyle") with an
//                     expander button (the part "button") shown while it has
//                     items, and a check box (the part "check") shown with
//                     the tree's ShowCheckboxes.
//   TsxTreeView       the tree ("treeviewstyle").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "controls/sx_controls_text.h"
#include "controls/sx_scrollbox.h"

class TsxBrush;
class TsxCheckBox;
class TsxCustomButton;
class TsxTreeView;
class TsxTreeViewItem;

using TOnCompareTreeViewItemEvent = TEvent<int(TsxTreeViewItem* Item1, TsxTreeViewItem* Item2)>;

class TsxTreeViewItem : public TsxTextControl {
    SX_CLASS(TsxTreeViewItem, TsxTextControl)
public:
    // 19 high, its caption near the left, translated; clicks reach the tree.
    explicit TsxTreeViewItem(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);
    // Obj when it is a tree item, found by its class (cheaper than a cast:
    // layouts ask it of every child of every item); nullptr otherwise.
    static TsxTreeViewItem* Cast(TsxObject* Obj) {
        return Obj && Obj->ClassType()->InheritsFrom(StaticClass()) ? static_cast<TsxTreeViewItem*>(Obj) : nullptr;
    }

    bool IsExpanded() const { return FIsExpanded; }
    // Shows the button while the item has items, turns it, and lays the
    // tree out again.
    void SetIsExpanded(bool Value);
    bool IsChecked() const { return FIsChecked; }
    // Shown in the part "check"; fires nothing.
    void SetIsChecked(bool Value);
    bool IsSelected() const { return FIsSelected; }
    // Repaints; the tree's selected item stays what it is.
    void SetIsSelected(bool Value);

    // The children that are tree items.
    int Count() const;
    // Whether Count would be above 0, without counting.
    bool HasItems() const;
    // The Index-th of them; nullptr out of range.
    TsxTreeViewItem* Items(int Index) const;
    // Tree-item ancestors: 0 for a top-level item.
    int Level() const;
    // The nearest tree view up the parents; nullptr outside one.
    TsxTreeView* TreeView() const;
    // The parent when it is a tree item.
    TsxTreeViewItem* ParentItem() const;
    // The place among the parent's items, and the running number among the
    // visible items of the tree (an item below a collapsed one keeps its
    // last number); both set by the tree.
    int ItemIndex() const { return FItemIndex; }
    int GlobalIndex() const { return FGlobalIndex; }
    // Where the caption ends, in the item's own coordinates: a caption
    // reaching further is cut off there (a column of values beside it); 0
    // leaves it the whole row.
    void SetCaptionEnd(float X);
    // The style parts "button" and "check" when they are of their classes.
    TsxCustomButton* ButtonPart() const { return FButton.Get(); }
    TsxCheckBox* CheckPart() const { return FCheck.Get(); }

    // A child item joins the tree's numbering and layout.
    void AddObject(TsxObject* Child) override;
    void RemoveObject(TsxObject* Child) override;
    // Held while the tree is being updated; run once the tree places the item.
    void Realign() override;
    // Styles the item alone: its items are styled as they come into view,
    // and nothing is styled when the tree or a parent item passes the call on.
    void ApplyResource() override;
    void UpdateStyle() override;
    // Rows out of the tree's viewport are left out.
    void PaintChildren() override;
    // At design time a dashed frame shows an unlocked item.
    void Paint() override;
    // At design time a click folds and unfolds the item.
    void DesignClick() override;
    std::string ItemClass() override { return ClassName(); }

protected:
    ~TsxTreeViewItem() override = default;

    void ApplyStyle() override;
    void FreeStyle() override;
    // Moved to another parent: the next layout places it afresh.
    void PlaceChanged() override;

private:
    friend class TsxTreeView;

    void ButtonClick(TObject* Sender);
    // The check box was clicked.
    void CheckChanged(TObject* Sender);
    // IsChecked into the check box, without hearing it back.
    void ShowChecked();
    // The part "text" ends at the caption's end.
    void FitCaption();
    // The button shows while there are items, turned by IsExpanded.
    void ShowButton();
    void ItemsChanged();
    // Moved by the tree, which asks for no repaint meanwhile and has the item
    // refresh its parts once placed.
    void Place(float X, float Y, float W, float H);
    // The row the last layout gave the item, in content coordinates; an item
    // out of view takes it once it comes into view, at its place inside the
    // parent item. Only the size is written at once (without realigning), so
    // that the item reads as laid out.
    void SetRow(const TsxRect& Row);
    // Hidden, or not yet at its row.
    bool AwaitsPlace() const { return FPlaceStale || FHiddenByTree || FParked; }
    // Where the last layout put the item's row and the rows of its visible
    // descendants, in content coordinates.
    bool RowMeets(const TsxRect& R) const;
    bool RowsMeet(const TsxRect& R) const;
    // Its items gained a descendant that the tree has not hidden yet.
    void ForgetHiddenDescendants();

    bool FIsExpanded = false;
    bool FIsChecked = false;
    bool FIsSelected = false;
    bool FShowingChecked = false;
    bool FRealignPending = false;
    bool FLaidOut = false;
    // Hidden with opacity 0 below a collapsed item.
    bool FHiddenByTree = false;
    // The row or its place inside the parent item changed while the item was
    // out of view: it waits for its place.
    bool FPlaceStale = false;
    // Hidden for the pass of a stale place, not by a collapse.
    bool FParked = false;
    // The size was written without realigning.
    bool FSizeStale = false;
    // Every descendant is hidden below this collapsed item.
    bool FDescendantsHidden = false;
    int FItemIndex = 0;
    int FGlobalIndex = 0;
    float FCaptionEnd = 0;
    // The right padding the style gave the part "text"; -1 before it is read.
    float FCaptionPadding = -1;
    TsxRect FRow{};
    // Where the row lies in the parent item's row (in the content for a
    // top-level item): the item's place once it takes its row.
    TsxPoint FRowOffset{};
    float FRowsBottom = 0;
    TsxLink<TsxCustomButton> FButton;
    TsxLink<TsxCheckBox> FCheck;
};

class TsxTreeView : public TsxScrollBox {
    SX_CLASS(TsxTreeView, TsxScrollBox)
public:
    // 100 x 100, focusable, capturing the pointer while pressed; a selection
    // brush of its own.
    explicit TsxTreeView(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    float ItemHeight() const { return FItemHeight; }
    // Above 0 every item gets this height; 0 keeps their own.
    void SetItemHeight(float Value);
    bool HideSelectionUnfocused() const { return FHideSelectionUnfocused; }
    void SetHideSelectionUnfocused(bool Value) { FHideSelectionUnfocused = Value; }
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value) { FMultiSelect = Value; }
    bool ShowCheckboxes() const { return FShowCheckboxes; }
    // Shows or hides the check box of every item, nested ones too.
    void SetShowCheckboxes(bool Value);
    bool Sorted() const { return FSorted; }
    // The top-level items are sorted by OnCompare, else by their texts
    // (case ignored); nested items keep their order.
    void SetSorted(bool Value);

    // Items ------------------------------------------------------------------

    // The top-level items: the content's children that are tree items.
    int ItemCount() const;
    TsxTreeViewItem* Items(int Index) const;
    // The number of visible items at the last numbering.
    int GlobalCount() const { return FGlobalCount; }
    // The visible item with running number Index; nullptr when none.
    TsxTreeViewItem* ItemByGlobalIndex(int Index) const;
    // The item under the point (X, Y) of the tree's own coordinates,
    // looked for among the visible items; nullptr when none.
    TsxTreeViewItem* ItemByPoint(float X, float Y);
    // The item's origin and size in content coordinates; empty for nullptr.
    TsxRect GetItemRect(TsxTreeViewItem* Item);
    // Frees every item in one update; a selection there was is cleared
    // through SetSelected.
    void Clear();
    // Collapses the top-level items (nested ones keep their state).
    void CollapseAll();

    // Selection ----------------------------------------------------------------

    TsxTreeViewItem* Selected() const { return FSelected.Get(); }
    // Makes Item the selected item: without MultiSelect the old one loses
    // IsSelected; Item's ancestors expand, it is scrolled into view and
    // selected, and OnChange fires with the tree as Sender (also for nullptr).
    virtual void SetSelected(TsxTreeViewItem* Item);
    // The visible items numbered from A's to B's number (in either order)
    // selected, every other item not.
    void SelectRange(TsxTreeViewItem* A, TsxTreeViewItem* B);
    // The item the last press with MultiSelect was on, until the release.
    TsxTreeViewItem* Anchor() const { return FAnchor.Get(); }
    TsxBrush* SelectionBrush() const { return FSelectionBrush.get(); }

    // Layout and painting --------------------------------------------------------

    // Numbers and lays the items out (sorting the top level first when
    // Sorted), then moves a selection that went out of sight; the tree's
    // own rectangle while an update is open or without a viewport.
    TsxRect GetContentBounds() override;
    void PaintContent(TsxCanvas* Canvas, const TsxRect& R) override;

    // Children, input and focus ------------------------------------------------

    // Items go into the content and are numbered.
    void AddObject(TsxObject* Child) override;
    // Items read with the tree are numbered.
    void Loaded() override;
    void EndUpdate() override;
    // Styles the tree alone: each item is styled when it comes into view.
    void ApplyResource() override;
    void UpdateStyle() override;
    // Lays the items out, then places the ones in view.
    void Realign() override;
    // Rows that came into view since the last layout take their places.
    void BeforePaint() override;
    void VScrollChange(TObject* Sender) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    // Home, End, Up and Down select; numeric-pad plus and minus expand and
    // collapse the selected item.
    void KeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;
    void EnterFocus() override;
    void KillFocus() override;
    std::string ItemClass() override { return "TsxTreeViewItem"; }

    TNotifyEvent OnChange;
    // Sender is the item whose check box was clicked.
    TNotifyEvent OnChangeCheck;
    TOnCompareTreeViewItemEvent OnCompare;

protected:
    ~TsxTreeView() override;

    // Copies the brush of the part "selection" and hides a visual one.
    void ApplyStyle() override;

private:
    friend class TsxTreeViewItem;
    class TQuietContent;
    class THeldItemStyles;

    // Visit(Item, InSight) for every item below Parent, depth first; InSight
    // tells whether every tree-item ancestor of the item is expanded.
    template <class TVisit>
    static void ForEachItem(const TsxObject& Parent, bool InSight, TVisit&& Visit) {
        for (TsxObject* child : Parent.ChildObjects())
            if (auto* item = TsxTreeViewItem::Cast(child)) {
                Visit(*item, InSight);
                ForEachItem(*item, InSight && item->IsExpanded(), Visit);
            }
    }
    // Every item of the tree, as ForEachItem.
    template <class TVisit>
    void ForEachTreeItem(TVisit&& Visit) const {
        if (TsxScrollContent* content = Content()) ForEachItem(*content, true, Visit);
    }
    std::vector<TsxTreeViewItem*> TopLevelItems() const;
    // Running numbers and places among the parents' items, afresh.
    void Renumber();
    static void NumberItems(TsxObject* Parent, bool InSight, int& Number);
    // The items were added, removed or unfolded: numbered and laid out
    // again, unless an update is open.
    void ItemsChanged();
    void SortTopLevel(std::vector<TsxTreeViewItem*>& Items);
    // Gives Item and its items in sight their rows; items whose rows moved
    // wait for their places while out of view.
    void LayOutItem(TsxTreeViewItem& Item, TsxPoint& Cursor, int Level, float ViewportWidth);
    // Visible with opacity 1, or hidden with opacity 0 below a collapsed item.
    static void ShowTreeItem(TsxTreeViewItem& Item, bool Show);
    // Every descendant of Parent not hidden yet.
    static void HideTreeItems(TsxTreeViewItem& Parent);
    // The rows in view, in content coordinates: the whole content at design
    // time; empty without a viewport.
    TsxRect RowsInView();
    // The items whose rows meet the view are shown at their places; the tree
    // repaints when one was not.
    void PlaceRowsInView();
    // The same for Item and its items; whether one was placed. Moved tells
    // that the content or an item above moved.
    bool PlaceRowsIn(TsxTreeViewItem& Item, const TsxRect& View, bool Moved);
    // Item shown at its row; false when it was there.
    bool PlaceItem(TsxTreeViewItem& Item);
    // After a layout a selection below a collapsed item moves to the
    // outermost collapsed ancestor.
    void KeepSelectionInSight();
    void ExpandAncestors(TsxTreeViewItem& Item);
    void ScrollIntoView(TsxTreeViewItem& Item);
    // The selection a left press on Item makes.
    void SelectByPress(TsxTreeViewItem& Item, TShiftState Shift);
    // The item whose check box was clicked.
    void ItemCheckClicked(TsxTreeViewItem* Item);
    void RepaintSelection();

    float FItemHeight = 0;
    bool FHideSelectionUnfocused = true;
    bool FMultiSelect = false;
    bool FShowCheckboxes = false;
    bool FSorted = false;
    int FGlobalCount = 0;
    // Layouts run so far.
    int FLayouts = 0;
    // A style call passing through the tree leaves the items alone.
    bool FItemStylesHeld = false;
    // Where the content was when the rows in view were last refreshed.
    std::optional<TsxPoint> FRowsRefreshedAt;
    TOwned<TsxBrush> FSelectionBrush;
    TsxLink<TsxTreeViewItem> FSelected;
    TsxLink<TsxTreeViewItem> FAnchor;
};

// For its scope a style call passing through Tree leaves the items alone:
// each is styled as it comes into view.
class TsxTreeView::THeldItemStyles {
public:
    explicit THeldItemStyles(TsxTreeView* Tree) : FTree(Tree), FHeld(Tree && Tree->FItemStylesHeld) {
        if (Tree) Tree->FItemStylesHeld = true;
    }
    ~THeldItemStyles() {
        if (TsxTreeView* tree = FTree.Get()) tree->FItemStylesHeld = FHeld;
    }
    THeldItemStyles(const THeldItemStyles&) = delete;
    THeldItemStyles& operator=(const THeldItemStyles&) = delete;

private:
    TWeakRef<TsxTreeView> FTree;
    bool FHeld;
};

// The tree view unit: its classes for stored forms and the design tools.
void sxRegisterTreeViews();
