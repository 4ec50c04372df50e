/*
 * The style designer window at work. Loaded binds the stored components by name, and EditResources
 * loads a TsxResources component's style text into the design scene, where TakeRoot installs the
 * parsed root. RebuildTree then lists every stored object below that root as a tree item, and each
 * object and its item point at each other through their tag objects, which ItemOf and
 * StyleObjectOf follow. Deleting, dragging and choosing in the tree move the inspector, the design
 * scene's selection and the tree's selection together. The tool bar loads and saves style files,
 * loads the built-in default style, writes the tree back into the resources' text, empties the
 * tree and picks a background brush.
 */
#include "designers/sx_dsgn_styles.h"

#include <vector>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_expander.h"
#include "controls/sx_controls_glyph_buttons.h"
#include "controls/sx_treeview.h"
#include "designers/stored_component.h"
#include "designers/sx_dsgn.h"
#include "designers/sx_inspector.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/resources.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/utf.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_brush_bitmap.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_create.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_visual.h"

// The destructor resets this to nullptr when it names the window being freed.
TsxStyleDesigner* StyleDesignerForm = nullptr;

namespace {
// A "description|pattern" filter; FormCreate gives it to both file dialogs.
constexpr const char* StyleFileFilter = "Saxel style|*.sxstyle";
// The name of the resource that btnLoadDefaultClick reads as a binary stream.
constexpr const char* DefaultStyleResource = "defaultsxstyle";
// The key code that ObjectsTreeKeyDown treats as delete; btnDeleteClick passes the same code, so
// the button and the key take one path.
constexpr std::uint16_t StyleDeleteKey = 46;
// Far beyond the design scene: the whole of it.
constexpr TsxRect WholeStyleDesignScene{0, 0, 1000, 1000};

// An unnamed object shows its class alone; an object named "button" of class TsxRectangle shows
// "button: TsxRectangle".
std::u16string StyleItemText(const TsxObject& Obj) {
    const std::string text = Obj.ResourceName().empty() ? Obj.ClassName() : Obj.ResourceName() + ": " + Obj.ClassName();
    return UTF8ToUTF16(text);
}

// True when Obj is Ancestor itself or lies below it; false when either is nullptr.
bool IsWithinStyleObject(const TsxObject* Obj, const TsxObject* Ancestor) {
    return Obj && Ancestor && Ancestor->IsSelfOrAncestorOf(Obj);
}

// A move into its own subtree would cut the object off; a visual object has
// no place inside one that is not (a brush object).
bool CanMoveInto(TsxObject* Moved, TsxObject* Into) {
    if (!Moved || !Into || IsWithinStyleObject(Into, Moved)) return false;
    return !Moved->IsVisual() || Into->IsVisual();
}
}  // namespace

TsxStyleDesigner::TsxStyleDesigner(TComponent* AOwner) : TForm(AOwner) {}

TsxStyleDesigner::~TsxStyleDesigner() {
    if (StyleDesignerForm == this) StyleDesignerForm = nullptr;
}

// The names are those under which the stored form binds its events, so each must match the form
// text.
void TsxStyleDesigner::DeclareMethods(TMethodList& m) {
    using T = TsxStyleDesigner;
    m.Add<&T::FormCreate>("FormCreate");
    m.Add<&T::ObjectsTreeChange>("ObjectsTreeChange");
    m.Add<&T::ObjectsTreeKeyDown>("ObjectsTreeKeyDown");
    m.Add<&T::ObjectsTreeMouseDown>("ObjectsTreeMouseDown");
    m.Add<&T::ObjectsTreeMouseUp>("ObjectsTreeMouseUp");
    m.Add<&T::ObjectsTreeDragOver>("ObjectsTreeDragOver");
    m.Add<&T::ObjectsTreeDragDrop>("ObjectsTreeDragDrop");
    m.Add<&T::btnDeleteClick>("btnDeleteClick");
    m.Add<&T::Button1Click>("Button1Click");
    m.Add<&T::Button2Click>("Button2Click");
    m.Add<&T::Button3Click>("Button3Click");
    m.Add<&T::btnLoadDefaultClick>("btnLoadDefaultClick");
    m.Add<&T::btnClearClick>("btnClearClick");
    m.Add<&T::btnBackClick>("btnBackClick");
}

