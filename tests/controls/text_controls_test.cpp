// Captioned controls: what they push into their style parts, the auto-sized
// label, and the status bar's size grip.
#include <gtest/gtest.h>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_popupbox.h"
#include "controls_fixture.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "scene/sx_classes_canvas.h"
#include "scene/sx_classes_widestrings.h"
#include "scene/sx_objects_text.h"
#include "scene/sx_scene_resources.h"
#include "scene/sx_scene_translate.h"

using namespace ctrlfx;

namespace {

class TextControlsTest : public ControlsTest {
protected:
    // Yields null when the applied style has no resource named "text" or that resource is not a
    // TsxText; the no-caption case below relies on this null.
    TsxText* TextPart(TsxControl& Control) { return dynamic_cast<TsxText*>(Control.FindResource("text")); }

    // The scene's style becomes Text (the text form of a style tree).
    void UseSceneStyle(const std::string& Text) {
        // The resources object is created with Form as its owner, and its text is parsed into the
        // style tree that the scene then uses.
        auto* resources = new TsxResources(Form.get());
        resources->Resource()->SetText(Text);
        // Controls then look up their style in this tree by ResourceName, as the labels below do
        // with 'plaincaption' and 'nocaption'.
        Scene->SetStyle(resources);
    }
};

TEST_F(TextControlsTest, TheCaptionFontAlignmentAndForegroundReachThePartText) {
    auto* label = Add<TsxLabel>("label", 10, 10, 120, 15);
    label->SetText(u"Size");
    label->Font()->SetSize(14);
    label->SetTextAlign(sxTextAlignFar);
    label->SetVertTextAlign(sxTextAlignNear);
    // The label copies its caption, font size and both alignments into the part, so each stored
    // value can be read back there.
    TsxText* part = TextPart(*label);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Text(), u"Size");
    EXPECT_EQ(part->Font()->Size(), 14);
    EXPECT_EQ(part->HorzTextAlign(), sxTextAlignFar);
    EXPECT_EQ(part->VertTextAlign(), sxTextAlignNear);
    // The foreground comes from the style's part "foreground" and paints the text.
    EXPECT_NE(label->Foreground()->GetSolidColor(), 0xFF000000u);
    EXPECT_EQ(part->Fill()->GetSolidColor(), label->Foreground()->GetSolidColor());

    // A new style takes the stored values.
    label->SetResource("valuelabelstyle");
    part = TextPart(*label);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Text(), u"Size");
    EXPECT_EQ(part->Font()->Size(), 14);
    EXPECT_EQ(part->HorzTextAlign(), sxTextAlignFar);
}

TEST_F(TextControlsTest, AStyleRootThatIsATextShowsTheCaptionAndOneWithoutATextStillKeepsIt) {
    // One style's root object is itself a TsxText; the other's root holds no text at all.
    UseSceneStyle(
        "object TsxLayout\n"
        "  object TsxText\n"
        "    ResourceName = 'plaincaption'\n"
        "  end\n"
        "  object TsxLayout\n"
        "    ResourceName = 'nocaption'\n"
        "  end\n"
        "end\n");
    auto* label = Add<TsxLabel>("label", 10, 10, 120, 15);
    label->SetResource("plaincaption");
    label->SetText(u"Root");
    // With a TsxText root there is no child part; the caption is written into the style object
    // itself.
    auto* root = dynamic_cast<TsxText*>(label->StyleObject());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), u"Root");

    label->SetResource("nocaption");
    label->SetText(u"Kept");
    // The label keeps its text even though its style has nowhere to show it.
    EXPECT_EQ(label->Text(), u"Kept");
    EXPECT_EQ(TextPart(*label), nullptr);
}

