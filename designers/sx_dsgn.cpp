// The brush designer window: its components, showing a brush, the brush
// list, the resource list, "Make a Resource" and closing.
#include "designers/sx_dsgn.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "controls/sx_colors.h"
#include "controls/sx_colors_gradient.h"
#include "controls/sx_controls_anglebutton.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_controls_window.h"
#include "controls/sx_listbox.h"
#include "controls/sx_tabcontrol.h"
#include "controls/sx_textbox.h"
#include "controls/sx_textbox_numbers.h"
#include "designers/stored_component.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/utf.h"
#include "platform/ui/input_query.h"
#include "platform/ui/message_box.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush_bitmap.h"
#include "scene/sx_classes_brush_resource.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_background.h"

// The shared modeless designer. Both the destructor and FormClose clear it, but only when it
// points at that window, so a modal window never clears another window's pointer.
TsxBrushDesign* BrushDesign = nullptr;

namespace {
// The brush list starts at EmptyBrushListHeight and grows by BrushListItemHeight for each listed
// brush: two brush properties give 4 + 23 + 23 = 50.
constexpr float BrushListItemHeight = 23;
constexpr float EmptyBrushListHeight = 4;
// Each resource swatch is a 28-wide strip at the left of its entry, padded by 2 on every side.
constexpr float SwatchPadding = 2;
constexpr float SwatchWidth = 28;

// A list entry standing for Tag, captioned Text.
TsxListBoxItem* AddListEntry(TsxListBox& List, TComponent* Owner, TObject* Tag, const std::string& Text) {
    // The item and the label are created with Owner, the designer window, as their owner. The tag
    // lets the change handlers recover the brush or brush object from the entry. The label ignores
    // hits, so a click reaches the item.
    auto* item = new TsxListBoxItem(Owner);
    item->SetTagObject(Tag);
    List.AddObject(item);
    auto* label = new TsxLabel(Owner);
    label->SetAlign(vaClient);
    label->SetHitTest(false);
    label->SetText(UTF8ToUTF16(Text));
    item->AddObject(label);
    return item;
}
}  // namespace

TsxBrushDesign::TsxBrushDesign(TComponent* AOwner) : TForm(AOwner) {}

// A modal TsxBrushDialog runs a window of its own, so freeing that window leaves the shared
// modeless one registered.
TsxBrushDesign::~TsxBrushDesign() {
    if (BrushDesign == this) BrushDesign = nullptr;
}

// Binds each handler to the name the stored form's events refer to, so every string must match the
// form's text exactly.
void TsxBrushDesign::DeclareMethods(TMethodList& m) {
    using T = TsxBrushDesign;
    m.Add<&T::FormCreate>("FormCreate");
    m.Add<&T::FormClose>("FormClose");
    m.Add<&T::brushListChange>("brushListChange");
    m.Add<&T::brushTabControlChange>("brushTabControlChange");
    m.Add<&T::solidQuadChange>("solidQuadChange");
    m.Add<&T::textSolidRChange>("textSolidRChange");
    m.Add<&T::textSolidHexChange>("textSolidHexChange");
    m.Add<&T::gradQuadChange>("gradQuadChange");
    m.Add<&T::textGradRChange>("textGradRChange");
    m.Add<&T::textGradHexChange>("textGradHexChange");
    m.Add<&T::gradEditorChange>("gradEditorChange");
    m.Add<&T::gradKindChange>("gradKindChange");
    m.Add<&T::gradAngleChange>("gradAngleChange");
    m.Add<&T::btnSelectBitmapClick>("btnSelectBitmapClick");
    m.Add<&T::tileModeListChange>("tileModeListChange");
    m.Add<&T::resListChange>("resListChange");
    m.Add<&T::btnMakeResClick>("btnMakeResClick");
    m.Add<&T::btnOKClick>("btnOKClick");
    m.Add<&T::btnCancelClick>("btnCancelClick");
}

// Throws EComponentError, through StoredComponent, when the stored form has no component of that
// name and class.
template <class T>
T* TsxBrushDesign::Stored(T*& Field, const char* Name) {
    return StoredComponent(*this, Field, Name);
}