// TForm::Loaded runs first. StoredComponent throws for any missing name, so a broken form fails
// while it is read. DesignRoot is needed only here, to draw the texture into its fill bitmap.
void TsxStyleDesigner::Loaded() {
    TForm::Loaded();
    TComponent& form = *this;
    StoredComponent(form, sxScene1, "sxScene1");
    StoredComponent(form, Root1, "Root1");
    StoredComponent(form, Expander1, "Expander1");
    StoredComponent(form, ObjectsTree, "ObjectsTree");
    StoredComponent(form, btnDelete, "btnDelete");
    StoredComponent(form, sxScene2, "sxScene2");
    StoredComponent(form, Root2, "Root2");
    StoredComponent(form, Expander2, "Expander2");
    StoredComponent(form, Inspector, "Inspector");
    StoredComponent(form, DesignScene, "DesignScene");
    StoredComponent(form, sxScene3, "sxScene3");
    StoredComponent(form, Root4, "Root4");
    StoredComponent(form, Button1, "Button1");
    StoredComponent(form, btnLoadDefault, "btnLoadDefault");
    StoredComponent(form, Button2, "Button2");
    StoredComponent(form, Button3, "Button3");
    StoredComponent(form, Button4, "Button4");
    StoredComponent(form, btnCancel, "btnCancel");
    StoredComponent(form, btnClear, "btnClear");
    StoredComponent(form, btnBack, "btnBack");
    StoredComponent(form, rectBack, "rectBack");
    StoredComponent(form, OpenDialog1, "OpenDialog1");
    StoredComponent(form, SaveDialog1, "SaveDialog1");
    StoredComponent(form, sxBrushDialog1, "sxBrushDialog1");
    TsxRectangle* designRoot = nullptr;
    StoredComponent(form, designRoot, "DesignRoot");
    DrawStyleDesignerTile(*designRoot->Fill()->Bitmap()->Bitmap());
}

void TsxStyleDesigner::FormCreate(TObject* Sender) {
    OpenDialog1->SetFilter(StyleFileFilter);
    SaveDialog1->SetFilter(StyleFileFilter);
}

// FResources is a weak reference, so Resources() turns nullptr if the component is freed while the
// window is open. The old children are deleted before loading, so an empty or unreadable text
// leaves an empty root.
void TsxStyleDesigner::EditResources(TsxResources* Resources, const std::string& StyleName) {
    DesignScene->SetDesignTime(true);
    FResources.Reset(Resources);
    if (TsxObject* root = DesignScene->GetRoot()) root->DeleteChildren();
    // FRootsTaken grows only in TakeRoot, so an unchanged count after loading means no tree was
    // built yet (no Resources, empty text or a failed read).
    const int rootsTaken = FRootsTaken;
    if (Resources) {
        Resources->UpdateResource();
        std::string error;
        if (!LoadStyleText(*Resources->Resource(), error)) ReportError(error);
    }
    // A style read from the text has its tree already.
    if (FRootsTaken == rootsTaken) RebuildTree();
    ObjectsTree->CollapseAll();
    // The choice goes through ActiveDesigner, the hook, which picks the tree item; without an
    // active designer nothing is chosen.
    if (TsxObject* root = DesignScene->GetRoot())
        if (TsxObject* style = root->FindResource(StyleName); style && ActiveDesigner)
            ActiveDesigner->SelectObject(nullptr, style, {});
}

// Style text -----------------------------------------------------------------------

bool TsxStyleDesigner::LoadStyleText(TStrings& Lines, std::string& Error) {
    // Lines are copied into a memory stream; an empty stream is a success that only clears the
    // selections.
    TMemoryStream text;
    Lines.SaveToStream(text);
    if (text.Size() == 0) {
        ClearSelections();
        return true;
    }
    // SaveToStream leaves the position at the end; the reader must start at 0.
    text.SetPosition(0);
    // The tree shown stays until a new one was read.
    TsxObject* root = sxCreateObjectFromStream(nullptr, text);
    // On failure the selections are kept and so is the old root.
    if (!root) {
        Error = "The text is no Saxel style: its root is not a scene object, or it cannot be read.";
        return false;
    }
    // Cleared before TakeRoot frees the old root, so neither the inspector nor the design scene
    // keeps a freed object.
    ClearSelections();
    TakeRoot(root);
    return true;
}