TEST_F(TextControlsTest, AnAutoSizedLabelTakesItsMeasuredSizeAndNeverWraps) {
    auto* label = Add<TsxLabel>("label", 10, 10, 120, 15);
    label->SetText(u"Preview");
    label->SetAutoSize(true);
    TsxText* part = TextPart(*label);
    ASSERT_NE(part, nullptr);

    // A 10000-square bound keeps wrapping from limiting the measure; MeasureText narrows the rect
    // to the text's extent.
    TsxRect measured{0, 0, 10000, 10000};
    TsxCanvas* canvas = Scene->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    canvas->Font()->Assign(label->Font());
    canvas->MeasureText(measured, measured, u"Preview", false, sxTextAlignNear, sxTextAlignNear);
    // The auto-sized width is the measured width plus half the font size: a 40-unit text at size
    // 14 gives 40 + 7 = 47.
    EXPECT_NEAR(label->Width(), measured.Right + label->Font()->Size() / 2, 0.01);
    EXPECT_NEAR(label->Height(), measured.Bottom, 0.01);
    EXPECT_FALSE(label->WordWrap());
    EXPECT_FALSE(part->WordWrap());
    EXPECT_EQ(part->HorzTextAlign(), sxTextAlignNear);
    EXPECT_EQ(part->VertTextAlign(), sxTextAlignNear);
    EXPECT_FALSE(part->AutoSize());
    // The part fills the label through client alignment instead of sizing itself.
    EXPECT_EQ(part->Align(), vaClient);

    // Turning wrapping on reaches the part, until the next style application.
    label->SetWordWrap(true);
    EXPECT_TRUE(label->WordWrap());
    EXPECT_TRUE(part->WordWrap());
    // An empty resource name applies the default style again, which resets word wrap to off for
    // this auto-sized label.
    label->SetResource("");
    EXPECT_FALSE(label->WordWrap());
    EXPECT_FALSE(TextPart(*label)->WordWrap());
}

TEST_F(TextControlsTest, SettingTheSameTextAgainMeasuresNothing) {
    auto* label = Add<TsxLabel>("label", 10, 10, 120, 15);
    label->SetAutoSize(true);
    label->SetText(u"One");
    const float measuredWidth = label->Width();
    // Widening by hand after the first measure shows whether a repeated SetText measures again.
    label->SetWidth(300);
    label->SetText(u"One");
    EXPECT_EQ(label->Width(), 300) << "the same text is not measured again";
    label->SetText(u"One more");
    // Longer text is measured: wider than "One", yet narrower than the hand-set 300.
    EXPECT_GT(label->Width(), measuredWidth);
    EXPECT_LT(label->Width(), 300);
}

TEST_F(TextControlsTest, ALanguageMappingTwoTextsOntoEachOtherTranslatesOncePerStyle) {
    // Language files are outside input: a cycle must not recurse.
    TsxWideStringList language;
    // Each string maps onto the other, so translating a translation again would loop.
    for (const char16_t* line : {u"Yes=Oui", u"Oui=Yes"}) language.Add(line);
    sxLoadLangFromStrings(&language);
    auto* label = new TsxLabel(Form.get());
    label->SetAutoSize(true);
    auto* button = new TsxButton(Form.get());
    auto* popup = new TsxPopupBox(Form.get());
    popup->Items()->Add(u"Yes");
    popup->Items()->Add(u"Oui");
    popup->SetItemIndex(0);
    struct TCase {
        TsxTextControl* Control;
        std::u16string Shown;
    };
    // The pop-up box shows its entry, whatever the translation.
    const TCase cases[] = {{label, u"Oui"}, {button, u"Oui"}, {popup, u"Yes"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Control->ClassName());
        c.Control->SetText(u"Yes");
        Root->AddObject(c.Control);
        // Translation happens when the style is applied, which is why each control is added to the
        // root first.
        c.Control->ApplyResource();
        EXPECT_EQ(c.Control->GetText(), c.Shown);
        ASSERT_NE(TextPart(*c.Control), nullptr);
        EXPECT_EQ(TextPart(*c.Control)->Text(), c.Shown);
    }
    EXPECT_EQ(popup->ItemIndex(), 0);
    EXPECT_GT(label->Width(), 0) << "measured";
    // Clearing the language table keeps the mapping from reaching later tests.
    sxResetLang();
}

