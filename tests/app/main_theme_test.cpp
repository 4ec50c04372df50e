// The main window's style trees: their stored order and names, the parts the
// controls bind, the looks the window relies on, their behaviour inside a
// styled scene, and their streams read strictly and converted both ways.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_theme.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_glyph_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_controls_radiobutton.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_controls_track.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/resources.h"
#include "platform/rtl/streams.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_classes_gradient.h"
#include "controls/sx_controls_button.h"
#include "scene/sx_effects.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_scene_content.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_objects_text.h"
#include "scene/sx_scene_ani_thread.h"
#include "scene/sx_scene_background.h"
#include "tests/scene/styled_scene_fixture.h"

namespace {

// The 71 root child names in stored order and spelling, checked exactly by ChildNames. Two styles
// appear twice under differently cased names: "sizegripstyle" at index 23 and "SizeGripStyle" at
// 35, and "CloseButtonStyle" at 25 and 36. The last five entries, indices 66 to 70, are brushes
// rather than styles.
const std::vector<std::string> ThemeOrder = {
    "imagecontrolstyle", "framedscrollboxstyle", "messagepopupstyle", "toolbuttonstyle", "toolpathbuttonstyle",
    "backgroundstyle", "panelstyle", "statusbarstyle", "toolbarstyle", "expandercheckboxstyle",
    "expanderbuttonstyle", "expanderstyle", "groupboxstyle", "speedbuttonstyle", "splitterstyle", "labelstyle",
    "valuelabelstyle", "tabitemstyle", "tabcontrolstyle", "checkboxstyle", "pathcheckboxstyle",
    "radiobuttonstyle", "progressbarstyle", "sizegripstyle", "combolistboxstyle", "CloseButtonStyle",
    "treeviewstyle", "treeviewitemstyle", "treeviewexpanderbuttonstyle", "trackbarstyle", "numberboxstyle",
    "textboxstyle", "roundtextboxstyle", "spinboxstyle", "memostyle", "SizeGripStyle", "CloseButtonStyle",
    "buttonstyle", "popupbuttonstyle", "colorbuttonstyle", "cornerbuttonstyle", "roundbuttonstyle",
    "circlebuttonstyle", "bitmapbuttonstyle", "pathbuttonstyle", "popupboxstyle", "anglebuttonstyle",
    "thumbbarstyle", "scrollbarvtrackstyle", "scrollbarhtrackstyle", "scrollbarleftbutton",
    "scrollbarrightbutton", "scrollbartopbutton", "scrollbarbottombutton", "hthumbstyle", "vthumbstyle",
    "trackstyle", "scrollbarstyle", "smallscrollbarvtrackstyle", "smallscrollbarhtrackstyle",
    "smallscrollbarstyle", "comboboxstyle", "listboxstyle", "listboxitemstyle", "imagelistboxitemstyle",
    "droptargetstyle", "scrollbtn", "scrolltrack", "thumb", "vscroll", "button"};

// Lists only Root's direct children, in stored order, by the ResourceName each one carries. Names
// keep their stored case, so the comparison with ThemeOrder is case-sensitive even though
// FindResource is not.
std::vector<std::string> ChildNames(TsxObject& Root) {
    std::vector<std::string> names;
    for (TsxObject* child : Root.ChildObjects()) names.push_back(child->ResourceName());
    return names;
}

// Reads the colour of each gradient stop in point order, with no check that Gradient() is
// non-null. It is meant for brushes already known to be gradients, or whose stops are being
// compared.
std::vector<std::string> GradientColors(const TsxBrush& Brush) {
    std::vector<std::string> colors;
    TsxGradientPoints* points = Brush.Gradient()->Points();
    for (int i = 0; i < points->Count(); ++i) colors.push_back(points->GetPoint(i)->GetColor());
    return colors;
}

// True only when the gradient's stop position is exactly (1, 0). Any other stop position counts as
// false, whatever direction it actually gives.
bool RunsLeftToRight(const TsxBrush& Brush) {
    return Brush.Gradient()->StopPosition()->X() == 1 && Brush.Gradient()->StopPosition()->Y() == 0;
}

// Copies the direct children into a vector so tests can index them, for example to compare
// FindResource results with a stored position.
std::vector<TsxObject*> Children(TsxObject& Obj) {
    std::vector<TsxObject*> children;
    for (TsxObject* child : Obj.ChildObjects()) children.push_back(child);
    return children;
}

// Counts every object below Obj but not Obj itself: each child adds one for itself plus all of its
// own descendants. A root with two children, one of which has a child, gives 1 + (1 + 1) = 3.
int DescendantCount(TsxObject& Obj) {
    int count = 0;
    for (TsxObject* child : Obj.ChildObjects()) count += 1 + DescendantCount(*child);
    return count;
}

// Finds Name below Root's child Style, as a T.
template <class T>
T* Part(TsxObject& Root, const std::string& Style, const std::string& Name) {
    TsxObject* style = Root.FindResource(Style);
    // Returns nullptr both when Root has no such style and when the part is missing or is not a T.
    // A null result therefore does not say which lookup failed.
    return style ? dynamic_cast<T*>(style->FindResource(Name)) : nullptr;
}

template <class T>
T* EffectOf(TsxObject& Obj) {
    for (TsxObject* child : Obj.ChildObjects())
        if (auto* effect = dynamic_cast<T*>(child)) return effect;
    return nullptr;
}

// Both trees loaded into components, as the window's form holds them.
class MainThemeTest : public ::testing::Test {
protected:
    // Each test gets freshly loaded trees. The ASSERTs abort the test before ThemeRoot or
    // PanelsRoot could dereference a null root.
    void SetUp() override {
        LoadMainTheme(Theme);
        LoadMainPanels(Panels);
        ASSERT_NE(Theme.StyleRoot(), nullptr);
        ASSERT_NE(Panels.StyleRoot(), nullptr);
    }
    TsxObject& ThemeRoot() { return *Theme.StyleRoot(); }
    TsxObject& PanelsRoot() { return *Panels.StyleRoot(); }

