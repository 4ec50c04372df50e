// The style designer: a modal window, read from its stored form
// (resources/sxstyledesigner.txt), that edits the style tree of a
// TsxResources. The tree's objects are listed on the left (sorted, each
// "name: class"), the chosen one is shown in the inspector on the right, and
// the top-level style object holding it is shown alone, centred, in the design
// scene between them, where the scene's design mode edits it. Style text files
// (".sxstyle") are loaded and saved, the default style can be loaded, Apply
// hands the tree to the resources component and OK does so when the window
// closes; Cancel keeps what Apply handed over.
//
// While the window is open its own designer hook, TsxStyleIDEDesigner, is
// ActiveDesigner: a selection in the design scene chooses the object's tree
// item, and objects inserted there stay unnamed and show up in the tree.
//
// The files: sx_dsgn_styles.cpp (the window, its tree and tool bar),
// sx_dsgn_styles_show.cpp (ShowStyleDesigner, the hook and the unit).
#pragma once

#include <string>

#include "platform/rtl/object.h"
#include "platform/ui/forms.h"
#include "scene/sx_scene_designer.h"
#include "scene/sx_scene_resources.h"
#include "scene/sx_scene_visual_types.h"

class TOpenDialog;
class TSaveDialog;
class TStrings;
class TsxBackground;
class TsxBitmap;
class TsxBrushDialog;
class TsxButton;
class TsxExpander;
class TsxInspector;
class TsxObject;
class TsxPathButton;
class TsxRectangle;
class TsxScene;
class TsxTreeView;
class TsxTreeViewItem;

class TsxStyleDesigner : public TForm {
    SX_CLASS(TsxStyleDesigner, TForm)
public:
    explicit TsxStyleDesigner(TComponent* AOwner);
    // Clears StyleDesignerForm when it is this window.
    ~TsxStyleDesigner() override;

    static void DeclareMethods(TMethodList& m);
    // Finds the stored components and tiles the design root with its texture.
    void Loaded() override;

    // Puts the design scene into design time and shows Resources' tree (its
    // text refreshed from the live tree first), all items collapsed; the
    // object found under StyleName is chosen.
    void EditResources(TsxResources* Resources, const std::string& StyleName);
    // The edited component; nullptr once it is freed.
    TsxResources* Resources() const { return FResources.Get(); }

    // Style text -------------------------------------------------------------

    // Lines, the text form of a style tree, become the design scene's root.
    // Empty text changes nothing; text that gives no scene object leaves
    // root, tree and inspector as they were and answers false with Error set.
    bool LoadStyleText(TStrings& Lines, std::string& Error);
    // The design scene's root in text form (its top-level visual objects
    // unlocked first); empty without a root.
    void WriteStyleText(TStrings& Lines);

    // The tree ----------------------------------------------------------------

    // One item per object below the design scene's root, cross-linked with
    // it; the top-level objects hidden and centred in the design scene.
    void RebuildTree();
    // Items for the objects that have none yet (just inserted), placed as
    // RebuildTree places them; the other items stay.
    void AddItemsOfNewObjects();
    // Chooses Obj as the hook does: inspector and tree item (nothing for the
    // design scene's root).
    void SelectStyleObject(TsxObject* Obj);
    // Items whose object has gone are dropped.
    void DropOrphanItems();
    // The tree item of Obj, and the object of Item; nullptr when none.
    static TsxTreeViewItem* ItemOf(const TsxObject* Obj);
    static TsxObject* StyleObjectOf(const TsxTreeViewItem* Item);
    // The object the inspector shows; nullptr when none.
    TsxObject* InspectedObject() const;

    // Handlers bound by the stored form --------------------------------------

    void FormCreate(TObject* Sender);
    void ObjectsTreeChange(TObject* Sender);
    void ObjectsTreeKeyDown(std::uint16_t& Key, char16_t& KeyChar, TShiftState Shift);
    void ObjectsTreeMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y);
    void ObjectsTreeMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y);
    void ObjectsTreeDragOver(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point, bool& Accept);
    void ObjectsTreeDragDrop(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point);
    void btnDeleteClick(TObject* Sender);
    // Load..., Save..., Apply.
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void btnLoadDefaultClick(TObject* Sender);
    void btnClearClick(TObject* Sender);
    void btnBackClick(TObject* Sender);

    // The stored components --------------------------------------------------

    TsxScene* sxScene1 = nullptr;
    TsxBackground* Root1 = nullptr;
    TsxExpander* Expander1 = nullptr;
    TsxTreeView* ObjectsTree = nullptr;
    TsxPathButton* btnDelete = nullptr;
    TsxScene* sxScene2 = nullptr;
    TsxBackground* Root2 = nullptr;
    TsxExpander* Expander2 = nullptr;
    TsxInspector* Inspector = nullptr;
    TsxScene* DesignScene = nullptr;
    TsxScene* sxScene3 = nullptr;
    TsxBackground* Root4 = nullptr;
    TsxButton* Button1 = nullptr;
    TsxButton* btnLoadDefault = nullptr;
    TsxButton* Button2 = nullptr;
    TsxButton* Button3 = nullptr;
    TsxButton* Button4 = nullptr;
    TsxButton* btnCancel = nullptr;
    TsxButton* btnClear = nullptr;
    TsxButton* btnBack = nullptr;
    TsxRectangle* rectBack = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TSaveDialog* SaveDialog1 = nullptr;
    TsxBrushDialog* sxBrushDialog1 = nullptr;