TEST_F(TextControlsTest, DefaultsOfTheCaptionedControlsAndBars) {
    auto* label = Add<TsxLabel>("label", 0, 0, 120, 15);
    EXPECT_TRUE(label->AutoTranslate());
    EXPECT_TRUE(label->WordWrap());
    EXPECT_FALSE(label->HitTest());
    auto* value = Add<TsxValueLabel>("value", 0, 0, 120, 15);
    EXPECT_FALSE(value->AutoTranslate());
    EXPECT_FALSE(value->WordWrap());
    // A value label is not translated, so the '&' stays in its text as set.
    value->SetText(u"&Exactly as set");
    EXPECT_EQ(TextPart(*value)->Text(), u"&Exactly as set");

    // These bars are built with no owner or scene; TOwned frees each one at the end of the test.
    TOwned<TsxToolBar> bar(new TsxToolBar(nullptr));
    EXPECT_EQ(bar->Align(), vaTop);
    EXPECT_EQ(bar->Height(), 40);
    TOwned<TsxStatusBar> status(new TsxStatusBar(nullptr));
    EXPECT_EQ(status->Align(), vaBottom);
    EXPECT_EQ(status->Height(), 22);
    TOwned<TsxGroupBox> group(new TsxGroupBox(nullptr));
    EXPECT_FALSE(group->CanFocused());
    EXPECT_EQ(group->Width(), 120);
    EXPECT_EQ(group->Height(), 100);
}

TEST_F(TextControlsTest, TheStatusBarGripTakesHitsAndHidesWithShowSizeGrip) {
    auto* status = Add<TsxStatusBar>("status", 0, 278, 400, 22);
    TsxVisualObject* grip = status->FindResource("sizegrip")->AsVisual();
    ASSERT_NE(grip, nullptr);
    EXPECT_TRUE(grip->Visible());
    EXPECT_TRUE(grip->HitTest());
    EXPECT_FALSE(grip->Locked());

    TsxVisualObject* before = status->StyleObject();
    // Changing ShowSizeGrip applies the whole style again, so the old grip pointer is stale and is
    // looked up anew.
    status->SetShowSizeGrip(false);
    EXPECT_NE(status->StyleObject(), before) << "the whole style is applied again";
    grip = status->FindResource("sizegrip")->AsVisual();
    EXPECT_FALSE(grip->Visible());
    status->SetShowSizeGrip(true);
    EXPECT_TRUE(status->FindResource("sizegrip")->AsVisual()->Visible());
}

TEST_F(TextControlsTest, EveryCaptionedControlAndBarFindsItsOwnDefaultStyle) {
    struct TCase {
        TsxControl* Control;
        const char* Part;
    };
    const TCase cases[] = {
        {Add<TsxLabel>("a", 0, 0, 50, 20), "text"},         {Add<TsxValueLabel>("b", 0, 0, 50, 20), "text"},
        {Add<TsxHudLabel>("c", 0, 0, 50, 20), "text"},      {Add<TsxGroupBox>("d", 0, 0, 50, 50), "text"},
        {Add<TsxHudGroupBox>("e", 0, 0, 50, 50), "text"},   {Add<TsxPanel>("f", 0, 0, 50, 50), "background"},
        {Add<TsxHudPanel>("g", 0, 0, 50, 50), "background"}, {Add<TsxToolBar>("h", 0, 0, 50, 40), "background"},
        {Add<TsxStatusBar>("i", 0, 0, 50, 22), "sizegrip"}, {Add<TsxHudStatusBar>("j", 0, 0, 50, 22), "sizegrip"},
    };
    for (const TCase& c : cases) {
        // Every control in the table must have a style applied before its name and parts are
        // checked.
        ASSERT_NE(c.Control->StyleObject(), nullptr) << c.Control->ClassName();
        // The expected name is the class name without its first three characters, lowercased, plus
        // "style": TsxLabel gives "labelstyle".
        const std::string own = LowerCase(c.Control->ClassName().substr(3)) + "style";
        // SameText compares ignoring case, so a style name written in mixed case still matches.
        EXPECT_TRUE(SameText(c.Control->StyleObject()->ResourceName(), own)) << own;
        // Each kind of control must carry its own part: a caption "text", a panel's "background",
        // or a status bar's "sizegrip".
        EXPECT_NE(c.Control->FindResource(c.Part), nullptr) << own << " has no part " << c.Part;
    }
}

}  // namespace