    // Neither resources component has an owner, so both live exactly as long as the fixture.
    TsxResources Theme{nullptr};
    TsxResources Panels{nullptr};
};

TEST_F(MainThemeTest, TheThemeRootHoldsItsStylesAndBrushesInTheirStoredOrder) {
    // The theme root must be a TsxBackground of 548 by 547 with a solid fill before its children
    // are checked.
    auto* root = dynamic_cast<TsxBackground*>(&ThemeRoot());
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->Width(), 548);
    EXPECT_FLOAT_EQ(root->Height(), 547);
    EXPECT_EQ(root->Fill()->Style(), sxBrushSolid);
    EXPECT_EQ(root->Fill()->GetColor(), "#FFD4D4D4");
    // Requires the exact names, cases and duplicates of ThemeOrder, so any added, removed, renamed
    // or reordered style fails here.
    EXPECT_EQ(ChildNames(ThemeRoot()), ThemeOrder);
    const std::vector<TsxObject*> children = Children(ThemeRoot());
    for (size_t i = 0; i < children.size(); ++i) {
        // With 71 children, children.size() - 5 is 66, so indices 66 to 70 ("scrollbtn" to
        // "button") must be brush objects and non-visual. Every earlier child must be visual and
        // not a brush.
        const bool brush = i >= children.size() - 5;
        EXPECT_EQ(dynamic_cast<TsxBrushObject*>(children[i]) != nullptr, brush) << ThemeOrder[i];
        EXPECT_EQ(children[i]->IsVisual(), !brush) << ThemeOrder[i];
    }
}

TEST_F(MainThemeTest, StylesAreFoundWithoutRegardToCaseAndTheFirstOfTwoNamesWins) {
    const std::vector<TsxObject*> children = Children(ThemeRoot());
    const struct {
        const char* Asked;
        size_t Index;
    } cases[] = {
        {"SpeedButtonStyle", 13}, {"POPUPBOXSTYLE", 45},  {"closebuttonstyle", 25},
        {"sizegripstyle", 23},    {"SIZEGRIPSTYLE", 23},  {"ScrollBtn", 66},
        {"listboxstyle", 62},     {"droptargetstyle", 65}, {"VSCROLL", 69},
    };
    for (const auto& c : cases) EXPECT_EQ(ThemeRoot().FindResource(c.Asked), children[c.Index]) << c.Asked;
    // A name not present anywhere in the tree gives nullptr rather than a near match.
    EXPECT_EQ(ThemeRoot().FindResource("hudbuttonstyle"), nullptr);
}

TEST_F(MainThemeTest, ThePanelsTreeHoldsTheContainerAndTheIconPanel) {
    auto* root = dynamic_cast<TsxLayout*>(&PanelsRoot());
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->Width(), 520);
    EXPECT_FLOAT_EQ(root->Height(), 575);
    // The panels tree has exactly two children, in this order.
    EXPECT_EQ(ChildNames(PanelsRoot()), (std::vector<std::string>{"container", "iconpanel"}));
    // The mixed-case "IconPanel" must resolve to the second child, stored as "iconpanel".
    EXPECT_EQ(PanelsRoot().FindResource("IconPanel"), PanelsRoot().GetChild(1));
}

