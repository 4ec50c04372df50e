// The style designer: its stored form, the tree it lists (texts, sorting,
// hiding and centring, choosing), Delete, drops, style files, Load Default,
// Clear All, Background, Apply, OK and Cancel, opening it from a running
// program's designer hook, and what it does with bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_expander.h"
#include "controls/sx_controls_glyph_buttons.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_treeview.h"
#include "designers/sx_dsgn.h"
#include "designers/sx_dsgn_styles.h"
#include "designers/sx_inspector.h"
#include "designers/sx_scenedesign_styles.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/utf.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/message_box.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_brush_bitmap.h"
#include "scene/sx_classes_position.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_designer_ide.h"
#include "scene/sx_scene_resources.h"
#include "tests/support/default_style_names.h"
#include "tests/support/temp_dir.h"

namespace {

// A style tree: "buttonstyle" (a button holding a rectangle that holds an
// ellipse), "panelstyle" (a panel holding a text) and an unnamed rectangle.
// The parts' names are not those of the default style, whose parts the
// controls' own style clones hold.
constexpr const char* SampleStyle = R"(object TsxBackground
  Width = 300.0
  Height = 200.0
  Fill.Style = sxBrushSolid
  Fill.Color = '#FF202020'
  object TsxPanel
    ResourceName = 'panelstyle'
    Width = 120.0
    Height = 81.0
    object TsxText
      ResourceName = 'paneltitle'
      Width = 50.0
      Height = 20.0
    end
  end
  object TsxButton
    ResourceName = 'buttonstyle'
    Width = 75.0
    Height = 25.0
    object TsxRectangle
      ResourceName = 'buttonface'
      Width = 75.0
      Height = 25.0
      object TsxEllipse
        Width = 10.0
        Height = 10.0
      end
    end
  end
  object TsxRectangle
    Width = 31.0
    Height = 17.0
  end
end
)";

// Walks the children depth-first and counts only tree items, so other objects the tree keeps among
// its children add nothing. For the sample style this gives 6: the three top-level items,
// "buttonface" with its ellipse, and "paneltitle".
int CountItems(const TsxObject& Parent) {
    int count = 0;
    for (TsxObject* child : Parent.ChildObjects())
        if (auto* item = dynamic_cast<TsxTreeViewItem*>(child)) count += 1 + CountItems(*item);
    return count;
}

