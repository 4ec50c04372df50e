// Every class the program registers for streaming, made fresh: each declared
// default is the value the object really starts with, so a fresh object
// writes no property (but the few its stored form always carries) and reads
// back to the same bytes. A class whose field initialiser and declared
// default disagree fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "controls/sx_combobox.h"
#include "controls/sx_controls_aniindicator.h"
#include "controls/sx_controls_checkbox.h"
#include "controls/sx_controls_colorbutton.h"
#include "controls/sx_controls_expander.h"
#include "controls/sx_controls_glyph_buttons.h"
#include "controls/sx_controls_image.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_popupbox.h"
#include "controls/sx_controls_progressbar.h"
#include "controls/sx_controls_radiobutton.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_controls_splitter.h"
#include "controls/sx_controls_state_button.h"
#include "controls/sx_controls_track.h"
#include "controls/sx_controls_window.h"
#include "controls/sx_dbctrls.h"
#include "controls/sx_extctrls.h"
#include "controls/sx_listbox_strings.h"
#include "controls/sx_listbox_variants.h"
#include "controls/sx_scrollbox.h"
#include "controls/sx_textbox_numbers.h"
#include "designers/sx_dsgn.h"
#include "designers/sx_inspector.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/typinfo.h"
#include "platform/ui/controls.h"
#include "platform/ui/font_dialog.h"
#include "scene/sx_ani_bitmap.h"
#include "scene/sx_ani_color.h"
#include "scene/sx_ani_keys.h"
#include "scene/sx_bitmap_object.h"
#include "scene/sx_classes_gradient.h"
#include "scene/sx_effects.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_blur.h"
#include "scene/sx_objects_image.h"
#include "scene/sx_objects_selection.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_animation.h"
#include "scene/sx_scene_visual.h"

namespace {
// Streams a value object that is not a component as its only sub-object.
class TValueHolder : public TComponent {
    SX_CLASS(TValueHolder, TComponent)
public:
    TValueHolder(TPersistent* AValue) : TComponent(nullptr), FValue(AValue) {}
    static void DeclareProperties(TPropertyList& p) { p.Object("Value", &TValueHolder::Value); }
    TPersistent* Value() const { return FValue; }

private:
    TPersistent* FValue;
};

// A fresh instance of a registered class, with whatever it needs to live.
class TFreshInstance {
public:
    explicit TFreshInstance(TClass Class) {
        if (Class->NewComponent) {
            FComponent.reset(Class->CreateComponent(nullptr));
            FObject = FComponent.get();
        } else if (Class->NewItem) {
            FCollection.reset(new TCollection(Class));
            FObject = FCollection->Add();
        } else if (Class->NewPersistent) {
            FValue.reset(Class->NewPersistent());
            FObject = FValue.get();
        }
    }
    // nullptr for a class that cannot be made without arguments.
    TPersistent* Object() const { return FObject; }

    // The binary stream of the object: a component as the root, any other
    // object as the sub-object of a holder.
    std::string Save() {
        TMemoryStream stream;
        TWriter writer(stream, 4096);
        if (FComponent) {
            writer.WriteRootComponent(FComponent.get());
        } else {
            TValueHolder holder(FObject);
            writer.WriteRootComponent(&holder);
        }
        return stream.DataString();
    }

    void Load(const std::string& Bytes) {
        TStringStream stream(Bytes);
        TReader reader(stream, 4096);
        if (FComponent) {
            reader.ReadRootComponent(FComponent.get());
        } else {
            TValueHolder holder(FObject);
            reader.ReadRootComponent(&holder);
        }
    }

