// TsxInspector: a tree view listing the published properties of one
// component as rows, the value of each as text beside its name, and an
// editor over the selected row's value:
//
//   a text box      numbers, strings, sets and event names (typed text is
//                   written on Return, on leaving the box and on a row change;
//                   text another type or a colour cannot read is refused)
//   a pop-up box    the value names of enumerations and Booleans
//   "Edit..."       brushes, gradients, bitmaps, path data and fonts, each in
//                   the window made for it
//
// Objects that are not scene objects (a brush's gradient, a font) expand into
// rows of their own properties. An object already on a row's path is not
// expanded again, so objects referring to each other never nest without end.
//
//   inspector->SetSelectedObject(shape);
//   inspector->DisabledProperties()->Add("Name");   // left out at every level
//
// SelectedObject, and every component rows read from, is watched: when one is
// freed the rows go and the editors hide.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "controls/sx_treeview.h"

class TStringList;
class TStrings;
class TsxButton;
class TsxControl;
class TsxLabel;
class TsxPopupBox;
class TsxTextBox;

class TsxInspector : public TsxTreeView {
    SX_CLASS(TsxInspector, TsxTreeView)
public:
    // Style "treeviewstyle", the selection shown unfocused too; the three
    // editors made hidden, not stored.
    explicit TsxInspector(TComponent* AOwner);

    static void DeclareProperties(TPropertyList& p);

    TComponent* SelectedObject() const { return FSelectedObject.Get(); }
    // A new object rebuilds the rows and places the editor.
    void SetSelectedObject(TComponent* Value);
    // Property names left out (case ignored); setting copies and rebuilds
    // nothing.
    TStrings* DisabledProperties() const;
    void SetDisabledProperties(TStrings* Value);
    bool ShowProperties() const { return FShowProperties; }
    void SetShowProperties(bool Value);
    // Event rows, of the selected object only.
    bool ShowEvents() const { return FShowEvents; }
    void SetShowEvents(bool Value);

    // The editors, and the one in use: the pop-up box when shown, else the
    // text box when shown, else the button.
    TsxTextBox* TextEditor() const { return FTextEditor; }
    TsxPopupBox* PopupEditor() const { return FPopupEditor; }
    TsxButton* ButtonEditor() const { return FButtonEditor; }
    TsxControl* CurrentEditor() const;
    // The label showing Row's value; nullptr for anything but a row.
    static TsxLabel* ValueLabel(TsxTreeViewItem* Row);
    // The top-level row of the property Name (case ignored); nullptr when none.
    TsxTreeViewItem* RowByName(const std::string& Name) const;

    // An editor showing another row's value commits it first; then the editor
    // moves to the new row.
    void SetSelected(TsxTreeViewItem* Item) override;
    void VScrollChange(TObject* Sender) override;
    // With the focus in the editor: Up and Down move between the visible rows
    // (consumed at either end too), Home and End unless the text box has them,
    // numeric-pad plus and minus fold the selected row; Escape puts the
    // property's current value back into the editor and leaves it for the
    // rows (typed text that was refused is dropped).
    void DialogKey(std::uint16_t& Key, TShiftState Shift) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The editors' change handler: the button opens the value's own editor,
    // the text box and the pop-up box write the property.
    void EditorChange(TObject* Sender);

protected:
    ~TsxInspector() override;

private:
    // What a row reads and writes: the property PropName of Instance.
    struct TRow {
        TWeakRef<TObject> Instance;
        std::string PropName;
    };

    void Rebuild();
    // Rows for the published properties of Instance under Parent (the
    // inspector or a row); Path holds the objects of the rows above.
    void AddProperties(TObject* Instance, TsxVisualObject* Parent, std::vector<const TObject*>& Path);
    TsxTreeViewItem* AddRow(TObject* Instance, const TPropInfo& Prop, TsxVisualObject* Parent);
    // Rows of Instance read from a component: heard when it is freed.
    void Watch(TObject* Instance);
    void ForgetWatched();
    std::array<TsxControl*, 3> Editors() const;
    void PlaceEditor();
    // The editor of Prop's kind filled with its current value on Instance;
    // nullptr for a kind without one.
    TsxControl* FillEditor(TObject* Instance, const TPropInfo& Prop);
    void LeaveEditor();
    void MoveEditor();
    void HideEditors();
    // The row's property, found again on its object; false when either is gone.
    bool FindRowProperty(TsxTreeViewItem* Item, TObject*& Instance, const TPropInfo*& Prop) const;
    void OpenValueEditor(TObject* Value);
    void CommitText(TObject* Instance, const TPropInfo& Prop, TsxLabel* Label);
    void CommitPopup(TObject* Instance, const TPropInfo& Prop, TsxLabel* Label);
    TsxControl* MakeEditor(TsxControl* Editor);
    // A brush, gradient, bitmap, path data or font: "Edit..." opens its window.
    static bool HasValueEditor(TObject* Value);

    TWeakRef<TComponent> FSelectedObject;
    TOwned<TStringList> FDisabledProperties;
    bool FShowProperties = true;
    bool FShowEvents = false;
    // Set while the editor is filled: its own change events write nothing.
    bool FPlacing = false;
    TsxButton* FButtonEditor = nullptr;
    TsxTextBox* FTextEditor = nullptr;
    TsxPopupBox* FPopupEditor = nullptr;
    std::unordered_map<const TsxTreeViewItem*, TRow> FRows;
    std::vector<TComponent*> FWatched;
};

// Registers the unit: TsxInspector under "Design".
void RegisterInspectorUnit();