// Reads the whole file in binary mode, with no newline translation. A file that cannot be opened
// yields an empty string, so a caller's check for empty text also catches a missing file.
std::string ReadFile(const std::string& Name) {
    std::ifstream in(Name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is closed at the end of the statement, so the bytes are on disk before the
// designer reads the file.
void WriteFile(const std::string& Name, const std::string& Text) { std::ofstream(Name, std::ios::binary) << Text; }

// Each test gets fresh resources and stubbed message boxes and file dialogs. Messages records the
// text of every box shown, and SeenFilters records the filter of every file dialog. Chosen is the
// path the next dialog returns; when it is empty, the dialog counts as cancelled.
class StyleDesignerTest : public ::testing::Test {
protected:
    // The default style is loaded before any resources or designer exist, and every test starts
    // from it.
    void SetUp() override {
        sxLoadDefaultStyle();
        Resources.reset(new TsxResources(nullptr));
        // Every box is answered OK, so any confirmation goes ahead. Tests count and search the
        // recorded texts instead of answering them.
        SetMessageBoxAnswerer([this](const TMessageBoxRequest& Request) {
            Messages.push_back(Request.Text);
            return mrOk;
        });
        // The same chooser serves both open and save dialogs: a save followed by a load records
        // two filters.
        SetFileDialogChooser([this](const TOpenDialog& Dialog) {
            SeenFilters.push_back(Dialog.Filter());
            return Chosen.empty() ? TFileDialogAnswer::Cancelled() : TFileDialogAnswer::Chosen(Chosen);
        });
    }
    // The session is freed first, and pending messages are processed while the stubs still exist.
    // The stubs are cleared last because their lambdas capture this fixture, which is destroyed
    // after the test.
    void TearDown() override {
        Session.reset();
        Application()->ProcessMessages();
        SetMessageBoxAnswerer({});
        SetFileDialogChooser({});
    }

    // The old session is freed before the new one is built, so only one designer exists at a time;
    // a designer opened while another runs is refused. The resource text is set first because the
    // session reads it when it is constructed.
    TsxStyleDesigner& Open(const std::string& Text, const std::string& StyleName = {}) {
        Resources->Resource()->SetText(Text);
        Session.reset();
        Session = std::make_unique<TStyleDesignerSession>(Resources.get(), StyleName);
        Form().Show();
        return Form();
    }
    // This is valid only after Open has created a session.
    TsxStyleDesigner& Form() { return *Session->Form(); }
    // The tree styles and lays out its items as it paints.
    void PaintTree() { RenderControl(*Form().sxScene1, {{0, 0, Form().sxScene1->Width(), Form().sxScene1->Height()}}); }
    // The top-level items' texts as the tree shows them.
    std::vector<std::string> TopLevelTexts(TsxTreeView& Tree) {
        // Paints first, so items have their current layout. Items(i) gives no promise of display
        // order, so the items are sorted by GlobalIndex to get the rows as they show.
        PaintTree();
        std::vector<TsxTreeViewItem*> items;
        for (int i = 0; i < Tree.ItemCount(); ++i) items.push_back(Tree.Items(i));
        std::sort(items.begin(), items.end(),
                  [](TsxTreeViewItem* A, TsxTreeViewItem* B) { return A->GlobalIndex() < B->GlobalIndex(); });
        std::vector<std::string> texts;
        for (TsxTreeViewItem* item : items) texts.push_back(UTF16ToUTF8(item->Text()));
        return texts;
    }
    TsxTreeView& Tree() { return *Form().ObjectsTree; }
    TsxObject* Root() { return Form().DesignScene->GetRoot(); }
    // The stored object of that name, also inside controls.
    TsxObject* Style(const std::string& Name) { return Root() ? FindStored(*Root(), Name) : nullptr; }
    // Searches depth-first and skips any child that is not stored, together with its whole
    // subtree. The unstored style clones inside controls are never searched, and the first stored
    // match in child order wins.
    static TsxObject* FindStored(TsxObject& Parent, const std::string& Name) {
        for (TsxObject* child : Parent.ChildObjects()) {
            if (!child->Stored()) continue;
            if (child->ResourceName() == Name) return child;
            if (TsxObject* found = FindStored(*child, Name)) return found;
        }
        return nullptr;
    }
    // Goes from a stored object's name to its tree item through the designer's static map.
    TsxTreeViewItem* ItemOf(const std::string& Name) { return TsxStyleDesigner::ItemOf(Style(Name)); }
    // A fatal assertion here returns only from this helper, so the calling test goes on and its
    // later checks fail instead.
    void Choose(TsxObject* Obj) {
        ASSERT_NE(TsxStyleDesigner::ItemOf(Obj), nullptr);
        Tree().SetSelected(TsxStyleDesigner::ItemOf(Obj));
    }
    // Calls the key handler directly, with no character and no shift state. The key is passed by
    // reference, and the handler must set it to 0 when it handles the key; that is what the final
    // check confirms.
    void PressDelete() {
        std::uint16_t key = 46;
        char16_t keyChar = 0;
        Form().ObjectsTreeKeyDown(key, keyChar, {});
        EXPECT_EQ(key, 0) << "consumed";
    }
    // Gives the style as the designer would write it to a file. Tests use it to compare before and
    // after, and to compare with a saved file.
    std::string StyleText() {
        TStringList lines;
        Form().WriteStyleText(lines);
        return lines.Text();
    }
    // Where an item shows on the scene, for drops.
    TsxPoint PointOn(TsxTreeViewItem* Item) {
        // Returns the item's centre in absolute coordinates, painting first so that position and
        // size are current. A null item fails the check and gives the origin.
        EXPECT_NE(Item, nullptr);
        PaintTree();
        return Item ? Item->LocalToAbsolute({Item->Width() / 2, Item->Height() / 2}) : TsxPoint{};
    }
    // Starts from true, so a false result means the drag-over handler refused the drop. The
    // dragged object is whatever is chosen in the tree.
    bool DropAccepted(TsxTreeViewItem* Target) {
        bool accept = true;
        Form().ObjectsTreeDragOver(&Tree(), {}, PointOn(Target), accept);
        return accept;
    }

    TOwned<TsxResources> Resources;
    std::unique_ptr<TStyleDesignerSession> Session;
    std::vector<std::string> Messages;
    std::vector<std::string> SeenFilters;
    std::string Chosen;
    // A temporary folder for the style files the tests write, read and try to save into.
    TTempDir Folder;
};

// The stored form ---------------------------------------------------------------------

TEST_F(StyleDesignerTest, StoredFormHasItsScenesToolBarAndDialogs) {
    TsxStyleDesigner& form = Open("");
    EXPECT_EQ(form.Caption(), "Saxel Style Designer");
    EXPECT_EQ(form.Width(), 1064);
    EXPECT_EQ(form.Height(), 622);
    EXPECT_EQ(form.Position(), poScreenCenter);
    EXPECT_EQ(form.sxScene1->Width(), 249);
    EXPECT_EQ(form.sxScene1->Top(), 37);
    EXPECT_EQ(form.sxScene2->Width(), 251);
    EXPECT_EQ(form.sxScene3->Height(), 37);
    EXPECT_EQ(form.DesignScene->Left(), 249);
    // The design scene fills what the two side scenes leave: 1064 - 249 - 251 = 564.
    EXPECT_EQ(form.DesignScene->Width(), 1064 - 249 - 251);
    // All three side scenes snap to lines only, with no grid shown or used.
    for (TsxScene* scene : {form.sxScene1, form.sxScene2, form.sxScene3}) {
        EXPECT_FALSE(scene->DesignSnapGridShow());
        EXPECT_FALSE(scene->DesignSnapToGrid());
        EXPECT_TRUE(scene->DesignSnapToLines());
    }
    EXPECT_TRUE(form.DesignScene->GetDesignTime());
    EXPECT_FALSE(form.Root1->HitTest());

    TsxTreeView& tree = Tree();
    EXPECT_EQ(tree.ItemHeight(), 19);
    EXPECT_TRUE(tree.Sorted());
    EXPECT_FALSE(tree.HideSelectionUnfocused());
    EXPECT_TRUE(tree.DisableFocusEffect());
    EXPECT_EQ(form.Expander1->Text(), u"Objects Tree");
    EXPECT_FALSE(form.Expander1->ShowCheck());
    EXPECT_EQ(form.Expander2->Text(), u"Object Inspector");
    ASSERT_EQ(form.Inspector->Parent(), form.Expander2->Content());
    EXPECT_EQ(form.Inspector->Resource(), "treeviewstyle");
    EXPECT_EQ(form.Inspector->ItemHeight(), 19);
    EXPECT_FALSE(form.Inspector->HideSelectionUnfocused());

    TsxPathButton& del = *form.btnDelete;
    EXPECT_EQ(del.Position()->Point(), (TsxPoint{203, 7}));
    EXPECT_EQ(del.Width(), 39);
    EXPECT_EQ(del.Height(), 18);
    EXPECT_EQ(del.PathSize(), 32);
    EXPECT_EQ(del.PathPadding(), 3);
    EXPECT_EQ(del.PathFill()->GetSolidColor(), 0xFFD8D8D8u);
    EXPECT_EQ(del.PathStroke()->GetSolidColor(), 0xFF767676u);
    EXPECT_FALSE(del.Path()->IsEmpty());

    // The tool bar in its tab order, with its texts and modal results.
    struct Button {
        TsxButton* Control;
        const char16_t* Text;
        TModalResult Result;
    };
    // The array is in tab order, so each button's tab order must equal its index. Only OK and
    // Cancel carry a modal result.
    const Button buttons[] = {{form.Button1, u"Load...", mrNone},        {form.Button2, u"Save...", mrNone},
                              {form.Button3, u"Apply", mrNone},          {form.btnClear, u"Clear All", mrNone},
                              {form.btnLoadDefault, u"Load Default", mrNone}, {form.btnBack, u"Background", mrNone},
                              {form.Button4, u"OK", mrOk},               {form.btnCancel, u"Cancel", mrCancel}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(UTF16ToUTF8(buttons[i].Text));
        EXPECT_EQ(buttons[i].Control->Text(), buttons[i].Text);
        EXPECT_EQ(buttons[i].Control->GetTabOrder(), i);
        EXPECT_EQ(buttons[i].Control->ModalResult(), buttons[i].Result);
    }
    EXPECT_EQ(form.btnBack->TextAlign(), sxTextAlignNear);
    EXPECT_EQ(form.rectBack->Align(), vaRight);
    EXPECT_FALSE(form.rectBack->HitTest());
    EXPECT_EQ(form.rectBack->Stroke()->GetSolidColor(), 0xFF787878u);

    // Both file dialogs use the same filter, and Save adds the extension when it is missing.
    EXPECT_EQ(form.OpenDialog1->Filter(), "Saxel style|*.sxstyle");
    EXPECT_EQ(form.SaveDialog1->Filter(), "Saxel style|*.sxstyle");
    EXPECT_EQ(form.SaveDialog1->DefaultExt(), ".sxstyle");
    EXPECT_EQ(form.sxBrushDialog1->ShowStyles(),
              (TsxBrushStyles{sxBrushNone, sxBrushSolid, sxBrushGradient, sxBrushBitmap}));
    EXPECT_FALSE(form.sxBrushDialog1->ShowBrushList());
    EXPECT_FALSE(form.sxBrushDialog1->ShowMakeResource());
}

TEST_F(StyleDesignerTest, EmptyResourceShowsTheTexturedRootAndAnEmptyTree) {
    Open("");
    // With no style text, the root is a rectangle tiled with a 320 by 192 bitmap, not a
    // background.
    auto* root = dynamic_cast<TsxRectangle*>(Root());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Fill()->Style(), sxBrushBitmap);
    EXPECT_EQ(root->Fill()->Bitmap()->WrapMode(), sxWrapTile);
    const TsxBitmap& tile = *root->Fill()->Bitmap()->Bitmap();
    ASSERT_EQ(tile.Width(), 320);
    ASSERT_EQ(tile.Height(), 192);
    // Samples the first pixel, one in the middle and the last, 320 * 192 - 1 = 61439.
    for (int i : {0, 1000, 320 * 192 - 1}) {
        const std::uint32_t pixel = tile.Bits()[i];
        EXPECT_EQ(pixel >> 24, 0xFFu) << "opaque, so it is stored as a JPEG picture";
        // Checks only the lowest byte of each pixel.
        EXPECT_LT(pixel & 0xFF, 0x40u) << "dark";
    }
    EXPECT_EQ(Tree().ItemCount(), 0);
    EXPECT_TRUE(Messages.empty());
}

// The tree ----------------------------------------------------------------------------

TEST_F(StyleDesignerTest, TreeListsNamedObjectsWithTheirClassSortedAndUnnamedOnesByClass) {
    // Named objects show as "name: Class" and unnamed ones as their class alone. In byte order the
    // capital "T" would come before "b", so the expected order shows that the sorting ignores
    // case.
    Open(SampleStyle);
    EXPECT_EQ(TopLevelTexts(Tree()),
              (std::vector<std::string>{"buttonstyle: TsxButton", "panelstyle: TsxPanel", "TsxRectangle"}));
    // The count is 6, the same total CountItems traces for the sample style.
    EXPECT_EQ(CountItems(*Tree().Content()), 6) << "the controls' own style clones are left out";
    // The variable is named background, but it holds the item of "buttonface".
    TsxTreeViewItem* background = ItemOf("buttonface");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->Text(), u"buttonface: TsxRectangle");
    EXPECT_EQ(background->ParentItem(), ItemOf("buttonstyle"));
    EXPECT_EQ(TsxStyleDesigner::StyleObjectOf(background), Style("buttonface"));
    ASSERT_EQ(background->Count(), 1);
    EXPECT_EQ(background->Items(0)->Text(), u"TsxEllipse");
}