// The parts that the controls look up by name, with the class they require.
TEST_F(MainThemeTest, EveryBoundPartExistsWithTheClassItsControlRequires) {
    const struct {
        const char* Style;
        const char* Part;
        TClass Class;
    } cases[] = {
        {"speedbuttonstyle", "background", TsxRoundRect::StaticClass()},
        {"speedbuttonstyle", "text", TsxText::StaticClass()},
        {"popupboxstyle", "background", TsxRectangle::StaticClass()},
        {"popupboxstyle", "text", TsxText::StaticClass()},
        {"checkboxstyle", "background", TsxRectangle::StaticClass()},
        {"checkboxstyle", "checkmark", TsxPath::StaticClass()},
        {"checkboxstyle", "text", TsxText::StaticClass()},
        {"pathcheckboxstyle", "checkmark", TsxPath::StaticClass()},
        {"radiobuttonstyle", "checkmark", TsxEllipse::StaticClass()},
        {"labelstyle", "text", TsxText::StaticClass()},
        {"labelstyle", "foreground", TsxBrushObject::StaticClass()},
        {"listboxstyle", "selection", TsxBrushObject::StaticClass()},
        {"listboxstyle", "AlternatingRowBackground", TsxBrushObject::StaticClass()},
        {"listboxstyle", "background", TsxRectangle::StaticClass()},
        {"listboxstyle", "content", TsxLayout::StaticClass()},
        {"listboxstyle", "vscrollbar", TsxScrollBar::StaticClass()},
        {"listboxstyle", "hscrollbar", TsxScrollBar::StaticClass()},
        {"listboxstyle", "vsmallscrollbar", TsxSmallScrollBar::StaticClass()},
        {"listboxstyle", "hsmallscrollbar", TsxSmallScrollBar::StaticClass()},
        {"listboxitemstyle", "check", TsxCheckBox::StaticClass()},
        {"listboxitemstyle", "text", TsxText::StaticClass()},
        {"scrollbarstyle", "leftbutton", TsxSpeedButton::StaticClass()},
        {"scrollbarstyle", "rightbutton", TsxSpeedButton::StaticClass()},
        {"scrollbarstyle", "topbutton", TsxSpeedButton::StaticClass()},
        {"scrollbarstyle", "bottombutton", TsxSpeedButton::StaticClass()},
        {"scrollbarstyle", "htrack", TsxTrack::StaticClass()},
        {"scrollbarstyle", "vtrack", TsxTrack::StaticClass()},
        {"scrollbarhtrackstyle", "thumb", TsxThumb::StaticClass()},
        {"scrollbarvtrackstyle", "thumb", TsxThumb::StaticClass()},
        {"smallscrollbarstyle", "htrack", TsxTrack::StaticClass()},
        {"hthumbstyle", "background", TsxRoundRect::StaticClass()},
        {"vthumbstyle", "background", TsxRoundRect::StaticClass()},
        {"trackstyle", "thumb", TsxThumb::StaticClass()},
        {"trackbarstyle", "thumb", TsxThumb::StaticClass()},
        {"toolbuttonstyle", "image", TsxImage::StaticClass()},
        {"toolpathbuttonstyle", "path", TsxPath::StaticClass()},
        {"toolpathbuttonstyle", "pathowner", TsxLayout::StaticClass()},
        {"bitmapbuttonstyle", "image", TsxImage::StaticClass()},
        {"pathbuttonstyle", "path", TsxPath::StaticClass()},
        {"cornerbuttonstyle", "Background", TsxRectangle::StaticClass()},
        {"colorbuttonstyle", "fill", TsxShape::StaticClass()},
        {"statusbarstyle", "sizegrip", TsxVisualObject::StaticClass()},
        {"splitterstyle", "grip", TsxVisualObject::StaticClass()},
        {"progressbarstyle", "hindicator", TsxVisualObject::StaticClass()},
        {"progressbarstyle", "vindicator", TsxVisualObject::StaticClass()},
        {"anglebuttonstyle", "tick", TsxVisualObject::StaticClass()},
        {"anglebuttonstyle", "tracktext", TsxText::StaticClass()},
        {"expanderstyle", "button", TsxCustomButton::StaticClass()},
        {"expanderstyle", "checkbox", TsxCheckBox::StaticClass()},
        {"treeviewitemstyle", "button", TsxCustomButton::StaticClass()},
        {"treeviewitemstyle", "check", TsxCheckBox::StaticClass()},
        {"treeviewstyle", "content", TsxVisualObject::StaticClass()},
        {"framedscrollboxstyle", "content", TsxVisualObject::StaticClass()},
        {"textboxstyle", "content", TsxContent::StaticClass()},
        {"textboxstyle", "selection", TsxBrushObject::StaticClass()},
        {"numberboxstyle", "content", TsxContent::StaticClass()},
        {"spinboxstyle", "minusbutton", TsxCustomButton::StaticClass()},
        {"spinboxstyle", "plusbutton", TsxCustomButton::StaticClass()},
        {"memostyle", "content", TsxVisualObject::StaticClass()},
        {"memostyle", "foreground", TsxBrushObject::StaticClass()},
        {"comboboxstyle", "Content", TsxContent::StaticClass()},
        {"combolistboxstyle", "selection", TsxBrushObject::StaticClass()},
        {"tabcontrolstyle", "background", TsxVisualObject::StaticClass()},
        {"tabitemstyle", "text", TsxText::StaticClass()},
        {"imagecontrolstyle", "image", TsxImage::StaticClass()},
        {"imagelistboxitemstyle", "textborder", TsxVisualObject::StaticClass()},
        {"imagelistboxitemstyle", "text", TsxText::StaticClass()},
    };
    // SCOPED_TRACE tags each failure with style and part. The ASSERT stops the loop at the first
    // missing part, so parts listed after it go unchecked in that run.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Style) + "/" + c.Part);
        TsxObject* part = Part<TsxObject>(ThemeRoot(), c.Style, c.Part);
        ASSERT_NE(part, nullptr);
        // InheritsFrom accepts the listed class or any class derived from it. TsxVisualObject
        // entries therefore only require some visual object, while others pin a narrower class.
        EXPECT_TRUE(part->ClassType()->InheritsFrom(c.Class)) << part->ClassName();
    }
    // The panels tree's "container" must hold a TsxText named "text", which a label bound to it
    // fills with its caption.
    TsxObject* container = PanelsRoot().FindResource("container");
    ASSERT_NE(container, nullptr);
    EXPECT_NE(dynamic_cast<TsxText*>(container->FindResource("text")), nullptr);
}

