// TsxPopupBox: a button that shows one text out of Items and, when clicked,
// offers Items as a native pop-up menu (the selected entry checked); choosing
// an entry selects it. The shown text is always the selected entry's text or
// empty: a text that is not one of the entries clears the box.
#pragma once

#include "controls/sx_controls_button.h"

class TPopupMenu;
class TsxWideStringList;
class TsxWideStrings;

class TsxPopupBox : public TsxCustomButton {
    SX_CLASS(TsxPopupBox, TsxCustomButton)
public:
    // Height 21, focusable, no entries and none selected.
    explicit TsxPopupBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

    TsxWideStringList* Items() const { return FItems.get(); }
    // Copies Value; the selection and the shown text stay as they were.
    void SetItems(TsxWideStrings* Value);
    int ItemIndex() const { return FItemIndex; }
    // A new index shows its entry (the first entry with that text wins) or
    // clears the box, then fires OnChange.
    void SetItemIndex(int Value);
    // Selects the first entry equal to Value, or clears the box; no OnChange.
    void SetText(const std::u16string& Value) override;

    // The inherited click, then the menu.
    void Click() override;
    // Shows the menu left-aligned on the box, raised so that a menu of
    // 20-unit rows would be centred on it. Nothing without a scene.
    virtual void DoPopup();

    // The shown text.
    Variant GetData() override;
    // A handler becomes OnChange; a text selects its first entry.
    void SetData(const Variant& Value) override;

    TNotifyEvent OnChange;

protected:
    ~TsxPopupBox() override;
    // Repaints; the selection is not checked again.
    virtual void ItemsChanged(TObject* Sender);
    // Applying a style (and translating the caption) keeps the selection.
    void ApplyStyle() override;

private:
    void MenuItemClick(TObject* Sender);

    TOwned<TsxWideStringList> FItems;
    int FItemIndex = -1;
    TOwned<TPopupMenu> FMenu;
};

class TsxHudPopupBox : public TsxPopupBox {
    SX_CLASS(TsxHudPopupBox, TsxPopupBox)
public:
    using TsxPopupBox::TsxPopupBox;

protected:
    ~TsxHudPopupBox() override = default;
};