// Checks the state right after loading, before anything has been chosen.
TEST_F(StyleDesignerTest, RightAfterLoadingTopLevelObjectsAreHiddenAndCentredAndChoosingShowsOnlyOne) {
    Open(SampleStyle);
    TsxScene& scene = *Form().DesignScene;
    for (TsxObject* child : Root()->ChildObjects()) {
        TsxVisualObject* visual = child->AsVisual();
        ASSERT_NE(visual, nullptr);
        SCOPED_TRACE(child->ClassName());
        EXPECT_TRUE(visual->DesignHide());
        EXPECT_FALSE(visual->Locked());
        // The centre is truncated to an int. With the design scene 564 wide, the 75-wide button
        // gets X = (564 - 75) / 2 = 244.5, stored as 244.
        EXPECT_EQ(visual->Position()->X(), static_cast<int>((scene.Width() - visual->Width()) / 2));
        EXPECT_EQ(visual->Position()->Y(), static_cast<int>((scene.Height() - visual->Height()) / 2));
    }
    // The ellipse has no name, so it is reached as the first child item of "buttonface".
    TsxObject* ellipse = TsxStyleDesigner::StyleObjectOf(ItemOf("buttonface")->Items(0));
    // Choosing an object deep in a subtree unhides its top-level ancestor, selects the object
    // itself on the scene and shows it in the inspector.
    Choose(ellipse);
    EXPECT_FALSE(Style("buttonstyle")->AsVisual()->DesignHide());
    EXPECT_TRUE(Style("panelstyle")->AsVisual()->DesignHide());
    EXPECT_EQ(Form().InspectedObject(), ellipse);
    EXPECT_EQ(scene.GetSelected(), ellipse);
    // Choosing under another top-level object hides the one shown before, so at most one top-level
    // object is visible.
    Choose(Style("paneltitle"));
    EXPECT_TRUE(Style("buttonstyle")->AsVisual()->DesignHide()) << "the one shown before goes";
    EXPECT_FALSE(Style("panelstyle")->AsVisual()->DesignHide());
}