TEST_F(MainThemeTest, TheFiveBrushesCarryTheirGradients) {
    const struct {
        const char* Name;
        std::vector<std::string> Colors;
        bool LeftToRight;
    } cases[] = {
        {"scrollbtn", {"#FFFAFAFA", "#FFDEDEDE"}, false}, {"scrolltrack", {"#FFC5C5C5", "#FFF2F2F2"}, false},
        {"thumb", {"#FFC1CCDA", "#FF8793B1"}, false},     {"vscroll", {"#FFFAFAFA", "#FFDEDEDE"}, true},
        {"button", {"#FFFCFCFC", "#FFB8B8B8"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // "thumb" and "button" are also names of parts inside the styles, which
        // a search of the whole tree meets first; the brushes are the root's own.
        TsxBrushObject* brush = nullptr;
        for (TsxObject* child : ThemeRoot().ChildObjects())
            if (SameText(child->ResourceName(), c.Name)) brush = dynamic_cast<TsxBrushObject*>(child);
        ASSERT_NE(brush, nullptr);
        // Every one of the five must be a gradient brush. Only "vscroll" has its stop at (1, 0);
        // the other four must not.
        EXPECT_EQ(brush->Brush()->Style(), sxBrushGradient);
        EXPECT_EQ(GradientColors(*brush->Brush()), c.Colors);
        EXPECT_EQ(RunsLeftToRight(*brush->Brush()), c.LeftToRight);
    }
}

TEST_F(MainThemeTest, TheButtonFacesShareTheLightGradientTheOutlineAndThePressedGlow) {
    // Both faces must share the same two-stop gradient, outline colour and pressed glow, checked
    // in one loop.
    for (const char* style : {"speedbuttonstyle", "popupboxstyle"}) {
        SCOPED_TRACE(style);
        auto* face = Part<TsxShape>(ThemeRoot(), style, "background");
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(GradientColors(*face->Fill()), (std::vector<std::string>{"#FFFCFCFC", "#FFB8B8B8"}));
        EXPECT_FALSE(RunsLeftToRight(*face->Fill()));
        EXPECT_EQ(face->Stroke()->GetColor(), "#FF525252");
        auto* glow = EffectOf<TsxInnerGlowEffect>(*face);
        ASSERT_NE(glow, nullptr);
        // The inner glow is disabled at rest; its trigger string names the pressed state that
        // turns it on, which the speed-button scene test exercises.
        EXPECT_EQ(glow->Trigger(), "IsPressed=true");
        EXPECT_EQ(glow->GlowColor(), "#FF4F4848");
        EXPECT_FLOAT_EQ(glow->Softness(), 0.4f);
        EXPECT_FLOAT_EQ(glow->Opacity(), 0.9f);
        EXPECT_FALSE(glow->Enabled());
    }
    auto* popupFace = Part<TsxRectangle>(ThemeRoot(), "popupboxstyle", "background");
    ASSERT_NE(popupFace, nullptr);
    EXPECT_FLOAT_EQ(popupFace->xRadius(), 3);
    TsxGlowEffect* focus = nullptr;
    // The class is compared exactly, not with dynamic_cast. Only a child whose class is exactly
    // TsxGlowEffect is taken, even if other effects derive from it.
    for (TsxObject* child : popupFace->ChildObjects())
        if (child->ClassType() == TsxGlowEffect::StaticClass()) focus = static_cast<TsxGlowEffect*>(child);
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->Trigger(), "IsFocused=true");
    EXPECT_EQ(focus->GlowColor(), "#FF3D74B3");
    EXPECT_FLOAT_EQ(focus->Softness(), 0.03f);
    EXPECT_FLOAT_EQ(focus->Opacity(), 1);

    auto* popupText = Part<TsxText>(ThemeRoot(), "popupboxstyle", "text");
    ASSERT_NE(popupText, nullptr);
    EXPECT_EQ(popupText->Fill()->GetColor(), "#FF050505");
    EXPECT_FALSE(popupText->WordWrap());
    auto* speedText = Part<TsxText>(ThemeRoot(), "speedbuttonstyle", "text");
    ASSERT_NE(speedText, nullptr);
    // Only the speed button's text has its padding pinned. For the popup box, the text colour and
    // the absence of word wrap are checked instead.
    EXPECT_EQ(speedText->Padding()->Rect(), (TsxRect{6, 2, 6, 2}));
}

TEST_F(MainThemeTest, TheCheckBoxAndTheListCarryTheirLooks) {
    auto* box = Part<TsxRectangle>(ThemeRoot(), "checkboxstyle", "background");
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->Width(), 13);
    EXPECT_FLOAT_EQ(box->Height(), 13);
    // The checkbox gradient has four stops. Only the offsets of the middle two are pinned; the
    // outer stops' offsets are left unchecked.
    EXPECT_EQ(GradientColors(*box->Fill()),
              (std::vector<std::string>{"#FFE8ECF1", "#FF879BB1", "#FFE4E7ED", "#FF8793B1"}));
    EXPECT_FLOAT_EQ(box->Fill()->Gradient()->Points()->GetPoint(1)->Offset(), 0.498f);
    EXPECT_FLOAT_EQ(box->Fill()->Gradient()->Points()->GetPoint(2)->Offset(), 0.956f);
    EXPECT_EQ(box->Stroke()->GetColor(), "#FF6E7FAB");

    auto* list = Part<TsxRectangle>(ThemeRoot(), "listboxstyle", "background");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Fill()->GetColor(), "#FFE6EDF7");
    EXPECT_EQ(list->Stroke()->GetColor(), "#FF8E8E8E");
    EXPECT_EQ(list->Margins()->Rect(), (TsxRect{1, 1, 1, 1}));
    auto* selection = Part<TsxBrushObject>(ThemeRoot(), "listboxstyle", "selection");
    auto* rows = Part<TsxBrushObject>(ThemeRoot(), "listboxstyle", "AlternatingRowBackground");
    // One ASSERT covers both lookups, so a failure does not say which brush object is missing.
    ASSERT_TRUE(selection && rows);
    EXPECT_EQ(selection->Brush()->GetColor(), "#80879BB1");
    EXPECT_EQ(rows->Brush()->GetColor(), "#20879BB1");
    auto* content = Part<TsxVisualObject>(ThemeRoot(), "listboxstyle", "content");
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->ClipChildren());
    auto* bar = Part<TsxScrollBar>(ThemeRoot(), "listboxstyle", "vscrollbar");
    // The small bar is cast to TsxScrollBar, so this passes only if the class stored for
    // "hsmallscrollbar" is a TsxScrollBar or derives from it.
    auto* small = Part<TsxScrollBar>(ThemeRoot(), "listboxstyle", "hsmallscrollbar");
    ASSERT_TRUE(bar && small);
    EXPECT_FLOAT_EQ(bar->Width(), 16);
    EXPECT_EQ(bar->Align(), vaRight);
    EXPECT_FLOAT_EQ(small->Height(), 8);
    // The small scroll bars are stored hidden. The full-size vertical bar is 16 wide and aligned
    // right.
    EXPECT_FALSE(small->Visible());

    auto* check = Part<TsxCheckBox>(ThemeRoot(), "listboxitemstyle", "check");
    ASSERT_NE(check, nullptr);
    EXPECT_FLOAT_EQ(check->Width(), 20);
    // The item check is stored hidden and unable to take focus.
    EXPECT_FALSE(check->CanFocused());
    EXPECT_FALSE(check->Visible());
}

