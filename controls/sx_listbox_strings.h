// String list and combo boxes: a list box and a combo box that build their
// items from a list of strings, one locked, unstored item per string, styled
// by the box's item style. A stored form keeps the strings (Items), never the
// items; every change of the strings builds the items anew, keeping the
// current index where it still names an item (else the last item).
#pragma once

#include <string>

#include "controls/sx_combobox.h"
#include "controls/sx_listbox.h"

class TsxWideStringList;
class TsxWideStrings;

class TsxStringListBox : public TsxListBox {
    SX_CLASS(TsxStringListBox, TsxListBox)
public:
    // Rows 19 high, translated, "listboxstyle" with "listboxitemstyle" items.
    explicit TsxStringListBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxWideStringList* Items() const { return FItems.get(); }
    // Copies Value.
    void SetItems(TsxWideStrings* Value);
    TsxTextAlign TextAlign() const { return FTextAlign; }
    // Builds the items anew (not while loading).
    void SetTextAlign(TsxTextAlign Value);
    // The style name given to every item built.
    const std::string& ItemStyle() const { return FItemStyle; }
    void SetItemStyle(const std::string& Value) { FItemStyle = Value; }

    // One item per string; nothing while an update is open (the last
    // EndUpdate builds them), while the box goes, or without strings.
    void RebuildItems();
    void EndUpdate() override;

    // Items[ItemIndex]; "" when the index names no string.
    Variant GetData() override;
    // Replaces Items[ItemIndex] (nothing when the index names no string); a
    // handler becomes OnChange.
    void SetData(const Variant& Value) override;

protected:
    ~TsxStringListBox() override;

private:
    void ItemsChanged(TObject* Sender) { RebuildItems(); }

    TOwned<TsxWideStringList> FItems;
    TsxTextAlign FTextAlign = sxTextAlignNear;
    std::string FItemStyle = "listboxitemstyle";
    bool FRebuilding = false;
};

class TsxStringComboBox : public TsxComboBox {
    SX_CLASS(TsxStringComboBox, TsxComboBox)
public:
    // Rows 19 high, translated, "comboboxstyle" with "listboxitemstyle" items.
    explicit TsxStringComboBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxWideStringList* Items() const { return FItems.get(); }
    // Copies Value.
    void SetItems(TsxWideStrings* Value);
    TsxTextAlign TextAlign() const { return FTextAlign; }
    // Builds the items anew (not while loading).
    void SetTextAlign(TsxTextAlign Value);
    // The height of the items built; a change builds them anew.
    float ItemHeight() const { return FItemHeight; }
    void SetItemHeight(float Value);
    const std::string& ItemStyle() const { return FItemStyle; }
    void SetItemStyle(const std::string& Value) { FItemStyle = Value; }

    // One item per string in the drop-down list; the current index is kept,
    // or lowered to the last item.
    void RebuildItems();

    Variant GetData() override;
    void SetData(const Variant& Value) override;

protected:
    ~TsxStringComboBox() override;

private:
    void ItemsChanged(TObject* Sender) { RebuildItems(); }

    TOwned<TsxWideStringList> FItems;
    TsxTextAlign FTextAlign = sxTextAlignNear;
    float FItemHeight = 19;
    std::string FItemStyle = "listboxitemstyle";
};

// "hudlistboxstyle" with "hudlistboxitemstyle" items.
class TsxHudStringListBox : public TsxStringListBox {
    SX_CLASS(TsxHudStringListBox, TsxStringListBox)
public:
    explicit TsxHudStringListBox(TComponent* AOwner);

protected:
    ~TsxHudStringListBox() override = default;
};

// "hudcomboboxstyle", its list "hudcombolistboxstyle", "hudlistboxitemstyle" items.
class TsxHudStringComboBox : public TsxStringComboBox {
    SX_CLASS(TsxHudStringComboBox, TsxStringComboBox)
public:
    explicit TsxHudStringComboBox(TComponent* AOwner);

protected:
    ~TsxHudStringComboBox() override = default;
};