// A style name given at opening is chosen as if it had been picked in the tree.
TEST_F(StyleDesignerTest, OpeningAtAStyleNameChoosesItsObject) {
    Open(SampleStyle, "panelstyle");
    EXPECT_EQ(Tree().Selected(), ItemOf("panelstyle"));
    EXPECT_EQ(Form().InspectedObject(), Style("panelstyle"));
    EXPECT_FALSE(Style("panelstyle")->AsVisual()->DesignHide());
}

TEST_F(StyleDesignerTest, DeletingTheLastObjectOfASubtreeChoosesItsParentAndLeavesNoReference) {
    Open(SampleStyle);
    // Weak references show whether the object and its item are freed, without keeping them alive.
    TWeakRef<TsxObject> ellipse(TsxStyleDesigner::StyleObjectOf(ItemOf("buttonface")->Items(0)));
    Choose(ellipse.Get());
    TWeakRef<TsxTreeViewItem> item(Tree().Selected());
    PressDelete();
    EXPECT_FALSE(ellipse) << "freed";
    EXPECT_FALSE(item) << "its item too";
    EXPECT_EQ(Form().InspectedObject(), Style("buttonface"));
    EXPECT_EQ(Tree().Selected(), ItemOf("buttonface"));
    EXPECT_EQ(Form().DesignScene->GetSelected(), Style("buttonface"));
    // The parent is left with no child items.
    EXPECT_EQ(ItemOf("buttonface")->Count(), 0);

    // The button deletes the same way; a top-level object's parent is the
    // root, which has no item.
    Choose(Style("panelstyle"));
    // The button takes the same path as the key. The root has no item, so the tree is left with no
    // selection while the inspector and the scene show the root.
    Form().btnDeleteClick(nullptr);
    EXPECT_EQ(Style("panelstyle"), nullptr);
    EXPECT_EQ(Form().InspectedObject(), Root());
    EXPECT_EQ(Tree().Selected(), nullptr);
    EXPECT_EQ(Form().DesignScene->GetSelected(), Root()->AsVisual());
    EXPECT_EQ(TopLevelTexts(Tree()), (std::vector<std::string>{"buttonstyle: TsxButton", "TsxRectangle"}));
}

// Deleting through the scene's own selection deletion must also remove the item and choose the
// parent, as Delete does.
TEST_F(StyleDesignerTest, AnObjectTheDesignMenuDeletesLosesItsItem) {
    Open(SampleStyle);
    Choose(Style("paneltitle"));
    TWeakRef<TsxObject> text(Style("paneltitle"));
    TWeakRef<TsxTreeViewItem> item(ItemOf("paneltitle"));
    // What the menu's "Delete object" does with the selection.
    Form().DesignScene->DeleteDesignSelection(Style("panelstyle")->AsVisual());
    EXPECT_FALSE(text);
    EXPECT_FALSE(item);
    EXPECT_EQ(Form().InspectedObject(), Style("panelstyle"));
    EXPECT_EQ(Tree().Selected(), ItemOf("panelstyle"));
    // One item fewer than the 6 of the sample.
    EXPECT_EQ(CountItems(*Tree().Content()), 5);
    // Nothing is expanded, so only the three top-level rows remain laid out.
    EXPECT_EQ(Tree().GlobalCount(), 3) << "the rows left are laid out again";
}

TEST_F(StyleDesignerTest, DropsOntoTheParentOrTheOwnSubtreeAreRefusedOthersMoveTheObject) {
    Open(SampleStyle);
    // Lays out and expands the rows so that child items have positions PointOn can use.
    Tree().Realign();
    for (TsxTreeViewItem* top : {ItemOf("buttonstyle"), ItemOf("panelstyle")}) top->SetIsExpanded(true);
    ItemOf("buttonface")->SetIsExpanded(true);
    TsxObject* ellipse = TsxStyleDesigner::StyleObjectOf(ItemOf("buttonface")->Items(0));

    // Dragging "buttonface": its parent and its own child take no drop.
    Choose(Style("buttonface"));
    EXPECT_FALSE(DropAccepted(ItemOf("buttonstyle"))) << "its parent";
    EXPECT_FALSE(DropAccepted(ItemOf("buttonface"))) << "itself";
    EXPECT_FALSE(DropAccepted(TsxStyleDesigner::ItemOf(ellipse))) << "its own child";
    // Dragging "buttonstyle" onto its grandchild, dropped anyway.
    Choose(Style("buttonstyle"));
    EXPECT_FALSE(DropAccepted(TsxStyleDesigner::ItemOf(ellipse)));
    // The drop handler checks again and does nothing, even when called after a refused drag-over.
    Form().ObjectsTreeDragDrop(&Tree(), {}, PointOn(TsxStyleDesigner::ItemOf(ellipse)));
    EXPECT_EQ(Style("buttonstyle")->Parent(), Root()) << "left where it was";

    Choose(Style("buttonface"));
    EXPECT_TRUE(DropAccepted(ItemOf("panelstyle")));
    // "panelstyle" is neither the parent nor inside the subtree of "buttonface", so the object
    // moves and the tree is rebuilt under its new parent.
    Form().ObjectsTreeDragDrop(&Tree(), {}, PointOn(ItemOf("panelstyle")));
    EXPECT_EQ(Style("buttonface")->Parent(), Style("panelstyle"));
    EXPECT_EQ(ItemOf("buttonface")->ParentItem(), ItemOf("panelstyle")) << "the tree is rebuilt";
}