TEST_F(MainThemeTest, TheWindowsOwnPanelsCarryTheirLooks) {
    auto* container = dynamic_cast<TsxRectangle*>(PanelsRoot().FindResource("container"));
    ASSERT_NE(container, nullptr);
    // The container draws only its outline: no fill, radius 4, rounded top corners only, and
    // clipping of its children.
    EXPECT_EQ(container->Fill()->Style(), sxBrushNone);
    EXPECT_EQ(container->Stroke()->GetColor(), "#FF828282");
    EXPECT_FLOAT_EQ(container->xRadius(), 4);
    EXPECT_EQ(container->Corners(), (TsxCorners{sxCornerTopLeft, sxCornerTopRight}));
    EXPECT_TRUE(container->ClipChildren());
    auto* text = dynamic_cast<TsxText*>(container->FindResource("text"));
    ASSERT_NE(text, nullptr);
    // The caption bar is the text's direct parent. It must be a rectangle aligned to the bottom,
    // 19 high, with its own translucent fill and stroke.
    auto* bar = dynamic_cast<TsxRectangle*>(text->Parent());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Align(), vaBottom);
    EXPECT_FLOAT_EQ(bar->Height(), 19);
    EXPECT_EQ(bar->Fill()->GetColor(), "#5AE6E6E6");
    EXPECT_EQ(bar->Stroke()->GetColor(), "#FFA0A0A0");
    EXPECT_FLOAT_EQ(text->Font()->Size(), 11);

    TsxObject* iconpanel = PanelsRoot().FindResource("iconpanel");
    ASSERT_NE(iconpanel, nullptr);
    // The icon panel's face is found by name inside it and must fill its contents with a
    // three-stop gradient and radius 13.
    auto* face = dynamic_cast<TsxRectangle*>(iconpanel->FindResource("background"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Align(), vaContents);
    EXPECT_FLOAT_EQ(face->xRadius(), 13);
    EXPECT_EQ(GradientColors(*face->Fill()), (std::vector<std::string>{"#FFE5E5E5", "#A8E4E4E4", "#FFE1E1E1"}));
    EXPECT_FLOAT_EQ(face->Fill()->Gradient()->Points()->GetPoint(1)->Offset(), 0.486f);
    EXPECT_EQ(face->Stroke()->GetColor(), "#FFB2B2B2");
}

TEST_F(MainThemeTest, LoadingATreeRestylesTheScenesOfTheComponent) {
    stylefx::TStyledScene scene;
    // The scene is registered only after SetUp's own load, so only the reload below is counted,
    // giving exactly one UpdateStyle call.
    Theme.AddSceneRef(&scene);
    LoadMainTheme(Theme);
    EXPECT_EQ(scene.UpdateStyleCalls, 1);
    // The scene is a local that dies before the fixture's Theme. Unregistering it keeps Theme from
    // holding a pointer to a destroyed scene.
    Theme.RemoveSceneRef(&scene);
}