    // The object's own property paths among the root's lines of the text form
    // ("" for a collection written as the holder's value).
    std::vector<std::string> WrittenPaths(const std::string& Text) const {
        std::vector<std::string> paths;
        size_t start = 0;
        while (start < Text.size()) {
            size_t end = Text.find('\n', start);
            if (end == std::string::npos) end = Text.size();
            const std::string line = Text.substr(start, end - start);
            start = end + 1;
            const size_t eq = line.find(" = ");
            if (line.rfind("  ", 0) != 0 || line[2] == ' ' || eq == std::string::npos) continue;
            std::string path = line.substr(2, eq - 2);
            if (!FComponent) path = path == "Value" ? "" : path.substr(std::string("Value.").size());
            paths.push_back(path);
        }
        return paths;
    }

private:
    TOwned<TComponent> FComponent;
    TOwned<TCollection> FCollection;
    TOwned<TPersistent> FValue;
    TPersistent* FObject = nullptr;
};

std::string AsText(const std::string& Bytes) {
    TStringStream binary(Bytes);
    TMemoryStream text;
    ObjectBinaryToText(binary, text);
    return text.DataString();
}

bool IsAlwaysWritten(TClass Class, const std::string& Path);

// Every declared default of Object and of the sub-objects it owns, by dotted
// path; a value that Class always writes may differ (a sub-object the class
// sets up its own way).
void ExpectDeclaredDefaults(TObject* Object, const std::string& Path, TClass Class) {
    for (const auto& prop : Object->ClassType()->Properties()) {
        const std::string name = Path + prop->Name;
        if (prop->HasDefault) {
            if (!Path.empty() && IsAlwaysWritten(Class, name)) continue;
            EXPECT_TRUE(IsDefaultPropValue(Object, *prop)) << name << " does not start at its declared default";
        } else if (prop->Kind == tkClass && !prop->IsReference) {
            if (TObject* part = GetObjectProp(Object, *prop)) ExpectDeclaredDefaults(part, name + ".", Class);
        }
    }
}

// What a fresh object of the class, or of a class below it, always writes:
// values its stored form carries whatever they are.
struct TAlwaysWritten {
    TClass Class;
    const char* Path;
};
const TAlwaysWritten AlwaysWritten[] = {
    {TsxVisualObject::StaticClass(), "Width"},        {TsxVisualObject::StaticClass(), "Height"},
    {TsxBitmapObject::StaticClass(), "Bitmap.PNG"},   {TsxGradient::StaticClass(), "Points"},
    {TsxGradient::StaticClass(), "Style"},            {TsxGradientPoint::StaticClass(), "Color"},
    {TCollection::StaticClass(), ""},
    // Platform controls and forms carry their bounds.
    {TControl::StaticClass(), "Left"},                {TControl::StaticClass(), "Top"},
    {TControl::StaticClass(), "Width"},               {TControl::StaticClass(), "Height"},
    // The platform font dialog carries its font's face, which has no default.
    {TFontDialog::StaticClass(), "Font.Name"},
    // A scene host carries its design settings.
    {TsxCustomScene::StaticClass(), "DesignSnapGridShow"},
    {TsxCustomScene::StaticClass(), "DesignSnapToGrid"},
    {TsxCustomScene::StaticClass(), "DesignSnapToLines"},
    // Drawables.
    {TsxLine::StaticClass(), "LineType"},             {TsxImage::StaticClass(), "WrapMode"},
    {TsxImage::StaticClass(), "Bitmap.PNG"},          {TsxBlurRectangle::StaticClass(), "Stroke.Style"},
    {TsxBlurRoundRect::StaticClass(), "Stroke.Style"}, {TsxSelection::StaticClass(), "GripSize"},
    {TsxSelection::StaticClass(), "HideSelection"},   {TsxSelection::StaticClass(), "Proportional"},
    {TsxSelectionPoint::StaticClass(), "GripSize"},
    // Animations.
    {TsxAnimation::StaticClass(), "HideOnFinish"},    {TsxKeyAnimation::StaticClass(), "StartFromCurrent"},
    {TsxKeyAnimation::StaticClass(), "Keys"},         {TsxColorAnimation::StaticClass(), "StartValue"},
    {TsxColorAnimation::StaticClass(), "StopValue"},  {TsxBitmapAnimation::StaticClass(), "StartValue.PNG"},
    {TsxBitmapAnimation::StaticClass(), "StopValue.PNG"},
    {TsxGradientAnimation::StaticClass(), "StartValue.Points"},
    {TsxGradientAnimation::StaticClass(), "StartValue.Style"},
    {TsxGradientAnimation::StaticClass(), "StopValue.Points"},
    {TsxGradientAnimation::StaticClass(), "StopValue.Style"},
    // Effects carry their colours.
    {TsxShadowEffect::StaticClass(), "ShadowColor"},  {TsxGlowEffect::StaticClass(), "GlowColor"},
    // Layouts.
    {TsxGridLayout::StaticClass(), "ItemHeight"},    {TsxGridLayout::StaticClass(), "ItemWidth"},
    {TsxScaledLayout::StaticClass(), "OriginalWidth"}, {TsxScaledLayout::StaticClass(), "OriginalHeight"},
    // Controls.
    {TsxTextControl::StaticClass(), "TextAlign"},     {TsxCustomButton::StaticClass(), "StaysPressed"},
    {TsxCustomButton::StaticClass(), "IsPressed"},    {TsxBitmapButton::StaticClass(), "Bitmap.PNG"},
    {TsxBitmapButton::StaticClass(), "BitmapSize"},   {TsxBitmapButton::StaticClass(), "BitmapPadding"},
    {TsxPathButton::StaticClass(), "PathSize"},       {TsxPathButton::StaticClass(), "PathPadding"},
    {TsxCornerButton::StaticClass(), "xRadius"},      {TsxCornerButton::StaticClass(), "yRadius"},
    {TsxColorButton::StaticClass(), "Color"},
    {TsxStatusBar::StaticClass(), "ShowSizeGrip"},
    {TsxImageControl::StaticClass(), "Bitmap.PNG"},
    {TsxBitmapStateButton::StaticClass(), "Bitmap.PNG"},
    {TsxBitmapStateButton::StaticClass(), "BitmapHot.PNG"},
    {TsxBitmapStateButton::StaticClass(), "BitmapDown.PNG"},
    // Range and two-state controls.
    {TsxCustomTrack::StaticClass(), "Min"},           {TsxCustomTrack::StaticClass(), "Max"},
    {TsxCustomTrack::StaticClass(), "Frequency"},     {TsxCustomTrack::StaticClass(), "Value"},
    {TsxCustomTrack::StaticClass(), "ViewportSize"},  {TsxCustomTrack::StaticClass(), "Orientation"},
    {TsxCustomTrack::StaticClass(), "Tracking"},      {TsxScrollBar::StaticClass(), "Orientation"},
    {TsxScrollBar::StaticClass(), "Min"},
    {TsxScrollBar::StaticClass(), "Max"},             {TsxScrollBar::StaticClass(), "Value"},
    {TsxScrollBar::StaticClass(), "ViewportSize"},    {TsxScrollBar::StaticClass(), "SmallChange"},
    {TsxCheckBox::StaticClass(), "IsPressed"},        {TsxCheckBox::StaticClass(), "IsChecked"},
    {TsxRadioButton::StaticClass(), "IsPressed"},     {TsxRadioButton::StaticClass(), "IsChecked"},
    {TsxRadioButton::StaticClass(), "GroupName"},     {TsxPopupBox::StaticClass(), "ItemIndex"},
    {TsxPathCheckBox::StaticClass(), "Path.Path"},
    // Layout, progress and window controls.
    {TsxSplitter::StaticClass(), "MinSize"},          {TsxProgressBar::StaticClass(), "Min"},
    {TsxProgressBar::StaticClass(), "Max"},           {TsxProgressBar::StaticClass(), "Orientation"},
    {TsxProgressBar::StaticClass(), "Value"},         {TsxAniIndicator::StaticClass(), "Enabled"},
    {TsxAniIndicator::StaticClass(), "Style"},        {TsxExpander::StaticClass(), "ShowCheck"},
    {TsxExpander::StaticClass(), "ContentSize"},      {TsxHudWindow::StaticClass(), "Font.Style"},
    // Scroll boxes that name their style when made.
    {TsxVertScrollBox::StaticClass(), "Resource"},
    // Lists that name their style when made; a combo box always stores its index.
    {TsxHorzListBox::StaticClass(), "Resource"},      {TsxStringListBox::StaticClass(), "Resource"},
    {TsxStringComboBox::StaticClass(), "Resource"},   {TsxComboBox::StaticClass(), "ItemIndex"},
    // The numeric boxes show their value 0 when made.
    {TsxNumberBox::StaticClass(), "Text"},            {TsxSpinBox::StaticClass(), "Text"},
    // Extra controls: the image lists and the viewer name their styles; the
    // viewer's picture is always stored.
    {TsxImageListBox::StaticClass(), "Resource"},     {TsxImageViewer::StaticClass(), "Resource"},
    {TsxImageViewer::StaticClass(), "Bitmap.PNG"},
    // Data-aware controls and the navigator's buttons name their styles.
    {TsxDBLabel::StaticClass(), "Resource"},          {TsxDBTextBox::StaticClass(), "Resource"},
    {TsxNavButton::StaticClass(), "Resource"},
    // The brush dialog always stores which styles it shows and its "Make a Resource" switch.
    {TsxBrushDialog::StaticClass(), "ShowStyles"},    {TsxBrushDialog::StaticClass(), "ShowMakeResource"},
    // The font dialog always stores its font's face.
    {TFontDialog::StaticClass(), "Font.Name"},
    // The inspector names its style when made.
    {TsxInspector::StaticClass(), "Resource"},
};

bool IsAlwaysWritten(TClass Class, const std::string& Path) {
    for (const auto& entry : AlwaysWritten)
        if (Class->InheritsFrom(entry.Class) && Path == entry.Path) return true;
    return false;
}

TEST(RegisteredClasses, FreshObjectsStartAtTheirDeclaredDefaults) {
    // A language component read back would take the system's language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    const std::vector<TClass> classes = RegisteredClasses();
    ASSERT_FALSE(classes.empty());
    int made = 0;
    for (TClass cls : classes) {
        SCOPED_TRACE(cls->ClassName());
        TFreshInstance fresh(cls);
        if (!fresh.Object()) {
            // Registration refuses components and items that cannot be made.
            EXPECT_FALSE(cls->NewComponent || cls->NewItem);
            continue;
        }
        ++made;
        ExpectDeclaredDefaults(fresh.Object(), "", cls);

        const std::string bytes = fresh.Save();
        const std::string text = AsText(bytes);
        for (const std::string& path : fresh.WrittenPaths(text))
            EXPECT_TRUE(IsAlwaysWritten(cls, path)) << "a fresh object writes " << path << ":\n" << text;

        TFreshInstance copy(cls);
        copy.Load(bytes);
        EXPECT_EQ(copy.Save(), bytes) << "reading a fresh object back changes it";
    }
    // The scene's own classes are among them.
    EXPECT_GE(made, 10);
}
}  // namespace