TEST_F(StyleDesignerTest, AVisualObjectIsRefusedByABrushObjectWhichItselfMovesIntoAVisualOne) {
    Open(SampleStyle);
    // The brush object is added in code after loading, so the tree is rebuilt and laid out again
    // for it to get an item.
    auto* shade = new TsxBrushObject(nullptr);
    shade->SetResourceName("shade");
    Style("panelstyle")->AddObject(shade);
    Form().RebuildTree();
    Tree().Realign();
    for (TsxTreeViewItem* top : {ItemOf("buttonstyle"), ItemOf("panelstyle")}) top->SetIsExpanded(true);
    struct TCase {
        const char* Moved;
        const char* Into;
        bool Accepted;
    };
    // A visual object cannot go into a brush object, but a brush object can go into a visual one.
    // Each case checks that the parent is unchanged when the drop is refused.
    for (const TCase& c : {TCase{"buttonface", "shade", false}, TCase{"shade", "buttonface", true}}) {
        SCOPED_TRACE(c.Moved);
        TsxObject* into = Style(c.Into);
        Choose(Style(c.Moved));
        EXPECT_EQ(DropAccepted(ItemOf(c.Into)), c.Accepted);
        const TsxObject* parentBefore = Style(c.Moved)->Parent();
        Form().ObjectsTreeDragDrop(&Tree(), {}, PointOn(ItemOf(c.Into)));
        EXPECT_EQ(Style(c.Moved)->Parent(), c.Accepted ? into : parentBefore);
        const std::string text = StyleText();
        const size_t shadeAt = text.find("'shade'");
        ASSERT_NE(shadeAt, std::string::npos);
        // After the brush object's name, the next "end" must come before the next "object". Its
        // block therefore closes with nothing nested inside it, whichever case ran.
        EXPECT_LT(text.find("end", shadeAt), text.find("object", shadeAt)) << "nothing is saved inside the brush object";
    }
}

// Style text and files ------------------------------------------------------------------

TEST_F(StyleDesignerTest, SavedStyleLoadsToTheSameTreeUnlockedAndSavesToTheSameText) {
    // Locking a top-level object in the designer must not reach the saved file.
    Open(SampleStyle);
    Style("buttonstyle")->AsVisual()->SetLocked(true);
    Chosen = Folder.File("saved.sxstyle");
    Form().Button2Click(nullptr);
    const std::string saved = ReadFile(Chosen);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.find("Locked"), std::string::npos) << "top-level objects are unlocked";
    const std::vector<std::string> texts = TopLevelTexts(Tree());
    const int items = CountItems(*Tree().Content());

    // Clear All empties the tree. Load then reads back the same path, since Chosen still holds it.
    Form().btnClearClick(nullptr);
    EXPECT_EQ(Tree().ItemCount(), 0);
    Form().Button1Click(nullptr);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(TopLevelTexts(Tree()), texts);
    EXPECT_EQ(CountItems(*Tree().Content()), items);
    EXPECT_FALSE(Style("buttonstyle")->AsVisual()->Locked());
    // The text written after reloading must equal the saved file byte for byte.
    EXPECT_EQ(StyleText(), saved) << "saved, loaded and saved again";
    // One save dialog and one load dialog were shown, and both offered the style filter.
    ASSERT_EQ(SeenFilters.size(), 2u);
    EXPECT_EQ(SeenFilters[0], "Saxel style|*.sxstyle");
}

TEST_F(StyleDesignerTest, UnreadableStyleFilesAreReportedAndLeaveEverythingAsItWas) {
    struct Case {
        const char* What;
        std::string Text;
    };
    // Each bad file is loaded in turn over the same scene, and each load must change nothing.
    const Case cases[] = {
        {"forged text", "object TsxBackground\n  Width = 'x\n  object\n"},
        {"binary junk", std::string("TPF0\x07\xff\x00garbage", 14)},
        {"a root that is no scene object", "object TOpenDialog\n  Filter = 'x'\nend\n"},
        {"an unknown class", "object TNoSuchClass\nend\n"},
    };
    Open(SampleStyle);
    // A chosen object lets the test check that a failed load keeps the selection as well as the
    // scene.
    Choose(Style("paneltitle"));
    const std::string before = StyleText();
    TsxObject* root = Root();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Messages.clear();
        Chosen = Folder.File("bad.sxstyle");
        WriteFile(Chosen, c.Text);
        Form().Button1Click(nullptr);
        // Exactly one message per failed load, and it names the file.
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find("bad.sxstyle"), std::string::npos) << Messages[0];
        EXPECT_EQ(Root(), root);
        EXPECT_EQ(StyleText(), before);
        EXPECT_EQ(Form().InspectedObject(), Style("paneltitle"));
        EXPECT_EQ(Tree().Selected(), ItemOf("paneltitle"));
    }
    Messages.clear();
    // This path was never written, so opening it fails before any parsing. It still gives one
    // message and keeps the root.
    Chosen = Folder.File("missing.sxstyle");
    Form().Button1Click(nullptr);
    EXPECT_EQ(Messages.size(), 1u) << "a file that cannot be opened";
    EXPECT_EQ(Root(), root);
}