void TsxStyleDesigner::WriteStyleText(TStrings& Lines) {
    // Cleared first, so a scene without a root yields empty Lines.
    Lines.Clear();
    TsxObject* root = DesignScene->GetRoot();
    if (!root) return;
    // Unlocked before saving, so the text stores the top-level visual objects unlocked.
    for (TsxObject* child : root->ChildObjects())
        if (TsxVisualObject* visual = child->AsVisual()) visual->SetLocked(false);
    TMemoryStream text;
    root->SaveToTextStream(text);
    text.SetPosition(0);
    Lines.LoadFromStream(text);
}

void TsxStyleDesigner::TakeRoot(TsxObject* Root) {
    // TOwned holds Root until AddObject takes it, so Root is freed, not leaked, if freeing the old
    // root throws.
    TOwned<TsxObject> root(Root);
    if (TsxObject* old = DesignScene->GetRoot()) old->Free();
    DesignScene->AddObject(root.release());
    for (TsxObject* child : Root->ChildObjects())
        if (TsxVisualObject* visual = child->AsVisual()) visual->SetLocked(false);
    // EditResources compares this count to learn that the tree is already built.
    ++FRootsTaken;
    if (TsxObject* first = Root->GetChild(0); first && ActiveDesigner) ActiveDesigner->SelectObject(nullptr, first, {});
    RebuildTree();
    DesignScene->RealignRoot();
    // Only a TsxBackground root has a fill; the button and its preview rectangle follow it.
    auto* background = dynamic_cast<TsxBackground*>(Root);
    btnBack->SetVisible(background != nullptr);
    if (background) rectBack->SetFill(background->Fill());
}

void TsxStyleDesigner::ClearSelections() {
    InspectObject(nullptr);
    DesignScene->SetSelected(nullptr);
    ObjectsTree->SetSelected(nullptr);
}

// The tree -------------------------------------------------------------------------

TsxTreeViewItem* TsxStyleDesigner::ItemOf(const TsxObject* Obj) {
    // AddItem sets the tag objects; dynamic_cast yields nullptr when the tag holds anything else.
    return Obj ? dynamic_cast<TsxTreeViewItem*>(Obj->TagObject()) : nullptr;
}

TsxObject* TsxStyleDesigner::StyleObjectOf(const TsxTreeViewItem* Item) {
    return Item ? dynamic_cast<TsxObject*>(Item->TagObject()) : nullptr;
}

// Without a root the old items stay. The whole design scene is marked for repaint because AddItem
// hides and moves the top-level objects.
void TsxStyleDesigner::RebuildTree() {
    TsxObject* root = DesignScene->GetRoot();
    if (!root) return;
    ObjectsTree->Clear();
    AddItemsInOneUpdate([&] { AddItems(*root, nullptr); });
    DesignScene->AddUpdateRect(WholeStyleDesignScene);
}

void TsxStyleDesigner::AddItemsOfNewObjects() {
    TsxObject* root = DesignScene->GetRoot();
    if (!root) return;
    // Unlike RebuildTree, the existing items (and their collapse state) are kept.
    AddItemsInOneUpdate([&] { AddMissingItems(*root, nullptr); });
}

// EndUpdate runs on both the normal and the exception path, so a throwing Add never leaves the
// tree stuck in an update.
template <class TAdd>
void TsxStyleDesigner::AddItemsInOneUpdate(TAdd&& Add) {
    ObjectsTree->BeginUpdate();
    try {
        Add();
    } catch (...) {
        ObjectsTree->EndUpdate();
        throw;
    }
    ObjectsTree->EndUpdate();
}

void TsxStyleDesigner::AddItems(TsxObject& Parent, TsxTreeViewItem* ParentItem) {
    for (TsxObject* child : Parent.ChildObjects())
        // The clones controls make of their styles are no part of the tree.
        if (child->Stored()) AddItem(*child, ParentItem);
}