// Each field is looked up once the stored form has loaded, in the order listed; the first missing
// one throws and leaves the later fields nullptr. ShowAngleLabel runs last because it needs the
// angle button and its label already found.
void TsxBrushDesign::Loaded() {
    TForm::Loaded();
    Stored(sxBrushDesigner, "sxBrushDesigner");
    Stored(dsgnRoot, "dsgnRoot");
    Stored(HudWindow1, "HudWindow1");
    Stored(brushList, "brushList");
    Stored(brushTabControl, "brushTabControl");
    Stored(tabNone, "tabNone");
    Stored(tabSolid, "tabSolid");
    Stored(tabGradient, "tabGradient");
    Stored(tabBitmap, "tabBitmap");
    Stored(tabRes, "tabRes");
    Stored(solidQuad, "solidQuad");
    Stored(solidPicker, "solidPicker");
    Stored(textSolidR, "textSolidR");
    Stored(textSolidG, "textSolidG");
    Stored(textSolidB, "textSolidB");
    Stored(textSolidA, "textSolidA");
    Stored(textSolidHex, "textSolidHex");
    Stored(solidColorRect, "solidColorRect");
    Stored(gradQuad, "gradQuad");
    Stored(gradPicker, "gradPicker");
    Stored(textGradR, "textGradR");
    Stored(textGradG, "textGradG");
    Stored(textGradB, "textGradB");
    Stored(textGradA, "textGradA");
    Stored(textGradHex, "textGradHex");
    Stored(gradColorRect, "gradColorRect");
    Stored(gradEditor, "gradEditor");
    Stored(gradKind, "gradKind");
    Stored(gradAngle, "gradAngle");
    Stored(gradAngleLabel, "gradAngleLabel");
    Stored(btnSelectBitmap, "btnSelectBitmap");
    Stored(tileModeList, "tileModeList");
    Stored(bitmapImage, "bitmapImage");
    Stored(resList, "resList");
    Stored(Layout6, "Layout6");
    Stored(makeResLayout, "makeResLayout");
    Stored(btnMakeRes, "btnMakeRes");
    Stored(btnOK, "btnOK");
    Stored(btnCancel, "btnCancel");
    ShowAngleLabel();
}

void TsxBrushDesign::FormCreate(TObject* Sender) {}

void TsxBrushDesign::FormClose(TObject* Sender, TCloseAction& Action) {
    // A modal window is freed by whoever ran it, once.
    Action = IsModal() ? caHide : caFree;
    // Cleared at close as well as in the destructor, so the shared pointer stops naming a window
    // that is closing.
    if (BrushDesign == this) BrushDesign = nullptr;
}

// Each style maps to one tab; brushTabControlChange walks this mapping backwards to learn which
// style a selected tab stands for.
TsxTabItem* TsxBrushDesign::TabOf(TsxBrushStyle Style) const {
    switch (Style) {
        case sxBrushNone: return tabNone;
        case sxBrushSolid: return tabSolid;
        case sxBrushGradient: return tabGradient;
        case sxBrushBitmap: return tabBitmap;
        case sxBrushResource: return tabRes;
        case sxBrushVisual: break;
    }
    return nullptr;
}

// The tab control is realigned before TabIndex is read. A null tab, a hidden tab or a negative
// index leaves the selection as it is.
void TsxBrushDesign::SelectTab(TsxTabItem* Tab) {
    if (!Tab || !Tab->Visible()) return;
    brushTabControl->Realign();
    if (Tab->TabIndex() >= 0) brushTabControl->SetItemIndex(Tab->TabIndex());
}

void TsxBrushDesign::SetBrush(TsxBrush* Brush) {
    FBrush.Reset(Brush);
    if (!Brush) return;
    // Selecting a tab or setting the angle fires handlers that can free this window or replace
    // FBrush. The weak reference and the FBrush checks stop further work on a freed window or on a
    // brush that is no longer current.
    TWeakRef<TsxBrushDesign> alive(this);
    switch (Brush->Style()) {
        case sxBrushNone: SelectTab(tabNone); break;
        case sxBrushSolid:
        case sxBrushGradient:
            // Solid and gradient brushes share this setup. The solid picker and boxes show the
            // brush's solid colour, and the gradient editor takes a copy of the brush's gradient,
            // whichever of the two styles the brush has.
            ShowInPicker(*solidPicker, Brush->GetSolidColor());
            ShowSolidValues(Brush->GetSolidColor());
            gradEditor->Gradient()->Assign(Brush->Gradient());
            if (Brush->Style() == sxBrushSolid) {
                SelectTab(tabSolid);
                break;
            }
            // The popup's index is the gradient style's ordinal, so the popup's items must follow
            // the enum's order.
            gradKind->SetItemIndex(static_cast<int>(Brush->Gradient()->Style()));
            ReadAngleBack();
            if (!alive || !FBrush) return;
            // The angle button applies only to linear gradients, so it is hidden for every other
            // kind.
            gradAngle->SetVisible(Brush->Gradient()->Style() == sxLinearGradient);
            UpdateGradPicker();
            ShowGradient();
            SelectTab(tabGradient);
            break;
        case sxBrushBitmap:
            SelectTab(tabBitmap);
            bitmapImage->Bitmap()->Assign(Brush->Bitmap()->Bitmap());
            tileModeList->SetItemIndex(static_cast<int>(Brush->Bitmap()->WrapMode()));
            break;
        case sxBrushResource:
            SelectTab(tabRes);
            FillResourceList();
            break;
        case sxBrushVisual: break;
    }
    // The brush list entry is marked only while this brush is still current, since the handlers
    // fired above may have changed it.
    if (!alive || FBrush.Get() != Brush) return;
    for (int i = 0; i < brushList->GetCount(); ++i)
        if (TsxListBoxItem* item = brushList->ItemByIndex(i); item && item->TagObject() == Brush)
            item->SetIsSelected(true);
}

