// The design-time registration: what it puts into the host registry, in
// order, the package record made at start-up, the component editors it
// installs, and the classes only it makes readable from stored forms.
#include "designers/sx_reg.h"

#include <gtest/gtest.h>

#include "controls/sx_actions.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_colorbutton.h"
#include "controls/sx_controls_window.h"
#include "controls/sx_dbctrls_navigator.h"
#include "controls/sx_extctrls_compound_editors.h"
#include "controls/sx_extctrls_dockbar.h"
#include "controls/sx_extctrls_imagelist.h"
#include "controls/sx_memo.h"
#include "designers/sx_dsgn_imglist.h"
#include "designers/sx_dsgn_lang.h"
#include "platform/ide/registry.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/deferred.h"
#include "scene/sx_ani_bitmap.h"
#include "scene/sx_ani_color.h"
#include "scene/sx_ani_float.h"
#include "scene/sx_ani_keys.h"
#include "scene/sx_brush_object.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_effects.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_objects_text.h"
#include "scene/sx_scene_background.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_lang.h"
#include "scene/sx_scene_resources.h"
#include "tests/controls/stored_form.h"

namespace {

using Strings = std::vector<std::string>;

// The classes registered without a palette button, in their order.
const Strings NoIconClasses = {
    "TsxBrushObject", "TsxPathObject", "TsxBitmapObject", "TsxColorAnimation", "TsxFloatAnimation",
    "TsxBitmapAnimation", "TsxRectAnimation", "TsxColorKeyAnimation", "TsxFloatKeyAnimation",
    "TsxGradientAnimation", "TsxPathAnimation", "TsxShadowEffect", "TsxBlurEffect", "TsxGlowEffect",
    "TsxBevelEffect", "TsxReflectionEffect", "TsxLayout", "TsxScaledLayout", "TsxGridLayout", "TsxLine",
    "TsxRectangle", "TsxRoundRect", "TsxEllipse", "TsxPie", "TsxArc", "TsxText", "TsxPath", "TsxImage",
    "TsxPaintBox", "TsxCircle", "TsxBlurRectangle", "TsxBlurRoundRect", "TsxSidesRectangle",
    "TsxControl", "TsxBackground", "TsxPanel", "TsxToolBar", "TsxStatusBar", "TsxLabel",
    "TsxValueLabel", "TsxButton", "TsxRoundButton", "TsxBitmapButton", "TsxCheckBox", "TsxPathCheckBox",
    "TsxRadioButton", "TsxSizeGrip", "TsxFrame", "TsxTrack", "TsxTrackBar", "TsxThumb", "TsxScrollBar",
    "TsxSmallScrollBar", "TsxGroupBox", "TsxProgressBar", "TsxAniIndicator", "TsxSpeedButton",
    "TsxScrollBox", "TsxVertScrollBox", "TsxFramedScrollBox", "TsxFramedVertScrollBox", "TsxSpinBox",
    "TsxTextBox", "TsxRoundTextBox", "TsxListBox", "TsxListBoxItem", "TsxStringListBox",
    "TsxStringComboBox", "TsxTabItem", "TsxTabControl", "TsxColorQuad", "TsxColorPicker",
    "TsxGradientEdit", "TsxColorBox", "TsxHorzListBox", "TsxNumberBox", "TsxAngleButton", "TsxMemo",
    "TsxPopupBox", "TsxBitmapStateButton", "TsxPathButton", "TsxCornerButton", "TsxPopupButton",
    "TsxIPhoneButton", "TsxDockBar", "TsxCloseButton", "TsxExpanderButton", "TsxExpander",
    "TsxImageViewer", "TsxCircleButton", "TsxTreeView", "TsxTreeViewItem", "TsxToolButton",
    "TsxToolPathButton", "TsxWindow", "TsxImageListBox", "TsxHorzImageListBox", "TsxSplitter",
    "TsxDropTarget", "TsxColorButton", "TsxImageControl", "TsxSelection", "TsxSelectionPoint",
    "TsxDesignFrame", "TsxPopup", "TsxMessagePopup", "TsxPlotGrid", "TsxInspector",
    "TsxCompoundTrackBar", "TsxCompoundAngleBar", "TsxCompoundTextBox", "TsxCompoundMemo",
    "TsxCompoundNumberBox", "TsxCompoundPopupBox", "TsxCompoundColorButton", "TsxCompoundImage",
    "TsxHudWindow", "TsxHudButton", "TsxHudSpeedButton", "TsxHudTrack", "TsxHudTrackBar",
    "TsxHudScrollBar", "TsxHudTextBox", "TsxHudNumberBox", "TsxHudListBox", "TsxHudComboBox",
    "TsxHudStringComboBox", "TsxHudImageListBox", "TsxHudHorzImageListBox", "TsxHudMemo",
    "TsxHudAngleButton", "TsxHudPopupBox", "TsxHudHorzListBox", "TsxHudLabel", "TsxHudCheckBox",
    "TsxHudRadioButton", "TsxHudGroupBox", "TsxHudTabControl", "TsxHudTabItem", "TsxHudPanel",
    "TsxHudCloseButton", "TsxHudStatusBar", "TsxHudSizeGrip", "TsxHudRoundButton", "TsxHudCornerButton",
    "TsxHudCircleButton", "TsxHudRoundTextBox", "TsxHudSpinBox", "TsxDBLabel", "TsxDBImage",
    "TsxDBTextBox", "TsxDBNavigator", "TsxNavButton", "TsxNonSXLayout"
};

// Starts and ends with a registry the registration has not filled.
class RegisterTest : public ::testing::Test {
protected:
    // The default style is loaded, then the host registry is cleared, so each test starts with no
    // host registrations of any kind.
    void SetUp() override {
        sxLoadDefaultStyle();
        IDERegistry().Clear();
    }
    // Clearing again keeps one test's Register call out of the next test. The stored-form test
    // depends on this: it expects GetClass("TsxWindow") to be null before it registers.
    void TearDown() override { IDERegistry().Clear(); }
};

TEST_F(RegisterTest, FillsThePaletteAndTheEditorsInOrder) {
    sx_reg::Register();
    const TIDERegistry& host = IDERegistry();

    Strings palette, noIcon;
    // Each entry is recorded as "Page:Name". Entries with an empty Page are the ones without a
    // palette button, so they come out with a leading colon, e.g. ":TsxLine".
    for (const TPaletteRegistration& r : host.Components())
        (r.Page.empty() ? noIcon : palette).push_back(r.Page + ":" + r.ComponentClass->Name);
    // Dropping the first character turns ":TsxLine" into "TsxLine", so the list can be compared
    // directly with NoIconClasses.
    for (std::string& name : noIcon) name.erase(0, 1);
    EXPECT_EQ(palette, (Strings{"Saxel:TsxScene", "Saxel:TsxResources", "Saxel:TsxLang", "Saxel:TsxImageList",
                                "Saxel:TsxBrushDialog"}));
    // Asserting the count first means an accidental edit to the expected list fails as a plain
    // size mismatch rather than a long diff.
    ASSERT_EQ(NoIconClasses.size(), 154u);
    EXPECT_EQ(noIcon, NoIconClasses);
    // 5 palette entries plus 154 others gives 159 in all. Asserting this before reading element 4
    // keeps the next check from indexing past the end.
    ASSERT_EQ(host.Components().size(), 5 + NoIconClasses.size());
    // All five palette entries come before every entry without a button, so index 4 is the last
    // palette class, TsxBrushDialog.
    EXPECT_EQ(host.Components()[4].ComponentClass->Name, std::string("TsxBrushDialog")) << "the page comes first";

    Strings componentEditors;
    // Each component editor registration is rendered as the edited class followed by the class the
    // editor creates. Only two are expected, the image list's first.
    for (const TComponentEditorRegistration& r : host.ComponentEditors())
        componentEditors.push_back(std::string(r.ComponentClass->Name) + " " + r.Editor->InstanceClass()->Name);
    EXPECT_EQ(componentEditors, (Strings{"TsxImageList TsxImgListEditor", "TsxLang TsxLangEditor"}));
}

// SetUp has already cleared the registry and Register is never called here. Finding the record
// therefore shows that Clear keeps package records, and that this record comes from start-up.
TEST_F(RegisterTest, StartUpRecordsThePackageWithoutRegistering) {
    const std::vector<TPackageRecord>& packages = IDERegistry().Packages();
    const auto saxel = std::find_if(packages.begin(), packages.end(),
                                    [](const TPackageRecord& p) { return p.Package == "saxel"; });
    ASSERT_NE(saxel, packages.end());
    EXPECT_EQ(saxel->Unit, "sx_reg");
    // The record holds the address of the registration function, compared by identity, so the host
    // can run it later.
    EXPECT_EQ(saxel->Register, &sx_reg::Register);
}

TEST_F(RegisterTest, AStoredFormWithAWindowAndADockBarReadsOnlyAfterRegister) {
    const std::string text =
        "object Form1: TForm\n"
        "  object sxScene1: TsxScene\n"
        "    object Root1: TsxBackground\n"
        "      object Window1: TsxWindow\n"
        "        Text = 'Tools'\n"
        "        object DockBar1: TsxDockBar\n"
        "        end\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "end\n";
    // Before Register neither class can be found by name, so reading the text fails with
    // EClassNotFound instead of producing a partial form.
    EXPECT_EQ(GetClass("TsxWindow"), nullptr);
    EXPECT_EQ(GetClass("TsxDockBar"), nullptr);
    EXPECT_THROW(formfx::ReadFormText(text), EClassNotFound);

    sx_reg::Register();
    TOwned<TForm> form = formfx::ReadFormText(text);
    auto* window = formfx::Find<TsxWindow>(*form, "Window1");
    auto* dockBar = formfx::Find<TsxDockBar>(*form, "DockBar1");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(dockBar, nullptr);
    EXPECT_EQ(window->Text(), u"Tools");
    // The dock bar's parent is the window, matching the nesting in the text.
    EXPECT_EQ(dockBar->Parent(), window);
    form.reset();

    // Clear drops the classes Register made readable, but TsxRectangle is still found, because the
    // program registers it itself.
    IDERegistry().Clear();
    EXPECT_EQ(GetClass("TsxWindow"), nullptr) << "unknown again once the host forgets the package";
    EXPECT_NE(GetClass("TsxRectangle"), nullptr) << "what the program registers itself stays";
}

TEST_F(RegisterTest, ComponentEditorsOpenTheDesignerOnTheEditedComponent) {
    sx_reg::Register();
    // The same picture is added twice, so the list holds two bitmaps.
    TOwned<TsxImageList> list(new TsxImageList(nullptr));
    TsxBitmap picture(8, 8);
    list->AddBitmap(&picture);
    list->AddBitmap(&picture);
    TOwned<TsxLang> lang(new TsxLang(nullptr));

    // -1 stays if the queued call never runs, so the check below fails instead of passing by
    // accident.
    int listItems = -1;
    // The call is queued before Edit, so it runs inside the designer's modal loop. It reads the
    // open designer, then cancels it so that Edit returns.
    QueueCall([&] {
        ASSERT_NE(ImageListDesigner, nullptr);
        listItems = ImageListDesigner->ImageList->GetCount();
        ImageListDesigner->SetModalResult(mrCancel);
    });
    TOwned<TComponentEditor> listEditor = IDERegistry().CreateComponentEditor(list.get());
    ASSERT_NE(listEditor, nullptr);
    listEditor->Edit();
    // The designer saw both bitmaps, and cancelling left the list's own count at 2.
    EXPECT_EQ(listItems, 2);
    EXPECT_EQ(list->BitmapCount(), 2);

    TsxLang* edited = nullptr;
    QueueCall([&] {
        ASSERT_NE(LangDesigner, nullptr);
        edited = LangDesigner->Lang();
        LangDesigner->SetModalResult(mrCancel);
    });
    TOwned<TComponentEditor> langEditor = IDERegistry().CreateComponentEditor(lang.get());
    ASSERT_NE(langEditor, nullptr);
    langEditor->Edit();
    // The language designer edits the very instance passed to CreateComponentEditor; compared by
    // address.
    EXPECT_EQ(edited, lang.get());
}

TEST_F(RegisterTest, InstallsThePropertyEditorsInOrder) {
    sx_reg::Register();
    Strings editors;
    // Each registration is rendered as "type class property editor", with "*" standing for a null
    // class or an empty property name. "TsxGradient * * TsxGradientProperty" therefore covers
    // every property of that type on any class.
    for (const TPropertyEditorRegistration& r : IDERegistry().PropertyEditors())
        editors.push_back(r.Type.Name() + " " + (r.ComponentClass ? r.ComponentClass->Name : "*") + " " +
                          (r.PropertyName.empty() ? "*" : r.PropertyName) + " " + r.Editor->InstanceClass()->Name);
    EXPECT_EQ(editors, (Strings{
                           "string TsxLang Lang TsxLangProperty",
                           "string TsxEffect Trigger TsxTriggerProperty",
                           "string TsxAnimation Trigger TsxTriggerProperty",
                           "string TsxBrush Color TsxColorProperty",
                           "string TsxColorKey Value TsxColorProperty",
                           "string TsxGlowEffect GlowColor TsxColorProperty",
                           "string TsxShadowEffect ShadowColor TsxColorProperty",
                           "string TsxColorAnimation StartValue TsxColorProperty",
                           "string TsxColorAnimation StopValue TsxColorProperty",
                           "string TsxColorKey Value TsxColorProperty",
                           "string TsxColorButton Color TsxColorProperty",
                           "string TsxCompoundColorButton Value TsxColorProperty",
                           "TsxGradient * * TsxGradientProperty",
                           "TsxBrush * * TsxBrushProperty",
                           "TsxBitmap * * TsxBitmapProperty",
                           "TsxPathData * * TsxPathDataProperty",
                           "TsxWideStrings * * TsxWideStringsProperty",
                           "TsxFont * * TsxFontProperty",
                           "TStrings TsxResources Resource TsxResourceProperty",
                       }));
}

// Asks the host which editor it would choose for a real property, not which entries exist.
// TsxBlurEffect and TsxFloatAnimation appear in no entry, so the Trigger cases expect the
// TsxEffect and TsxAnimation entries to reach them. The last three cases expect no editor: the
// Resource entry names only TsxResources, and a float StartValue has no editor registered for it.
TEST_F(RegisterTest, TheHostFindsTheEditorOfEachRegisteredProperty) {
    sx_reg::Register();
    struct Case {
        TClass Class;
        const char* Property;
        const char* Editor;  // "" for none
    };
    const Case cases[] = {
        {TsxLang::StaticClass(), "Lang", "TsxLangProperty"},
        {TsxBlurEffect::StaticClass(), "Trigger", "TsxTriggerProperty"},
        {TsxFloatAnimation::StaticClass(), "Trigger", "TsxTriggerProperty"},
        {TsxBrush::StaticClass(), "Color", "TsxColorProperty"},
        {TsxColorKey::StaticClass(), "Value", "TsxColorProperty"},
        {TsxGlowEffect::StaticClass(), "GlowColor", "TsxColorProperty"},
        {TsxShadowEffect::StaticClass(), "ShadowColor", "TsxColorProperty"},
        {TsxColorAnimation::StaticClass(), "StartValue", "TsxColorProperty"},
        {TsxColorAnimation::StaticClass(), "StopValue", "TsxColorProperty"},
        {TsxColorButton::StaticClass(), "Color", "TsxColorProperty"},
        {TsxCompoundColorButton::StaticClass(), "Value", "TsxColorProperty"},
        {TsxBrush::StaticClass(), "Gradient", "TsxGradientProperty"},
        {TsxGradientAnimation::StaticClass(), "StopValue", "TsxGradientProperty"},
        {TsxRectangle::StaticClass(), "Fill", "TsxBrushProperty"},
        {TsxBrushObject::StaticClass(), "Brush", "TsxBrushProperty"},
        {TsxBackground::StaticClass(), "Fill", "TsxBrushProperty"},
        {TsxImage::StaticClass(), "Bitmap", "TsxBitmapProperty"},
        {TsxBitmapAnimation::StaticClass(), "StartValue", "TsxBitmapProperty"},
        {TsxPath::StaticClass(), "Data", "TsxPathDataProperty"},
        {TsxMemo::StaticClass(), "Lines", "TsxWideStringsProperty"},
        {TsxText::StaticClass(), "Font", "TsxFontProperty"},
        {TsxResources::StaticClass(), "Resource", "TsxResourceProperty"},
        {TsxDBNavigator::StaticClass(), "Hints", ""},
        {TsxFloatAnimation::StaticClass(), "StartValue", ""},
        {TsxButton::StaticClass(), "Resource", ""},
    };
    for (const Case& c : cases) {
        // Failures are labelled with "Class.Property" to show which case broke.
        SCOPED_TRACE(std::string(c.Class->Name) + "." + c.Property);
        const TPropInfo* prop = GetPropInfo(c.Class, c.Property);
        // ASSERT_NE returns from the whole test, so a missing property also skips every later
        // case.
        ASSERT_NE(prop, nullptr);
        TPropertyEditorClass editor = IDERegistry().FindPropertyEditor(c.Class, *prop);
        // A null editor becomes the empty string, so it compares equal to a case that expects
        // none.
        EXPECT_EQ(editor ? std::string(editor->InstanceClass()->Name) : std::string(), c.Editor);
    }
}

}  // namespace