// An empty file is not treated as an error: there is no message, and the old root with its three
// top-level items stays.
TEST_F(StyleDesignerTest, EmptyStyleTextKeepsTheScene) {
    Open(SampleStyle);
    TsxObject* root = Root();
    Chosen = Folder.File("empty.sxstyle");
    WriteFile(Chosen, "");
    Form().Button1Click(nullptr);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(Root(), root);
    EXPECT_EQ(Tree().ItemCount(), 3);
}

TEST_F(StyleDesignerTest, SaveThatCannotWriteTellsTheUserAndKeepsWhatWasThere) {
    // "plain" is a file, so a path under it cannot be created, and "taken.sxstyle" is a folder
    // where the target file should go.
    WriteFile(Folder.File("plain"), "a file, no folder");
    std::filesystem::create_directory(Folder.File("taken.sxstyle"));
    struct TCase {
        std::string Target, Why;
    };
    const TCase cases[] = {
        {Folder.File("plain/style.sxstyle"), "\"" + Folder.File("plain") + "\" is a file, not a folder."},
        {Folder.File("no/such/folder/style.sxstyle"), "No such file or directory."},
        {Folder.File("taken.sxstyle"), "Is a directory."},
    };
    Open(SampleStyle);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Target);
        Messages.clear();
        Chosen = c.Target;
        Form().Button2Click(nullptr);
        // The message quotes the target path and then the reason, and it is the only message
        // shown.
        EXPECT_EQ(Messages, std::vector<std::string>{"The style could not be saved to \"" + c.Target + "\": " + c.Why});
        EXPECT_TRUE(Form().Visible()) << "the window stays open";
    }
    EXPECT_EQ(ReadFile(Folder.File("plain")), "a file, no folder");
    EXPECT_TRUE(std::filesystem::is_directory(Folder.File("taken.sxstyle")));
    // Only "plain" and "taken.sxstyle" remain in the folder, so no failed save left a file behind.
    EXPECT_EQ(Folder.Names().size(), 2u) << "no partial file is left";
}

// The root becomes a background holding one child for each child of the default style, and the
// first child is chosen.
TEST_F(StyleDesignerTest, LoadDefaultShowsTheDefaultStyleWithTheFirstObjectChosen) {
    Open(SampleStyle);
    Form().btnLoadDefaultClick(nullptr);
    TsxObject* root = Root();
    ASSERT_NE(dynamic_cast<TsxBackground*>(root), nullptr);
    ASSERT_EQ(root->GetChildrenCount(), DefaultStyle()->GetChildrenCount());
    EXPECT_EQ(Tree().ItemCount(), root->GetChildrenCount());
    EXPECT_EQ(Form().InspectedObject(), root->GetChild(0));
    EXPECT_TRUE(Form().btnBack->Visible());
    // The swatch beside the Background button shows the root's fill.
    EXPECT_EQ(Form().rectBack->Fill()->GetSolidColor(), 0xFF2B2B2Bu) << "the root's fill";
    EXPECT_NE(ItemOf("buttonstyle"), nullptr);
    EXPECT_TRUE(Messages.empty());
}

// Both ways of loading must leave the tree selection on the object the inspector shows.
TEST_F(StyleDesignerTest, AfterEveryLoadTheTreeSelectsTheObjectTheInspectorShows) {
    Chosen = Folder.File("sample.sxstyle");
    WriteFile(Chosen, SampleStyle);
    struct TCase {
        const char* What;
        std::function<void(TsxStyleDesigner&)> Load;
    };
    const TCase cases[] = {
        {"Load...", [](TsxStyleDesigner& F) { F.Button1Click(nullptr); }},
        {"Load Default", [](TsxStyleDesigner& F) { F.btnLoadDefaultClick(nullptr); }},
    };
    Open(SampleStyle);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        c.Load(Form());
        TsxObject* shown = Form().InspectedObject();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown, Root()->GetChild(0));
        ASSERT_NE(Tree().Selected(), nullptr);
        EXPECT_EQ(Tree().Selected(), TsxStyleDesigner::ItemOf(shown));
        // The load selects the first object, but it stays hidden until it is actually chosen.
        EXPECT_TRUE(shown->AsVisual()->DesignHide()) << "shown once chosen";
        // A press on the item chooses it, as it would any other.
        const TsxPoint at = Tree().AbsoluteToLocal(PointOn(Tree().Selected()));
        Form().ObjectsTreeMouseDown(&Tree(), mbLeft, {}, at.X, at.Y);
        EXPECT_FALSE(shown->AsVisual()->DesignHide());
        EXPECT_EQ(Form().DesignScene->GetSelected(), shown);
    }
    EXPECT_TRUE(Messages.empty());
}

// Clear All removes every child of the root and leaves nothing selected or inspected.
TEST_F(StyleDesignerTest, ClearAllEmptiesTheRoot) {
    Open(SampleStyle);
    Choose(Style("paneltitle"));
    Form().btnClearClick(nullptr);
    EXPECT_EQ(Root()->GetChildrenCount(), 0);
    EXPECT_EQ(Tree().ItemCount(), 0);
    EXPECT_EQ(Form().InspectedObject(), nullptr);
    EXPECT_EQ(Form().DesignScene->GetSelected(), nullptr);
}

