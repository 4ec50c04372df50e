// TsxInspector: the rows, the editor's place and the keys.
#include "designers/sx_inspector.h"

#include <algorithm>
#include <array>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_textbox.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/units.h"
#include "platform/rtl/utf.h"
#include "platform/ui/controls.h"
#include "scene/isx_scene.h"
#include "scene/sx_scene_designer.h"
#include "scene/sx_scene_registry.h"
#include "scene/sx_classes_widestrings.h"

namespace {

// The text a row shows for the value of Prop on Instance.
std::string ValueText(TObject* Instance, const TPropInfo& Prop) {
    // Lists a component's published properties as tree rows and edits the selected row's value
    // with one of three shared editors. Rebuild walks the class properties recursively through
    // AddProperties and AddRow. Each row keeps a value label in its tag and a TRow entry, the weak
    // instance and the property name, in FRows. Every component read from is registered for free
    // notification, so that freeing it clears all rows. On selection, PlaceEditor finds the row's
    // property again, has FillEditor load the matching editor, hides the row's label under the
    // editor and lets MoveEditor lay it over the value column. DialogKey handles navigation while
    // the focus is in that editor.
    switch (Prop.Kind) {
        case tkInteger:
            return IntToStr(GetOrdProp(Instance, Prop));
        case tkEnumeration:
        case tkBool:
            return GetEnumProp(Instance, Prop);
        case tkFloat:
            return FloatToStr(GetFloatProp(Instance, Prop));
        case tkString:
        case tkWString:
            return GetStrProp(Instance, Prop);
        // For an object the text is its Name, or its ResourceName when unnamed, or the class name
        // for a non-scene object; a null object shows empty.
        case tkClass: {
            TObject* value = GetObjectProp(Instance, Prop);
            if (!value) return {};
            if (auto* object = dynamic_cast<TsxObject*>(value))
                return object->Name().empty() ? object->ResourceName() : object->Name();
            return value->ClassName();
        }
        // Sets, methods and other kinds show no text on the row label.
        default:
            return {};
    }
}

// Objects that are not scene objects open into rows of their own.
TObject* ExpandableValue(TObject* Instance, const TPropInfo& Prop) {
    if (Prop.Kind != tkClass) return nullptr;
    TObject* value = GetObjectProp(Instance, Prop);
    // Scene objects are only named on their row, never expanded, which keeps a scene's object
    // graph from being walked.
    return dynamic_cast<TsxObject*>(value) ? nullptr : value;
}

}  // namespace

TsxInspector::TsxInspector(TComponent* AOwner) : TsxTreeView(AOwner), FDisabledProperties(new TStringList()) {
    PresetResource("treeviewstyle");
    SetHideSelectionUnfocused(false);
    // All three editors share one change handler; EditorChange tells them apart by Sender.
    const TNotifyEvent change = Method<&TsxInspector::EditorChange>(this);
    auto* button = new TsxButton(this);
    button->SetText(u"Edit...");
    button->OnClick = change;
    FButtonEditor = static_cast<TsxButton*>(MakeEditor(button));
    auto* text = new TsxTextBox(this);
    // Zero padding lets the text box fit within a row's height.
    text->Padding()->SetRect({0, 0, 0, 0});
    text->OnChange = change;
    FTextEditor = static_cast<TsxTextBox*>(MakeEditor(text));
    auto* popup = new TsxPopupBox(this);
    popup->SetTextAlign(sxTextAlignNear);
    popup->OnChange = change;
    FPopupEditor = static_cast<TsxPopupBox*>(MakeEditor(popup));
}

TsxInspector::~TsxInspector() { ForgetWatched(); }

void TsxInspector::DeclareProperties(TPropertyList& p) {
    using T = TsxInspector;
    p.Component("SelectedObject", &T::SelectedObject, &T::SetSelectedObject);
    p.Object("DisabledProperties", &T::DisabledProperties, &T::SetDisabledProperties);
    p.Bool("ShowProperties", &T::ShowProperties, &T::SetShowProperties).Default(true);
    p.Bool("ShowEvents", &T::ShowEvents, &T::SetShowEvents).Default(false);
    // The selected row stays marked while the focus is in an editor.
    p.Bool("HideSelectionUnfocused", &T::HideSelectionUnfocused, &T::SetHideSelectionUnfocused).Default(false);
}

TsxControl* TsxInspector::MakeEditor(TsxControl* Editor) {
    Editor->SetResourceName("inspectorEditor");
    Editor->SetDisableFocusEffect(true);
    Editor->SetStored(false);
    Editor->SetVisible(false);
    Editor->SetLocked(true);
    Editor->SetAutoTranslate(false);
    AddObject(Editor);
    // Parked far to the right until MoveEditor gives it real bounds.
    Editor->Position()->SetX(2000);
    return Editor;
}