// A child that already has an item is searched for new descendants under that item; a child
// without one gets AddItem, which adds its whole subtree.
void TsxStyleDesigner::AddMissingItems(TsxObject& Parent, TsxTreeViewItem* ParentItem) {
    for (TsxObject* child : Parent.ChildObjects()) {
        if (!child->Stored()) continue;
        if (TsxTreeViewItem* item = ItemOf(child))
            AddMissingItems(*child, item);
        else
            AddItem(*child, ParentItem);
    }
}

void TsxStyleDesigner::AddItem(TsxObject& Obj, TsxTreeViewItem* ParentItem) {
    // Owned by the tree through its parent: thousands of items inserted and
    // freed tell the form's components nothing.
    auto* item = new TsxTreeViewItem(nullptr);
    item->SetText(StyleItemText(Obj));
    if (ParentItem)
        ParentItem->AddObject(item);
    else
        ObjectsTree->AddObject(item);
    item->SetTagObject(&Obj);
    Obj.SetTagObject(item);
    // Only top-level visual objects are hidden and centred. In an 801 x 600 scene an object of 200
    // x 100 gets (300, 250): 300.5 is truncated.
    if (TsxVisualObject* visual = Obj.AsVisual(); visual && !ParentItem) {
        visual->SetDesignHide(true);
        visual->Position()->SetPoint({static_cast<float>(Trunc32((DesignScene->Width() - visual->Width()) / 2)),
                                      static_cast<float>(Trunc32((DesignScene->Height() - visual->Height()) / 2))});
    }
    AddItems(Obj, item);
}

void TsxStyleDesigner::DropOrphanItems() {
    // Items are collected first and freed afterwards. Freeing an item also frees its child items,
    // so a later orphan may already be gone; its weak reference is then empty and it is skipped.
    std::vector<TWeakRef<TsxTreeViewItem>> orphans;
    ObjectsTree->BeginUpdate();
    std::vector<TsxObject*> items;
    if (TsxObject* content = ObjectsTree->Content()) content->AddObjectsToList(items);
    for (TsxObject* obj : items)
        if (auto* item = dynamic_cast<TsxTreeViewItem*>(obj); item && !StyleObjectOf(item)) orphans.emplace_back(item);
    for (TWeakRef<TsxTreeViewItem>& orphan : orphans)
        if (orphan) orphan->Free();
    ObjectsTree->EndUpdate();
}

// Walks up the parents to the object whose parent is the root. For root > Button > Text,
// TopLevelOf(Text) is Button; the root itself and objects outside it give nullptr.
TsxObject* TsxStyleDesigner::TopLevelOf(TsxObject* Obj) const {
    TsxObject* root = DesignScene->GetRoot();
    for (TsxObject* obj = Obj; obj && obj != root; obj = obj->Parent())
        if (obj->Parent() == root) return obj;
    return nullptr;
}

void TsxStyleDesigner::SelectStyleObject(TsxObject* Obj) {
    // The root is not a style object: it has no item and is not inspected.
    if (Obj == DesignScene->GetRoot()) return;
    InspectObject(Obj);
    if (TsxTreeViewItem* item = ItemOf(Obj)) ObjectsTree->SetSelected(item);
}

void TsxStyleDesigner::InspectObject(TsxObject* Obj) { Inspector->SetSelectedObject(Obj); }

TsxObject* TsxStyleDesigner::InspectedObject() const { return dynamic_cast<TsxObject*>(Inspector->SelectedObject()); }

void TsxStyleDesigner::ObjectsTreeChange(TObject* Sender) {
    // Any real change of the tree selection ends the mark set by MarkInspectedInTree.
    FMarked.Reset();
    TsxObject* chosen = StyleObjectOf(ObjectsTree->Selected());
    if (!chosen) return;
    TsxObject* before = TopLevelOf(InspectedObject());
    TsxObject* top = TopLevelOf(chosen);
    // Only one top-level object is shown at a time: the one shown before is hidden again, unless
    // it is the root. A non-visual top-level object has nothing to show, so its visual parent (the
    // root) is shown instead.
    if (TsxVisualObject* shown = top ? top->AsVisual() : nullptr) {
        if (TsxVisualObject* previous = before ? before->AsVisual() : nullptr;
            previous && previous != DesignScene->GetRoot())
            previous->SetDesignHide(true);
        shown->SetDesignHide(false);
    } else if (top) {
        if (TsxVisualObject* parent = top->Parent() ? top->Parent()->AsVisual() : nullptr) parent->SetDesignHide(false);
    }
    // Shown again, the rows read what showing it changed.
    if (InspectedObject() == chosen) InspectObject(nullptr);
    InspectObject(chosen);
    // Only visual objects can be selected in the design scene.
    if (TsxVisualObject* visual = chosen->AsVisual()) DesignScene->SetSelected(visual);
}