// The angle runs from the start point to the stop point and is negated to match the button.
// Example: dx 1, dy 1 gives atan 45°, which is shown as -45. Example: dx -1, dy 1 gives atan -45°,
// which is shown as 45 - 180 = -135. A vertical direction (dx 0) leaves the button unchanged.
void TsxBrushDesign::ReadAngleBack() {
    const TsxGradient& gradient = *FBrush->Gradient();
    const float dx = gradient.StopPosition()->X() - gradient.StartPosition()->X();
    const float dy = gradient.StopPosition()->Y() - gradient.StartPosition()->Y();
    if (dx == 0) return;
    const double degrees = std::atan(dy / dx) * 180 / std::numbers::pi;
    gradAngle->SetValue(static_cast<float>(dx > 0 ? -degrees : -degrees - 180));
}

void TsxBrushDesign::SetComponent(TComponent* Component) {
    FComponent.Reset(Component);
    // FScene comes from the component itself when it is a scene, or from its scene when it is a
    // scene object. For any other component, FScene keeps its previous value.
    if (auto* scene = dynamic_cast<TsxCustomScene*>(Component))
        FScene = TsxSceneRef(scene);
    else if (auto* object = dynamic_cast<TsxObject*>(Component))
        FScene = TsxSceneRef(object->Scene());
    // Clearing the current brush first lets the loop below make the first listed brush current.
    SetBrush(nullptr);
    brushList->Clear();
    brushList->SetHeight(EmptyBrushListHeight);
    if (!Component) return;
    for (const auto& info : Component->ClassType()->Properties()) {
        // Only class properties with a getter whose class is named exactly TsxBrush are listed, so
        // a property typed as a subclass of TsxBrush is skipped.
        if (info->Kind != tkClass || !info->PropClass || std::string(info->PropClass->Name) != "TsxBrush" ||
            !info->GetObj)
            continue;
        auto* brush = dynamic_cast<TsxBrush*>(info->GetObj(Component));
        if (!brush) continue;
        TsxListBoxItem* item = AddListEntry(*brushList, this, brush, info->Name);
        item->SetHeight(BrushListItemHeight);
        brushList->SetHeight(brushList->Height() + item->Height());
        if (!FBrush) SetBrush(brush);
    }
    brushList->SetItemIndex(0);
}

// The count lives in the window's Tag and only grows, so each call proposes a new name even after
// the last one was refused: Brush1, then Brush2.
std::string TsxBrushDesign::UniqueName(const std::string& BaseName) {
    // No IDE hosts these windows here: the window's own count names them.
    SetTag(Tag() + 1);
    return BaseName + IntToStr(Tag());
}

void TsxBrushDesign::FillResourceList() {
    IsxScene* scene = Scene();
    TsxObject* root = scene ? scene->GetRoot() : nullptr;
    // Without a scene root or a current brush, the list keeps its old entries.
    if (!root || !FBrush) return;
    resList->Clear();
    std::vector<TsxObject*> objects;
    root->AddObjectsToList(objects);
    // Only the objects that are TsxBrushObject get an entry, captioned with their resource name.
    for (TsxObject* object : objects) {
        auto* brushObject = dynamic_cast<TsxBrushObject*>(object);
        if (!brushObject) continue;
        TsxListBoxItem* item = AddListEntry(*resList, this, brushObject, brushObject->ResourceName());
        auto* swatch = new TsxRectangle(this);
        swatch->SetAlign(vaLeft);
        swatch->SetWidth(SwatchWidth);
        swatch->SetHitTest(false);
        swatch->Padding()->SetRect({SwatchPadding, SwatchPadding, SwatchPadding, SwatchPadding});
        // The swatch paints with a resource brush pointing at the listed object, so it shows that
        // resource's brush.
        swatch->Fill()->SetStyle(sxBrushResource);
        swatch->Fill()->Resource()->SetResource(brushObject);
        swatch->Stroke()->SetColor("#80FFFFFF");
        item->AddObject(swatch);
        // The entry whose object is the current brush's resource is marked selected.
        if (FBrush && FBrush->Resource()->Resource() == brushObject) item->SetIsSelected(true);
    }
}

