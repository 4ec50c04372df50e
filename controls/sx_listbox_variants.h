// The horizontal list box, which lays its items out in columns (the icon
// maker's style list is one), and its HUD form.
#pragma once

#include "controls/sx_listbox.h"

class TsxHorzListBox : public TsxListBox {
    SX_CLASS(TsxHorzListBox, TsxListBox)
public:
    // "listboxstyle", items in columns.
    explicit TsxHorzListBox(TComponent* AOwner);
    static void DeclareProperties(TPropertyList& p);

protected:
    ~TsxHorzListBox() override = default;
};

// "hudlistboxstyle".
class TsxHudHorzListBox : public TsxHorzListBox {
    SX_CLASS(TsxHudHorzListBox, TsxHorzListBox)
public:
    explicit TsxHudHorzListBox(TComponent* AOwner);

protected:
    ~TsxHudHorzListBox() override = default;
};

// Files the combo boxes, the string boxes and the horizontal and HUD list
// variants under their palette categories (with the list box unit).
void sxRegisterListVariants();