// Streams --------------------------------------------------------------------------------

// Records what the reader could not place: an unknown class, an unknown
// property, a value of the wrong kind. A sound tree gives none.
class TReadFaults : public TObject {
    SX_CLASS(TReadFaults, TObject)
public:
    // Each fault is stored and marked handled so the reader keeps going. Messages then collects
    // every fault in the stream, not only the first.
    void Record(TReader* Reader, const std::string& Message, bool& Handled) {
        Messages.push_back(Message);
        Handled = true;
    }
    std::vector<std::string> Messages;
};

std::vector<std::uint8_t> ResourceBytes(const char* Name) {
    const TResourceEntry* entry = FindResource(Name);
    // An unknown resource name gives an empty vector, which the round-trip test treats as a
    // failure.
    if (!entry) return {};
    return {entry->Data, entry->Data + entry->Size};
}

// Serializes Root and its whole subtree into a memory stream and returns the bytes.
std::vector<std::uint8_t> BinaryOf(TsxObject& Root) {
    TMemoryStream stream;
    Root.SaveToBinStream(stream);
    return stream.Bytes();
}

// The parameter is the resource name of one stored tree; the suite is instantiated once for each
// tree.
class MainThemeStreamTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MainThemeStreamTest, EveryClassAndPropertyOfTheTreeIsKnown) {
    TResourceStream stream(GetParam());
    // A throwaway reader reads past the signature and prefix to the root's class name, so a root
    // of the right class can be created before the real read.
    TReader probe(stream, 4096);
    probe.ReadSignature();
    probe.ReadPrefix();
    TClass rootClass = FindClass(probe.ReadStr());
    // The probe advanced the shared stream, so it is rewound and the real reader starts again from
    // the signature.
    stream.SetPosition(0);
    TOwned<TComponent> root(rootClass->CreateComponent(nullptr));
    TReadFaults faults;
    TReader reader(stream, 4096);
    reader.OnError = Method<&TReadFaults::Record>(&faults);
    // The root is filled from the stream with OnError routed to faults. Any unknown class,
    // property or mistyped value appears in Messages.
    reader.ReadRootComponent(root.get());
    EXPECT_EQ(faults.Messages, std::vector<std::string>{});
    // The read must consume the stream exactly, leaving no trailing bytes unread.
    EXPECT_EQ(stream.Position(), stream.Size());
}

TEST_P(MainThemeStreamTest, BinaryToTextAndBackGivesTheSameBytes) {
    const std::vector<std::uint8_t> embedded = ResourceBytes(GetParam());
    ASSERT_FALSE(embedded.empty());
    TResourceStream binary(GetParam());
    TMemoryStream text;
    // Converts the stored binary to text, then back to binary. The result must equal the embedded
    // bytes exactly, so the conversion keeps every value and its encoding.
    ObjectBinaryToText(binary, text);
    // Writing left the text stream at its end; without rewinding, the text-to-binary step would
    // find nothing to read.
    text.SetPosition(0);
    TMemoryStream again;
    ObjectTextToBinary(text, again);
    EXPECT_EQ(again.Bytes(), embedded);
}

TEST_P(MainThemeStreamTest, ATreeReadAndWrittenAgainReadsBackTheSame) {
    // Any parameter other than MainThemeResource takes the panels stream.
    std::unique_ptr<TStream> stream =
        std::string(GetParam()) == MainThemeResource ? MainThemeStream() : MainPanelsStream();
    TsxResources first(nullptr);
    LoadResourcesBin(first, *stream);
    ASSERT_NE(first.StyleRoot(), nullptr);
    // The first write is the reference. The second load is written again and must match it byte
    // for byte, and both trees must hold the same number of objects.
    const std::vector<std::uint8_t> written = BinaryOf(*first.StyleRoot());
    TMemoryStream copy;
    copy.WriteBuffer(written.data(), static_cast<std::int64_t>(written.size()));
    // Rewound so LoadResourcesBin reads the copy from its start.
    copy.SetPosition(0);
    TsxResources second(nullptr);
    LoadResourcesBin(second, copy);
    ASSERT_NE(second.StyleRoot(), nullptr);
    EXPECT_EQ(BinaryOf(*second.StyleRoot()), written);
    EXPECT_EQ(DescendantCount(*second.StyleRoot()), DescendantCount(*first.StyleRoot()));
}

INSTANTIATE_TEST_SUITE_P(BothTrees, MainThemeStreamTest, ::testing::Values(MainThemeResource, MainPanelsResource));

// In a scene ------------------------------------------------------------------------------