// The button shows only while the root itself is a background; a background nested lower does not
// count. The empty start shows it, while a loaded rectangle root hides it.
TEST_F(StyleDesignerTest, TheBackgroundButtonShowsWhileTheRootIsABackground) {
    const struct {
        const char* What;
        std::string Text;
        bool Shown;
    } cases[] = {
        {"a rectangle", "object TsxRectangle\n  Width = 10.0\n  Height = 10.0\nend\n", false},
        {"a background", SampleStyle, true},
        {"a layout holding a background", "object TsxLayout\n  object TsxBackground\n  end\nend\n", false},
    };
    Open("");
    ASSERT_TRUE(Form().btnBack->Visible());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Chosen = Folder.File("style.sxstyle");
        WriteFile(Chosen, c.Text);
        Form().Button1Click(nullptr);
        ASSERT_TRUE(Messages.empty());
        EXPECT_EQ(Form().btnBack->Visible(), c.Shown);
    }
}

TEST_F(StyleDesignerTest, BackgroundGivesTheDialogsBrushToTheSwatchAndTheRoot) {
    Open(SampleStyle);
    // The swatch starts from the sample's root fill, '#FF202020'.
    EXPECT_EQ(Form().rectBack->Fill()->GetSolidColor(), 0xFF202020u);
    struct Case {
        const char* What;
        bool Confirm;
        TsxColor Expected;
    };
    // Cancelling keeps the old colour, and confirming gives the new one to both the swatch and the
    // root.
    for (const Case& c : {Case{"cancelled", false, 0xFF202020u}, Case{"confirmed", true, 0xFF3A7BD5u}}) {
        SCOPED_TRACE(c.What);
        TsxColor offered = 0;
        // The queued call runs once the brush dialog's modal loop processes messages. It finds the
        // modal brush dialog among the application's components, records the colour offered, sets
        // a new one and closes the dialog.
        QueueCall([&] {
            for (int i = 0; i < Application()->ComponentCount(); ++i)
                if (auto* design = dynamic_cast<TsxBrushDesign*>(Application()->Components(i));
                    design && design->IsModal()) {
                    offered = design->Brush()->GetSolidColor();
                    design->Brush()->SetSolidColor(0xFF3A7BD5u);
                    design->SetModalResult(c.Confirm ? mrOk : mrCancel);
                }
        });
        Form().btnBackClick(nullptr);
        EXPECT_EQ(offered, 0xFF202020u) << "the dialog starts from the swatch";
        EXPECT_EQ(Form().rectBack->Fill()->GetSolidColor(), c.Expected);
        EXPECT_EQ(dynamic_cast<TsxBackground*>(Root())->Fill()->GetSolidColor(), c.Expected);
    }
}

// Opening, Apply, OK and Cancel ------------------------------------------------------------

// Runs Act on the designer window once its modal run has begun (opening it
// handles the pending events first).
void WhenShown(std::function<void(TsxStyleDesigner&)> Act, int Tries = 100) {
    // If the designer is not yet open and modal, the call queues itself again with one try fewer.
    // Starting at 100, it checks at most 101 times, and the assertion fails on the last check,
    // which stops the retries.
    QueueCall([Act, Tries] {
        if (StyleDesignerForm && StyleDesignerForm->IsModal()) return Act(*StyleDesignerForm);
        ASSERT_GT(Tries, 0) << "the designer did not open";
        WhenShown(Act, Tries - 1);
    });
}

// Each case removes "panelstyle" inside the running designer. OK writes the tree back, and Cancel
// alone leaves the resource as it was. Apply writes at once, so a later Cancel cannot bring the
// object back.
TEST_F(StyleDesignerTest, ApplyHandsTheTreeOverOkWritesItAndCancelKeepsWhatApplyWrote) {
    struct Case {
        const char* What;
        bool Apply;
        TModalResult Close;
        bool Result;
        bool PanelKept;
    };
    const Case cases[] = {
        {"OK", false, mrOk, true, false},
        {"Cancel", false, mrCancel, false, true},
        {"Apply, then Cancel", true, mrCancel, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Resources->Resource()->SetText(SampleStyle);
        // Kept so the test can check that the designer hook installed while the window runs is
        // removed afterwards.
        TsxDesigner* before = ActiveDesigner;
        bool hookSeen = false;
        WhenShown([&](TsxStyleDesigner& Form) {
            hookSeen = dynamic_cast<TsxStyleIDEDesigner*>(ActiveDesigner) != nullptr;
            // This assumes "panelstyle" exists in the freshly loaded tree, since the resource text
            // is set again for each case.
            Form.DesignScene->GetRoot()->FindResource("panelstyle")->Free();
            if (c.Apply) {
                Form.Button3Click(nullptr);
                EXPECT_EQ(Resources->StyleRoot()->FindResource("panelstyle"), nullptr) << "applied at once";
            }
            Form.SetModalResult(c.Close);
        });
        // The result is true only when the window closes with OK.
        EXPECT_EQ(ShowStyleDesigner(Resources.get(), "buttonstyle"), c.Result);
        EXPECT_TRUE(hookSeen);
        EXPECT_EQ(ActiveDesigner, before);
        EXPECT_EQ(StyleDesignerForm, nullptr);
        ASSERT_NE(Resources->StyleRoot(), nullptr);
        EXPECT_EQ(Resources->StyleRoot()->FindResource("panelstyle") != nullptr, c.PanelKept);
        EXPECT_NE(Resources->StyleRoot()->FindResource("buttonstyle"), nullptr);
    }
}

// Throws from the close query, so that closing the window ends its modal run with an exception.
class TThrowingCloseQuery : public TObject {
    SX_CLASS(TThrowingCloseQuery, TObject)
public:
    void CloseQuery(TObject* Sender, bool& CanClose) { throw std::runtime_error("closing failed"); }
};

TEST_F(StyleDesignerTest, EveryWayOutFreesTheWindowAndHookAndRestoresTheDesigner) {
    TsxDesigner* before = ActiveDesigner;
    // Without resources, nothing opens and the hook is left untouched.
    EXPECT_FALSE(ShowStyleDesigner(nullptr, "buttonstyle"));
    EXPECT_EQ(ActiveDesigner, before);

    // An exception out of the window's modal run.
    TThrowingCloseQuery thrower;
    TWeakRef<TsxStyleDesigner> window;
    TWeakRef<TsxDesigner> hook;
    bool nestedOpened = true;
    WhenShown([&](TsxStyleDesigner& Form) {
        window.Reset(&Form);
        hook.Reset(ActiveDesigner);
        // A second designer asked for while one runs must be refused.
        nestedOpened = ShowStyleDesigner(Resources.get(), {});
        Form.OnCloseQuery = Method<&TThrowingCloseQuery::CloseQuery>(&thrower);
        Form.SetModalResult(mrOk);
    });
    EXPECT_THROW(ShowStyleDesigner(Resources.get(), "buttonstyle"), std::runtime_error);
    EXPECT_FALSE(nestedOpened) << "one designer at a time";
    // Lets any queued frees run before the weak references are checked.
    Application()->ProcessMessages();
    EXPECT_FALSE(window);
    EXPECT_FALSE(hook);
    EXPECT_EQ(StyleDesignerForm, nullptr);
    EXPECT_EQ(ActiveDesigner, before);
}

// The hook returns an empty name, so inserted objects stay unnamed. It also reports objects as not
// selected.
TEST_F(StyleDesignerTest, TheDesignersHookNamesNothingAndShowsInsertedObjectsInTheTree) {
    Open(SampleStyle);
    ASSERT_NE(dynamic_cast<TsxStyleIDEDesigner*>(ActiveDesigner), nullptr);
    EXPECT_EQ(ActiveDesigner->UniqueName(&Form(), "TsxRectangle"), "");
    EXPECT_FALSE(ActiveDesigner->IsSelected(&Form(), Style("panelstyle")));
    Choose(Style("panelstyle"));
    Form().DesignScene->InsertObject("TsxEllipse");
    TsxTreeViewItem* panel = ItemOf("panelstyle");
    ASSERT_NE(panel, nullptr);
    // The ellipse goes into the chosen "panelstyle", which then holds it beside "paneltitle".
    ASSERT_EQ(panel->Count(), 2);
    TsxObject* inserted = Form().InspectedObject();
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->ClassName(), "TsxEllipse");
    EXPECT_TRUE(inserted->Name().empty());
    EXPECT_EQ(Tree().Selected(), TsxStyleDesigner::ItemOf(inserted));
}