// Properties -------------------------------------------------------------------------

void TsxInspector::SetSelectedObject(TComponent* Value) {
    // Selecting the same object again keeps the rows and the editor as they are.
    if (Value == FSelectedObject.Get()) return;
    FSelectedObject.Reset(Value);
    Rebuild();
    PlaceEditor();
}

TStrings* TsxInspector::DisabledProperties() const { return FDisabledProperties.get(); }

void TsxInspector::SetDisabledProperties(TStrings* Value) { FDisabledProperties->Assign(Value); }

void TsxInspector::SetShowProperties(bool Value) {
    if (Value == FShowProperties) return;
    FShowProperties = Value;
    Rebuild();
}

void TsxInspector::SetShowEvents(bool Value) {
    if (Value == FShowEvents) return;
    FShowEvents = Value;
    Rebuild();
}

// Rows ---------------------------------------------------------------------------------

TsxLabel* TsxInspector::ValueLabel(TsxTreeViewItem* Row) {
    return Row ? dynamic_cast<TsxLabel*>(Row->TagObject()) : nullptr;
}

TsxTreeViewItem* TsxInspector::RowByName(const std::string& Name) const {
    for (int i = 0; i < ItemCount(); ++i)
        if (TsxTreeViewItem* row = Items(i); row && SameText(UTF16ToUTF8(row->Text()), Name)) return row;
    return nullptr;
}

void TsxInspector::Rebuild() {
    BeginUpdate();
    // Editor tags point at row labels that Clear is about to free, so they are dropped first.
    for (TsxControl* editor : Editors())
        editor->SetTagObject(nullptr);
    Clear();
    FRows.clear();
    // Old watches go before AddProperties registers the components the new rows read.
    ForgetWatched();
    if (TComponent* selected = FSelectedObject.Get()) {
        std::vector<const TObject*> path;
        AddProperties(selected, this, path);
    }
    EndUpdate();
}

void TsxInspector::AddProperties(TObject* Instance, TsxVisualObject* Parent, std::vector<const TObject*>& Path) {
    Watch(Instance);
    Path.push_back(Instance);
    const bool topLevel = Instance == FSelectedObject.Get();
    for (const auto& item : Instance->ClassType()->Properties()) {
        const TPropInfo& prop = *item;
        // The disabled list is checked at every nesting level, and read-only properties never get
        // a row.
        if (FDisabledProperties->IndexOf(prop.Name) >= 0 || prop.IsReadOnly()) continue;
        // Events pass only when ShowEvents is on and the instance is the selected object; every
        // other kind passes when ShowProperties is on.
        if (prop.Kind == tkMethod ? !FShowEvents || !topLevel : !FShowProperties) continue;
        TsxTreeViewItem* row = AddRow(Instance, prop, Parent);
        TObject* value = ExpandableValue(Instance, prop);
        // Path holds the objects of the rows above; if a gradient referred back to the brush
        // holding it, the brush is on the path, so the gradient's row does not expand again.
        if (value && std::find(Path.begin(), Path.end(), value) == Path.end()) AddProperties(value, row, Path);
    }
    // Popped so that sibling branches may still expand the same object under a different parent.
    Path.pop_back();
}

TsxTreeViewItem* TsxInspector::AddRow(TObject* Instance, const TPropInfo& Prop, TsxVisualObject* Parent) {
    auto* row = new TsxTreeViewItem(this);
    row->SetAutoTranslate(false);
    row->SetText(UTF8ToUTF16(Prop.Name));
    row->SetLocked(true);
    row->SetStored(false);
    auto* label = new TsxLabel(this);
    label->SetResourceName("inspectorEditor");
    label->SetAutoTranslate(false);
    label->SetLocked(true);
    label->SetStored(false);
    label->SetTextAlign(sxTextAlignNear);
    label->SetWordWrap(false);
    label->SetText(UTF8ToUTF16(ValueText(Instance, Prop)));
    row->AddObject(label);
    // The value label starts at half the inspector's width, one pixel taller than the row at each
    // side.
    label->SetBounds(Width() / 2, 0, Width(), row->Height() + 2);
    // A long name is cut off where its value begins.
    row->SetCaptionEnd(label->Position()->X());
    row->SetTagObject(label);
    Parent->AddObject(row);
    // The row keeps a weak instance and the name rather than a TPropInfo, so later reads look the
    // property up again and fail cleanly if the object is gone.
    FRows[row] = TRow{Instance, Prop.Name};
    return row;
}

void TsxInspector::Watch(TObject* Instance) {
    auto* component = dynamic_cast<TComponent*>(Instance);
    // Only components can send free notifications; the inspector itself is never watched.
    if (!component || component == this) return;
    // Each component is registered once however many rows read it.
    if (std::find(FWatched.begin(), FWatched.end(), component) != FWatched.end()) return;
    component->FreeNotification(this);
    FWatched.push_back(component);
}