// A scene styled by the theme, the panels tree alive beside it (its looks
// are found by name, as the form's second resources component provides
// them), and the animation clock driven by the test.
class MainThemeSceneTest : public stylefx::StyledTest {
protected:
    // The base SetUp runs first so Resources() exists for the theme. The panels load into FPanels,
    // and any running animation thread is freed so that later animations read the test's clock.
    void SetUp() override {
        StyledTest::SetUp();
        LoadMainTheme(Resources());
        LoadMainPanels(*FPanels);
        sxFreeAniThread();
        // Animations now read FNow, which advances only through Tick. The lambda captures this,
        // which is why TearDown clears the clock source.
        sxSetAniClockSource([this] { return FNow; });
    }
    void TearDown() override {
        // The panels are freed and the clock source cleared before the base TearDown, so nothing
        // is left holding the fixture's lambda after the fixture is gone.
        FPanels.reset();
        sxFreeAniThread();
        sxSetAniClockSource(nullptr);
        StyledTest::TearDown();
    }
    void Tick(double Seconds) {
        FNow += Seconds;
        // If no animation thread exists yet, only the clock advances. Otherwise the thread is
        // stepped once at the new time.
        if (TsxAniThread* clock = AniThread()) clock->DoSyncTimer();
    }
    // A styled control inside a style is styled when it is first painted.
    template <class T = TsxControl>
    T* StyledPart(TsxObject& Owner, const std::string& Name) {
        auto* part = dynamic_cast<T*>(Owner.FindResource(Name));
        // Applying the resource now builds the part's own style tree. Parts nested inside it, such
        // as a track's thumb, can only be found after this.
        if (part) part->ApplyResource();
        return part;
    }
    template <class T>
    T* Make(const std::string& Name, float Width = 100, float Height = 40) {
        T* control = MakeControl<T>(Name);
        // Bounds are set before styling so the style tree is laid out at this size.
        control->SetBounds(0, 0, Width, Height);
        control->ApplyResource();
        return control;
    }

private:
    // The start value is arbitrary; Tick only adds to it.
    double FNow = 1000;
    TOwned<TsxResources> FPanels{new TsxResources(nullptr)};
};

TEST_F(MainThemeSceneTest, EveryControlClassTakesItsLookFromTheTheme) {
    const struct {
        TClass Class;
        const char* Style;
    } cases[] = {
        {TsxSpeedButton::StaticClass(), "speedbuttonstyle"},   {TsxButton::StaticClass(), "buttonstyle"},
        {TsxPopupBox::StaticClass(), "popupboxstyle"},         {TsxCheckBox::StaticClass(), "checkboxstyle"},
        {TsxPathCheckBox::StaticClass(), "pathcheckboxstyle"}, {TsxRadioButton::StaticClass(), "radiobuttonstyle"},
        {TsxLabel::StaticClass(), "labelstyle"},               {TsxValueLabel::StaticClass(), "valuelabelstyle"},
        {TsxScrollBar::StaticClass(), "scrollbarstyle"},       {TsxSmallScrollBar::StaticClass(), "smallscrollbarstyle"},
        {TsxTrack::StaticClass(), "trackstyle"},               {TsxTrackBar::StaticClass(), "trackbarstyle"},
        {TsxPanel::StaticClass(), "panelstyle"},               {TsxGroupBox::StaticClass(), "groupboxstyle"},
        {TsxStatusBar::StaticClass(), "statusbarstyle"},       {TsxToolBar::StaticClass(), "toolbarstyle"},
        {TsxToolButton::StaticClass(), "toolbuttonstyle"},     {TsxToolPathButton::StaticClass(), "toolpathbuttonstyle"},
        {TsxRoundButton::StaticClass(), "roundbuttonstyle"},   {TsxCircleButton::StaticClass(), "circlebuttonstyle"},
        {TsxBitmapButton::StaticClass(), "bitmapbuttonstyle"}, {TsxPathButton::StaticClass(), "pathbuttonstyle"},
        {TsxCornerButton::StaticClass(), "cornerbuttonstyle"}, {TsxPopupButton::StaticClass(), "popupbuttonstyle"},
        {TsxBackground::StaticClass(), "backgroundstyle"},
    };
    // Each control is created without an owner, placed in the scene, styled, compared with its
    // style and freed before the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Style);
        TsxObject* style = Resources().StyleRoot()->FindResource(c.Style);
        ASSERT_NE(style, nullptr);
        auto* control = dynamic_cast<TsxControl*>(c.Class->CreateComponent(nullptr));
        ASSERT_NE(control, nullptr);
        Scene().AddObject(control);
        control->ApplyResource();
        ASSERT_NE(control->StyleObject(), nullptr);
        // The control's style tree must have the same root class and the same number of objects as
        // the theme's style of that name.
        EXPECT_EQ(control->StyleObject()->ClassType(), style->ClassType());
        EXPECT_EQ(DescendantCount(*control->StyleObject()), DescendantCount(*style));
        control->Free();
    }
}