// From a running program -----------------------------------------------------------------------

TEST_F(StyleDesignerTest, EditingStylesUnderTheRunningProgramsHookOpensTheDesigner) {
    // Under a running program, the hook installed at start-up opens the designer.
    ASSERT_NE(dynamic_cast<TsxIDEDesigner*>(ActiveDesigner), nullptr) << "installed at start-up";
    struct Case {
        const char* What;
        std::function<void(TsxControl&)> Edit;
        const char* Chosen;
    };
    const Case cases[] = {
        // Asked for as "ButtonStyle", found as the copy of the default one.
        {"Edit Default Style...", [](TsxControl& C) { sxEditDefaultStyle(C); }, "buttonstyle"},
        {"Edit Custom Style...", [](TsxControl& C) { sxEditCustomStyle(C); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // A host form with a scene, a background root and one button. The edit calls are made on
        // that button.
        TOwned<TForm> host(new TForm(nullptr));
        auto* scene = new TsxScene(host.get());
        scene->SetParent(host.get());
        auto* root = new TsxBackground(host.get());
        scene->AddObject(root);
        auto* button = new TsxButton(host.get());
        button->SetName("OkButton");
        root->AddObject(button);
        // The "-" starts as a marker that stays if the designer never opened, and is different
        // from the empty name an unchosen object gives.
        std::string chosen = "-";
        WhenShown([&](TsxStyleDesigner& Form) {
            TsxObject* obj = Form.InspectedObject();
            chosen = obj ? obj->ResourceName() : "";
            Form.SetModalResult(mrOk);
        });
        if (c.Edit) c.Edit(*button);
        EXPECT_EQ(chosen, c.Chosen);
        EXPECT_EQ(StyleDesignerForm, nullptr);
        ASSERT_NE(scene->GetStyle(), nullptr);
        // Closing with OK writes the style into the scene's style resource.
        EXPECT_FALSE(scene->GetStyle()->Resource()->Text().empty()) << "OK wrote the style";
    }
    // The start-up hook is back in place after both cases.
    EXPECT_NE(dynamic_cast<TsxIDEDesigner*>(ActiveDesigner), nullptr);
}

// The default style ----------------------------------------------------------------------------

TEST(DefaultStyleObjects, AreNamedByTheListInOrderAndTheIconsAreDrawn) {
    // The default style's top-level objects must carry the names from the list, in the same order.
    const std::vector<std::string> expected(std::begin(DefaultStyleNames), std::end(DefaultStyleNames));
    TsxObject* root = sxLoadDefaultStyle();
    ASSERT_NE(root, nullptr);
    std::vector<std::string> names;
    for (TsxObject* child : root->ChildObjects()) names.push_back(child->ResourceName());
    EXPECT_EQ(names, expected);
    // Each icon is found anywhere under the root, must be 32 wide and must hold drawn parts.
    for (const char* icon : {"iconconfirmation", "iconinformation", "iconwarning", "iconerror"}) {
        TsxVisualObject* visual = root->FindResource(icon) ? root->FindResource(icon)->AsVisual() : nullptr;
        ASSERT_NE(visual, nullptr) << icon;
        EXPECT_EQ(visual->Width(), 32) << icon;
        EXPECT_GT(visual->GetChildrenCount(), 0) << icon;
    }
}

}  // namespace