void TsxBrushDesign::brushListChange(TObject* Sender) {
    // Sender is the list item, not the list. Its tag object is the brush that AddListEntry stored.
    // Nothing happens without a scene and a component, or when the brush is already current, so
    // the selection that SetBrush makes does not reload the brush.
    auto* item = dynamic_cast<TsxListBoxItem*>(Sender);
    if (!item || !Scene() || !Component()) return;
    auto* brush = dynamic_cast<TsxBrush*>(item->TagObject());
    if (brush && brush != Brush()) SetBrush(brush);
}

void TsxBrushDesign::brushTabControlChange(TObject* Sender) {
    TsxBrush* brush = Brush();
    if (!brush) return;
    const TsxTabItem* tab = brushTabControl->SelectedTab();
    // The selected tab's style becomes the brush's style. sxBrushVisual has no tab, so this
    // handler never sets it. On the None and Resource tabs, the Make a Resource button is hidden
    // and the resource list is refilled.
    for (TsxBrushStyle style : {sxBrushNone, sxBrushSolid, sxBrushGradient, sxBrushBitmap, sxBrushResource})
        if (tab && tab == TabOf(style)) brush->SetStyle(style);
    if (tab == tabGradient) ShowGradient();
    const bool resourceSide = tab == tabRes || tab == tabNone;
    btnMakeRes->SetVisible(!resourceSide);
    if (resourceSide) FillResourceList();
}

void TsxBrushDesign::resListChange(TObject* Sender) {
    IsxScene* scene = Scene();
    TsxBrush* brush = Brush();
    TsxListBoxItem* item = resList->GetSelected();
    if (!brush || !scene || !scene->GetRoot() || !item) return;
    auto* brushObject = dynamic_cast<TsxBrushObject*>(item->TagObject());
    if (!brushObject) return;
    // The brush first copies the resource's brush, then points at the resource and takes the
    // Resource style. This order leaves the style sxBrushResource whatever Assign copied.
    brush->Assign(brushObject->Brush());
    brush->Resource()->SetResource(brushObject);
    brush->SetStyle(sxBrushResource);
}

void TsxBrushDesign::btnMakeResClick(TObject* Sender) {
    IsxScene* scene = Scene();
    TsxObject* root = scene ? scene->GetRoot() : nullptr;
    if (!Brush() || !root) return;
    // The name is proposed before the query, so the count grows even when the user cancels.
    std::string name = UniqueName("Brush");
    TWeakRef<TsxBrushDesign> alive(this);
    if (!InputQuery("New TsxBrushObject", "Enter resource name:", name)) return;
    // The query ran an event loop: the scene or the brush may be gone.
    scene = alive ? Scene() : nullptr;
    root = scene ? scene->GetRoot() : nullptr;
    TComponent* owner = scene ? scene->GetOwner() : nullptr;
    if (!Brush() || !root) return;
    // The name must be a valid identifier and unused among the scene owner's components. With no
    // owner, only the identifier check applies.
    if (!IsValidIdent(name) || (owner && owner->FindComponent(name))) {
        MessageDlg("\"" + name + "\" cannot name the new brush resource: it is no valid component name or " +
                       "another component already has it.",
                   mtError, {mbOK});
        return;
    }
    // The object is owned by the scene's owner, or by nothing when there is none. If naming it
    // throws, it is freed here and the exception goes on.
    auto* brushObject = new TsxBrushObject(owner);
    try {
        brushObject->SetResourceName(name);
        brushObject->SetName(name);
        brushObject->SetResourceName(name);
    } catch (...) {
        brushObject->Free();
        throw;
    }
    // The object is added under the scene root so that FillResourceList finds it, and then it
    // takes a copy of the current brush.
    root->AddObject(brushObject);
    brushObject->Brush()->Assign(Brush());
    FillResourceList();
}

void TsxBrushDesign::btnOKClick(TObject* Sender) { SetModalResult(mrOk); }

void TsxBrushDesign::btnCancelClick(TObject* Sender) { SetModalResult(mrCancel); }