void TsxInspector::ForgetWatched() {
    std::vector<TComponent*> watched;
    // Swapped out first so FWatched is already empty while the notifications are being removed.
    watched.swap(FWatched);
    for (TComponent* component : watched) component->RemoveFreeNotification(this);
}

void TsxInspector::Notification(TComponent* AComponent, TOperation Operation) {
    TsxTreeView::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    auto it = std::find(FWatched.begin(), FWatched.end(), AComponent);
    if (it == FWatched.end()) return;
    // Nothing of the rows may read the component again: all of them go.
    FWatched.erase(it);
    if (AComponent == FSelectedObject.Get()) FSelectedObject.Reset();
    BeginUpdate();
    Clear();
    FRows.clear();
    EndUpdate();
    ForgetWatched();
    HideEditors();
}

bool TsxInspector::FindRowProperty(TsxTreeViewItem* Item, TObject*& Instance, const TPropInfo*& Prop) const {
    auto it = FRows.find(Item);
    // A row without an FRows entry, such as null, has no property.
    if (!Item || it == FRows.end()) return false;
    Instance = it->second.Instance.Get();
    // A freed instance leaves the weak reference empty, which gives false here.
    Prop = Instance ? GetPropInfo(Instance, it->second.PropName) : nullptr;
    return Prop != nullptr;
}

// The editor ---------------------------------------------------------------------------

std::array<TsxControl*, 3> TsxInspector::Editors() const {
    return {FButtonEditor, FTextEditor, FPopupEditor};
}

TsxControl* TsxInspector::CurrentEditor() const {
    if (FPopupEditor->Visible()) return FPopupEditor;
    if (FTextEditor->Visible()) return FTextEditor;
    // Falls back to the button even when it is hidden, so callers check Visible.
    return FButtonEditor;
}

void TsxInspector::HideEditors() {
    for (TsxControl* editor : Editors())
        editor->SetVisible(false);
}

void TsxInspector::PlaceEditor() {
    HideEditors();
    TsxTreeViewItem* row = Selected();
    TObject* instance = nullptr;
    const TPropInfo* prop = nullptr;
    // A row without a live property leaves all editors hidden.
    if (!FindRowProperty(row, instance, prop)) return;
    for (TsxControl* editor : Editors()) {
        // The label an editor covered for the previous row is shown again.
        if (auto* covered = dynamic_cast<TsxLabel*>(editor->TagObject())) covered->SetVisible(true);
        editor->SetTagObject(nullptr);
    }
    TsxControl* editor = FillEditor(instance, *prop);
    // Kinds without an editor, such as an object with no value window, keep their label in view.
    if (!editor) return;
    editor->SetLocked(true);
    editor->SetStored(false);
    editor->SetVisible(true);
    if (TsxLabel* label = ValueLabel(row)) {
        editor->SetTagObject(label);
        label->SetVisible(false);
    }
    MoveEditor();
    editor->SetFocus();
}

TsxControl* TsxInspector::FillEditor(TObject* Instance, const TPropInfo& Prop) {
    TsxControl* editor = nullptr;
    // Filling sets texts and indexes that fire the editors' change events; FPlacing makes
    // EditorChange ignore them, and it is reset before any exception is rethrown.
    FPlacing = true;
    try {
        switch (Prop.Kind) {
            case tkEnumeration:
            case tkBool: {
                TsxWideStringList names;
                if (Prop.Kind == tkBool) {
                    // False and True at indexes 0 and 1 match the Boolean ordinals written back by
                    // CommitPopup.
                    names.Add(u"False");
                    names.Add(u"True");
                } else {
                    for (int i = 0; i < Prop.EnumType->Count(); ++i)
                        names.Add(UTF8ToUTF16(Prop.EnumType->NameOf(i)));
                }
                FPopupEditor->SetItems(&names);
                if (Prop.Kind == tkEnumeration) FPopupEditor->SetItemIndex(-1);
                FPopupEditor->SetItemIndex(static_cast<int>(GetOrdProp(Instance, Prop)));
                editor = FPopupEditor;
                break;
            }
            case tkClass: {
                TObject* value = GetObjectProp(Instance, Prop);
                if (HasValueEditor(value)) editor = FButtonEditor;
                break;
            }
            case tkMethod: {
                // Without an active designer the text box keeps whatever text it held before.
                if (ActiveDesigner)
                    FTextEditor->SetText(UTF8ToUTF16(ActiveDesigner->GetMethodName(GetMethodProp(Instance, Prop))));
                FTextEditor->SelectAll();
                editor = FTextEditor;
                break;
            }
            case tkSet:
                FTextEditor->SetText(GetPropValue(Instance, Prop.Name).AsWideString());
                editor = FTextEditor;
                break;
            default:
                FTextEditor->SetText(UTF8ToUTF16(ValueText(Instance, Prop)));
                editor = FTextEditor;
                break;
        }
    } catch (...) {
        FPlacing = false;
        throw;
    }
    FPlacing = false;
    return editor;
}