TEST_F(MainThemeSceneTest, ASizeContainerShowsItsTextInItsBottomBarAndClips) {
    TsxLabel* container = Make<TsxLabel>("icon64", 120, 154);
    // Make has already styled the label with its default look. SetResource then switches it to the
    // panels tree's "container", which is found by name.
    container->SetResource("container");
    container->SetText(u"64x64");
    auto* text = dynamic_cast<TsxText*>(container->FindResource("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), u"64x64");
    // The caption bar spans the bottom 19 units of the container.
    const TsxRect bar = text->VisualParent()->GetAbsoluteRect();
    const TsxRect box = container->GetAbsoluteRect();
    EXPECT_FLOAT_EQ(bar.Bottom, box.Bottom);
    // With a height of 154, the caption bar spans the bottom 19 units, from box.Bottom - 19 to
    // box.Bottom, across the full width.
    EXPECT_FLOAT_EQ(bar.Top, box.Bottom - 19);
    EXPECT_FLOAT_EQ(bar.Left, box.Left);
    EXPECT_FLOAT_EQ(bar.Right, box.Right);
    // The outline covers the container and clips what lies inside it.
    TsxVisualObject* outline = container->StyleObject();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->ClipChildren());
    // The style root itself is the outline. It covers exactly the label's rectangle and clips its
    // children.
    EXPECT_EQ(outline->GetAbsoluteRect(), box);
}

TEST_F(MainThemeSceneTest, PressingASpeedButtonShowsTheInnerGlowAndReleasingRemovesIt) {
    auto* button = Make<TsxSpeedButton>("btnFit", 71, 27);
    auto* face = dynamic_cast<TsxVisualObject*>(button->FindResource("background"));
    ASSERT_NE(face, nullptr);
    auto* glow = EffectOf<TsxInnerGlowEffect>(*face);
    ASSERT_NE(glow, nullptr);
    EXPECT_FALSE(glow->Enabled());
    // A left press at (10, 10) lies inside the 71 by 27 button. It enables the glow at once, with
    // no Tick needed, and release disables it again.
    button->MouseDown(mbLeft, {}, 10, 10);
    EXPECT_TRUE(glow->Enabled());
    button->MouseUp(mbLeft, {}, 10, 10);
    EXPECT_FALSE(glow->Enabled());
}

TEST_F(MainThemeSceneTest, CheckingASizeCheckBoxFadesItsMarkInWithinATenthOfASecond) {
    auto* box = Make<TsxCheckBox>("check64", 25, 19);
    auto* mark = dynamic_cast<TsxPath*>(box->FindResource("checkmark"));
    ASSERT_NE(mark, nullptr);
    // Styling an unchecked box leaves the mark hidden, without a flash.
    Tick(0.01);
    // Both colours are AARRGGBB, so alpha 00 means the mark is invisible although its RGB differs
    // from the checked colour.
    EXPECT_EQ(mark->Fill()->GetColor(), "#00034E9E");
    box->SetIsChecked(true);
    Tick(0.05);
    const TsxColor halfway = mark->Fill()->GetSolidColor();
    // Shifting by 24 leaves the alpha byte. After 0.05 of the 0.1-second fade it must lie strictly
    // between 0x20 and 0xE0.
    EXPECT_GT(halfway >> 24, 0x20u) << "on its way in";
    EXPECT_LT(halfway >> 24, 0xE0u) << "not there yet";
    Tick(0.05);
    // The second 0.05 completes the fade in, reaching the opaque checked colour exactly.
    EXPECT_EQ(mark->Fill()->GetColor(), "#FF111111");
    box->SetIsChecked(false);
    // Unchecking fades back to the hidden colour within the same 0.1 seconds.
    Tick(0.1);
    EXPECT_EQ(mark->Fill()->GetColor(), "#00034E9E");
}

TEST_F(MainThemeSceneTest, AScrollBarThumbDimsUnderThePointerAndComesBack) {
    auto* bar = Make<TsxScrollBar>("bar", 200, 16);
    bar->SetViewportSize(20);
    // The track must be styled first, because its thumb exists only inside the track's style tree.
    auto* track = StyledPart<TsxCustomTrack>(*bar, "htrack");
    ASSERT_NE(track, nullptr);
    auto* thumb = StyledPart(*track, "thumb");
    ASSERT_NE(thumb, nullptr);
    auto* face = dynamic_cast<TsxVisualObject*>(thumb->FindResource("background"));
    ASSERT_NE(face, nullptr);
    thumb->MouseEnter();
    Tick(0.2);
    // Hovering for 0.2 seconds dims the thumb face to 0.8 opacity, and leaving for another 0.2
    // restores it to 1.
    EXPECT_FLOAT_EQ(face->Opacity(), 0.8f);
    thumb->MouseLeave();
    Tick(0.2);
    EXPECT_FLOAT_EQ(face->Opacity(), 1);
}

TEST_F(MainThemeSceneTest, TheScrollBarStepButtonsPaintWithTheSharedButtonBrush) {
    auto* bar = Make<TsxScrollBar>("bar", 200, 16);
    auto* left = StyledPart(*bar, "leftbutton");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(left->StyleObject(), nullptr);
    // The step button's first style child must paint through a resource brush rather than its own.
    auto* cell = dynamic_cast<TsxShape*>(left->StyleObject()->GetChild(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Fill()->Style(), sxBrushResource);
    const TsxBrush* painted = cell->Fill()->Resource()->GetBrush();
    ASSERT_NE(painted, nullptr);
    // The colours match the "scrollbtn" brush. The "vscroll" brush has the same colours, so only
    // the colours are pinned here, not which of the two is shared.
    EXPECT_EQ(GradientColors(*painted), (std::vector<std::string>{"#FFFAFAFA", "#FFDEDEDE"}));
}

}  // namespace