void TsxStyleDesigner::ObjectsTreeKeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
    if (Key != StyleDeleteKey) return;
    // Key is set to 0 so the tree does not handle the key again.
    Key = 0;
    // Weak references, because the handlers run by the selection changes below may free the item
    // or the object.
    TWeakRef<TsxTreeViewItem> item(ObjectsTree->Selected());
    TWeakRef<TsxObject> doomed(StyleObjectOf(item.Get()));
    if (!doomed) return;
    TsxObject* parent = doomed->Parent();
    // Nothing that goes with the object may stay chosen anywhere.
    if (IsWithinStyleObject(DesignScene->GetSelected(), doomed.Get()))
        DesignScene->SetSelected(parent ? parent->AsVisual() : nullptr);
    // The parent is inspected and its item selected before anything is freed.
    if (parent) {
        InspectObject(parent);
        if (TsxTreeViewItem* parentItem = ItemOf(parent)) ObjectsTree->SetSelected(parentItem);
    }
    if (IsWithinStyleObject(InspectedObject(), doomed.Get())) InspectObject(nullptr);
    // When the parent had no item, the doomed item would still be selected.
    if (ObjectsTree->Selected() == item.Get()) ObjectsTree->SetSelected(nullptr);
    if (item) item->Free();
    if (doomed) doomed->Free();
    ObjectsTree->Realign();
}

void TsxStyleDesigner::btnDeleteClick(TObject* Sender) {
    std::uint16_t key = StyleDeleteKey;
    char16_t keyChar = 0;
    ObjectsTreeKeyDown(key, keyChar, {});
}

// The marked item was selected without OnChange; a press on it runs ObjectsTreeChange so that it
// is chosen. The drag then starts with the selected item.
void TsxStyleDesigner::ObjectsTreeMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y) {
    if (Button != mbLeft || !ObjectsTree->Selected()) return;
    if (FMarked && ObjectsTree->ItemByPoint(X, Y) == FMarked.Get()) ObjectsTreeChange(ObjectsTree);
    sxScene1->BeginPlatformDrag(ObjectsTree->Selected());
    ObjectsTree->SetAutoCapture(false);
}

void TsxStyleDesigner::ObjectsTreeMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y) {
    if (Button == mbRight) DesignScene->PopupDesignMenu();
}

// Point is absolute and is turned into tree coordinates. A drop is refused with no item under the
// point, onto the dragged item itself, onto its current parent item (nothing would change) or
// where CanMoveInto refuses.
void TsxStyleDesigner::ObjectsTreeDragOver(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point,
                                           bool& Accept) {
    const TsxPoint local = ObjectsTree->AbsoluteToLocal(Point);
    TsxTreeViewItem* target = ObjectsTree->ItemByPoint(local.X, local.Y);
    TsxTreeViewItem* selected = ObjectsTree->Selected();
    Accept = target && selected && target != selected && target != selected->ParentItem() &&
             CanMoveInto(StyleObjectOf(selected), StyleObjectOf(target));
}

void TsxStyleDesigner::ObjectsTreeDragDrop(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point) {
    const TsxPoint local = ObjectsTree->AbsoluteToLocal(Point);
    TsxTreeViewItem* target = ObjectsTree->ItemByPoint(local.X, local.Y);
    TsxTreeViewItem* selected = ObjectsTree->Selected();
    // The parent-item check is not repeated here; dropping on the parent gives the object its own
    // parent again.
    if (!target || !selected || target == selected) return;
    TsxObject* moved = StyleObjectOf(selected);
    TsxObject* into = StyleObjectOf(target);
    if (!CanMoveInto(moved, into)) return;
    moved->SetParent(into);
    // The tree is rebuilt because the items mirror the object hierarchy.
    RebuildTree();
}

// Tool bar ---------------------------------------------------------------------------