void TsxInspector::LeaveEditor() {
    TObject* instance = nullptr;
    const TPropInfo* prop = nullptr;
    // Reloading the current value throws away any typed text that was refused.
    if (FindRowProperty(Selected(), instance, prop)) FillEditor(instance, *prop);
    // Leaving a box that holds the value again writes nothing.
    FTextEditor->SetModified(false);
    // Focus returns to the tree so arrow keys move between rows again.
    SetFocus();
}

void TsxInspector::MoveEditor() {
    TsxTreeViewItem* row = Selected();
    TsxVisualObject* viewport = ContentPart();
    if (!row || !viewport || !Content()) return;
    TsxControl* editor = CurrentEditor();
    const float rowHeight = row->Height();
    // Each level indents by one row height; with width 300, row height 20 and level 1 the editor
    // starts at 20 + 150 = 170.
    const float indent = static_cast<float>(row->Level()) * rowHeight;
    const float half = Width() / 2;
    const TsxRect rect = GetItemRect(row);
    // Runs from that start to the viewport's right edge, corrected by the content's X offset,
    // minus one pixel; with viewport left 0, width 300 and content X 0 that is 300 - 150 - 20 - 1
    // = 129.
    const float width = ViewportRect().Left + sxRectWidth(ViewportRect()) - Content()->Position()->X() - half -
                        indent - 1;
    // One pixel in from the row's top and bottom.
    editor->SetBounds(indent + half, rect.Top + 1, width, rowHeight - 2);
}

void TsxInspector::SetSelected(TsxTreeViewItem* Item) {
    if (Item != Selected()) {
        TsxControl* editor = CurrentEditor();
        // The button is left out because its change opens a window instead of writing a value.
        if (editor->Visible() && editor != FButtonEditor) EditorChange(editor);
    }
    TsxTreeView::SetSelected(Item);
    // Runs even when the same row is selected again, so the editor is refilled from the property.
    PlaceEditor();
}

void TsxInspector::VScrollChange(TObject* Sender) {
    TsxTreeView::VScrollChange(Sender);
    if (Selected()) MoveEditor();
}

// Keys ---------------------------------------------------------------------------------

void TsxInspector::DialogKey(std::uint16_t& Key, TShiftState Shift) {
    // The base handler may free the inspector, so it is checked before touching any member.
    TWeakRef<TsxInspector> alive(this);
    TsxTreeView::DialogKey(Key, Shift);
    // A key of 0 was already consumed by the base handler.
    if (!alive || Key == 0 || GlobalCount() == 0 || !Selected() || !Scene()) return;
    TsxControl* editor = CurrentEditor();
    // These keys apply only while the focus is in the editor in use; otherwise the tree handles
    // them.
    if (Scene()->GetFocused() != editor) return;
    TsxTreeViewItem* row = Selected();
    const bool inText = editor == FTextEditor;
    switch (Key) {
        case VK_END:
            // The text box keeps Home and End for moving its caret.
            if (inText) return;
            SetSelected(ItemByGlobalIndex(GlobalCount() - 1));
            break;
        case VK_HOME:
            if (inText) return;
            SetSelected(ItemByGlobalIndex(0));
            break;
        case VK_UP:
            // At the first row nothing moves but the key is still consumed.
            if (row->GlobalIndex() > 0) SetSelected(ItemByGlobalIndex(row->GlobalIndex() - 1));
            break;
        case VK_DOWN:
            if (row->GlobalIndex() < GlobalCount() - 1) SetSelected(ItemByGlobalIndex(row->GlobalIndex() + 1));
            break;
        case VK_ADD:
            row->SetIsExpanded(true);
            break;
        case VK_SUBTRACT:
            row->SetIsExpanded(false);
            break;
        case VK_ESCAPE:
            LeaveEditor();
            break;
        default:
            // Other keys stay unconsumed for the focused editor.
            return;
    }
    Key = 0;
}

// Registration ---------------------------------------------------------------------------

namespace {
void sxRegisterInspector() { sxRegisterObjects("Design", {TsxInspector::StaticClass()}); }
}  // namespace

void RegisterInspectorUnit() {
    RegisterUnit("sx_inspector", {"sx_scene", "sx_controls", "sx_treeview", "sx_textbox", "sx_dsgn", "sx_dsgn_bmp", "sx_dsgn_path"},
                 &sxRegisterInspector, nullptr);
}