private:
    // Inspector, design selection and tree selection cleared.
    void ClearSelections();
    // Root becomes the design scene's root (the old one freed), its visual
    // children unlocked, its first child chosen, the tree rebuilt, the root
    // made to fill the scene and the background button shown for a
    // TsxBackground root.
    void TakeRoot(TsxObject* Root);
    void InspectObject(TsxObject* Obj);
    // After a load the tree selects the item of the object the inspector shows.
    void MarkInspectedInTree();
    // The child of the design scene's root that holds Obj; nullptr outside.
    TsxObject* TopLevelOf(TsxObject* Obj) const;
    // Items for the stored children of Parent and their subtrees, under
    // ParentItem (nullptr: the top level).
    void AddItems(TsxObject& Parent, TsxTreeViewItem* ParentItem);
    // The same for the children below Parent that have no item yet.
    void AddMissingItems(TsxObject& Parent, TsxTreeViewItem* ParentItem);
    void AddItem(TsxObject& Obj, TsxTreeViewItem* ParentItem);
    template <class TAdd>
    void AddItemsInOneUpdate(TAdd&& Add);
    // Tells the user; the window stays open.
    void ReportError(const std::string& Message) const;

    TWeakRef<TsxResources> FResources;
    // Roots read from style text so far.
    int FRootsTaken = 0;
    // The item a load selected without choosing it.
    TWeakRef<TsxTreeViewItem> FMarked;
};

// The window while ShowStyleDesigner runs; nullptr otherwise.
extern TsxStyleDesigner* StyleDesignerForm;

// The hook in force while the style designer is open: a selection chooses the
// object's tree item, unique names are empty (so inserted objects stay
// unnamed, and the tree gains their items) and nothing is reported selected
// to the paint pass.
class TsxStyleIDEDesigner : public TsxDesigner {
    SX_CLASS(TsxStyleIDEDesigner, TsxDesigner)
public:
    explicit TsxStyleIDEDesigner(TComponent* AOwner) : TsxDesigner(AOwner) {}

    void SelectObject(TComponent* AOwner, TsxObject* AObject, const std::vector<TsxObject*>& MultiSelection) override;
    // Drops the items of objects the design scene freed.
    void Modified(TComponent* AOwner) override;
    std::string UniqueName(TComponent* AOwner, const std::string& BaseName) override;
    bool IsSelected(TComponent* AOwner, TsxObject* AObject) override { return false; }
};

// One opening of the style designer, without its modal run: the hook becomes
// ActiveDesigner and a new window StyleDesignerForm, showing Resources at
// StyleName. Going out of scope frees both and puts the earlier
// ActiveDesigner and StyleDesignerForm back, also after an exception.
class TStyleDesignerSession {
public:
    TStyleDesignerSession(TsxResources* Resources, const std::string& StyleName);
    ~TStyleDesignerSession();
    TStyleDesignerSession(const TStyleDesignerSession&) = delete;
    TStyleDesignerSession& operator=(const TStyleDesignerSession&) = delete;

    // nullptr once the window was freed by other code.
    TsxStyleDesigner* Form() const { return FForm.Get(); }

private:
    // Frees window and hook and puts the earlier ones back; once.
    void Close();

    TsxDesigner* FPreviousDesigner;
    TsxStyleIDEDesigner* FHook = nullptr;
    TWeakRef<TsxStyleDesigner> FForm;
};

// Edits Resources' style tree in the modal style designer, opened at the
// object named StyleName. True when it closed with OK, which writes the tree
// into Resources' text; false without Resources or while one is open.
bool ShowStyleDesigner(TsxResources* Resources, const std::string& StyleName);

// The texture of the design scene's root: a dark grain, opaque, so that it is
// stored as a JPEG picture; resized to 320 x 192.
void DrawStyleDesignerTile(TsxBitmap& Tile);

// Registers the unit "sx_dsgn_styles"; its initialisation installs the style
// editor of the running program's designer hook.
void RegisterStyleDesignerUnit();