void TsxStyleDesigner::Button1Click(TObject* Sender) {
    // Read errors and parse errors are reported separately, each with the file name, and the
    // window stays open; after a success the inspected object's item is marked.
    if (!OpenDialog1->Execute()) return;
    const std::string fileName = OpenDialog1->FileName();
    TStringList lines;
    try {
        lines.LoadFromFile(fileName);
    } catch (const std::exception& e) {
        ReportError("The file \"" + fileName + "\" cannot be read: " + e.what());
        return;
    }
    std::string error;
    if (!LoadStyleText(lines, error)) {
        ReportError("The file \"" + fileName + "\" was not loaded. " + error);
        return;
    }
    MarkInspectedInTree();
}

void TsxStyleDesigner::Button2Click(TObject* Sender) {
    if (!SaveDialog1->Execute()) return;
    TStringList lines;
    WriteStyleText(lines);
    TMemoryStream text;
    lines.SaveToStream(text);
    const std::string fileName = SaveDialog1->FileName();
    std::string error;
    // The message carries the file name and the error text that WriteFileAtomically returns.
    if (!WriteFileAtomically(fileName, text.Bytes(), error))
        ReportError("The style could not be saved to \"" + fileName + "\": " + error);
}

void TsxStyleDesigner::Button3Click(TObject* Sender) {
    // Does nothing once the resources component is freed.
    if (TsxResources* resources = Resources()) WriteStyleText(*resources->Resource());
}

void TsxStyleDesigner::btnLoadDefaultClick(TObject* Sender) {
    if (!DefaultStyle()) return;
    // The resource's presence is checked first, so that a missing one is reported to the user. The
    // default style is read as a binary stream, unlike the files and the resources' text.
    if (!FindResource(DefaultStyleResource)) {
        ReportError("The default style is missing from the program; nothing was loaded.");
        return;
    }
    TResourceStream stream(DefaultStyleResource);
    TsxObject* root = sxCreateObjectFromBinStream(nullptr, stream);
    if (!root) {
        ReportError("The default style cannot be read; nothing was loaded.");
        return;
    }
    ClearSelections();
    TakeRoot(root);
    MarkInspectedInTree();
}

void TsxStyleDesigner::MarkInspectedInTree() {
    TsxTreeViewItem* item = ItemOf(InspectedObject());
    // Nothing happens when the inspected object has no item, or when its item is already selected.
    if (!item || ObjectsTree->Selected() == item) return;
    // The items were made after the object was chosen: its item is selected
    // without choosing it again, so the design scene and what it stores stay
    // as the load left them; a press on the item chooses it.
    TWeakRef<TsxTreeView> tree(ObjectsTree);
    // OnChange is restored on both paths. The weak reference covers the tree being freed during
    // SetSelected.
    const TNotifyEvent onChange = ObjectsTree->OnChange;
    ObjectsTree->OnChange = nullptr;
    try {
        ObjectsTree->SetSelected(item);
    } catch (...) {
        if (tree) tree->OnChange = onChange;
        throw;
    }
    if (!tree) return;
    tree->OnChange = onChange;
    // Remembered so that ObjectsTreeMouseDown can choose the item on a press.
    FMarked.Reset(item);
}

void TsxStyleDesigner::btnClearClick(TObject* Sender) {
    // The selections are cleared before the children they may point at are freed.
    ClearSelections();
    if (TsxObject* root = DesignScene->GetRoot()) root->DeleteChildren();
    RebuildTree();
}

void TsxStyleDesigner::btnBackClick(TObject* Sender) {
    // The dialog starts from the current preview fill. On OK, both the preview rectangle and a
    // TsxBackground root take the new brush.
    sxBrushDialog1->SetBrush(rectBack->Fill());
    if (!sxBrushDialog1->Execute()) return;
    rectBack->SetFill(sxBrushDialog1->Brush());
    TsxObject* root = DesignScene->GetRoot();
    if (auto* background = dynamic_cast<TsxBackground*>(root)) background->SetFill(sxBrushDialog1->Brush());
    if (TsxVisualObject* visual = root ? root->AsVisual() : nullptr) visual->Repaint();
}

void TsxStyleDesigner::ReportError(const std::string& Message) const { MessageDlg(Message, mtError, {mbOK}); }
