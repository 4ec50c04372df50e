#include "tests/controls/compound_panel.h"

#include "controls/sx_extctrls_compound.h"

namespace {
// Stacks compounds from the top of a panel.
class TRows {
public:
    TRows(TComponent* Owner, TsxPanel& Panel) : FOwner(Owner), FPanel(Panel) {}

    // A compound of class T as the next row, its caption Caption.
    template <class T>
    T* Add(const char* Name, const char16_t* Caption) {
        auto* row = new T(FOwner);
        if (FOwner) row->SetName(Name);
        // Rows aligned to the top keep the order of their places.
        row->Position()->SetY(FNext);
        FNext += row->Height() + RowGap;
        FPanel.AddObject(row);
        row->SetAlign(vaTop);
        // Padding is the room kept around the row; margins would shrink its inside.
        row->Padding()->SetBottom(RowGap);
        row->TextLabel()->SetText(Caption);
        return row;
    }

private:
    static constexpr float RowGap = 6;
    TComponent* FOwner;
    TsxPanel& FPanel;
    float FNext = 0;
};
}  // namespace

TsxPanel* BuildCompoundPanel(TComponent* Owner, TsxObject* Parent, float X, float Y) {
    auto* panel = new TsxPanel(Owner);
    Parent->AddObject(panel);
    panel->SetBounds(X, Y, 300, 360);
    // The room inside the panel's edges.
    panel->Margins()->SetRect({10, 12, 12, 10});
    TRows rows(Owner, *panel);

    auto* opacity = rows.Add<TsxCompoundTrackBar>("compoundTrackBar", u"Opacity");
    opacity->SetDecimalDigits(0);
    opacity->SetSuffix(u"%");
    opacity->SetValue(75);
    rows.Add<TsxCompoundAngleBar>("compoundAngleBar", u"Angle")->SetValue(45);
    rows.Add<TsxCompoundTextBox>("compoundTextBox", u"Name")->SetValue(u"Folder icon");
    rows.Add<TsxCompoundMemo>("compoundMemo", u"Notes")->SetValue(u"Drawn for the\nfile browser");
    auto* width = rows.Add<TsxCompoundNumberBox>("compoundNumberBox", u"Width");
    width->NumberBox()->SetMax(1024);
    width->SetValue(256);
    auto* size = rows.Add<TsxCompoundPopupBox>("compoundPopupBox", u"Size");
    for (const char16_t* item : {u"16 x 16", u"32 x 32", u"128 x 128", u"256 x 256"})
        size->PopupBox()->Items()->Add(item);
    size->SetValue(3);
    rows.Add<TsxCompoundColorButton>("compoundColorButton", u"Colour")->SetValue("#FF2F7BD9");
    rows.Add<TsxCompoundImage>("compoundImage", u"Picture");
    panel->ApplyResource();
    return panel;
}
