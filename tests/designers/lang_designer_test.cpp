// The language designer: its stored form and style tree, scanning for
// originals, the rows and their translation boxes, languages, and how the
// modal window ends.
#include <gtest/gtest.h>

#include <functional>

#include "controls/sx_controls_glyph_buttons.h"
#include "controls/sx_controls_panels.h"
#include "controls/sx_controls_window.h"
#include "controls/sx_controls_window_parts.h"
#include "platform/rtl/strings.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_classes_brush_bitmap.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_shapes.h"
#include "scene/sx_scene_lang_lines.h"
#include "scene/sx_scene_resources.h"
#include "scene/sx_scene_translate.h"
#include "lang_designer_fixture.h"

using namespace langfx;

namespace {

// These checks read the window exactly as Open builds it from the stored form named
// sxlangdesigner.
TEST_F(LangDesignerTest, StoredFormIsABorderlessHudWindowStyledByItsOwnResources) {
    TsxLangDesigner& form = Open();
    EXPECT_EQ(form.Width(), 586);
    EXPECT_EQ(form.Height(), 488);
    EXPECT_EQ(form.BorderStyle(), bsNone);
    EXPECT_EQ(form.Caption(), "Saxel Lang Designer");
    EXPECT_TRUE(form.sxScene1->Transparency());
    // The scene is styled by the form's own resources component.
    EXPECT_EQ(form.sxScene1->Style(), form.sxResources1);
    EXPECT_EQ(form.sxHudWindow1->Text(), u"Language Designer");
    EXPECT_EQ(form.sxHudWindow1->Margins()->Rect(), (TsxRect{13, 35, 13, 13}));
    EXPECT_EQ(form.OriginalList->Padding()->Rect(), (TsxRect{5, 5, 35, 30}));
    EXPECT_FALSE(form.OriginalList->HideSelectionUnfocused());
    EXPECT_EQ(form.ToolBar1->Height(), 32);
    // The add-text row and the cancel button start hidden; other tests show them on request.
    EXPECT_FALSE(form.layoutAddText->Visible());
    EXPECT_FALSE(form.btnCancalAdd->Visible());
    struct Dialog {
        TOpenDialog* Component;
        const char* Ext;
        const char* Filter;
    };
    // The filter strings are compared exactly, including their differing capitalisation.
    for (const Dialog& d : {Dialog{form.SaveDialog1, ".txt", "Text files|*.txt"},
                            Dialog{form.OpenDialog1, ".txt", "Text Files|*.txt"},
                            Dialog{form.OpenDialog2, ".lng", "Lang file|*.lng"},
                            Dialog{form.SaveDialog2, ".lng", "Lang file|*.lng"}}) {
        EXPECT_EQ(d.Component->DefaultExt(), d.Ext) << d.Component->Name();
        EXPECT_EQ(d.Component->Filter(), d.Filter) << d.Component->Name();
    }
    // Only the two save dialogs are checked for save mode.
    EXPECT_TRUE(form.SaveDialog1->IsSaveDialog());
    EXPECT_TRUE(form.SaveDialog2->IsSaveDialog());
}

TEST_F(LangDesignerTest, StyleTreeHoldsTheRowLooksOnATiledOpaqueTexture) {
    TsxResources& resources = *Open().sxResources1;
    // The style root is a rectangle whose fill carries the tiled texture.
    auto* root = dynamic_cast<TsxRectangle*>(resources.StyleRoot());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Fill()->Style(), sxBrushBitmap);
    EXPECT_EQ(root->Fill()->Bitmap()->WrapMode(), sxWrapTile);
    TsxBitmap& tile = *root->Fill()->Bitmap()->Bitmap();
    ASSERT_EQ(tile.Width(), 64);
    ASSERT_EQ(tile.Height(), 64);
    const std::uint32_t* bits = tile.Bits();
    // Every one of the 64 by 64 pixels must have 0xFF in its top byte, that is, be fully opaque.
    EXPECT_TRUE(std::all_of(bits, bits + 64 * 64, [](std::uint32_t P) { return P >> 24 == 0xFF; }))
        << "opaque, so it is stored as a JPEG picture";
    // langitem is the style each row uses, and its translate binding is the box that BoxOf
    // returns.
    TsxObject* item = root->FindResource("langitem");
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->FindResource("text"), nullptr);
    EXPECT_NE(dynamic_cast<TsxTextBox*>(item->FindBinding("translate")), nullptr);
    TsxObject* box = root->FindResource("langtextbox");
    ASSERT_NE(box, nullptr);
    // The textbox style must have all three parts.
    for (const char* part : {"background", "content", "foreground"}) EXPECT_NE(box->FindResource(part), nullptr) << part;
}

TEST_F(LangDesignerTest, StyleTreeStreamsToTextAndBackUnchanged) {
    TsxResources& resources = *Open().sxResources1;
    // The first pass shows the tree in the designer (DesignHide cleared).
    resources.UpdateResource();
    // The second pass writes the text form that the test compares against.
    resources.UpdateResource();
    const std::string first = resources.Resource()->Text();
    ASSERT_NE(resources.StyleRoot(), nullptr) << "the text form was read back";
    // A later pass after the text was read back; its text must match the first apart from the
    // pictures.
    resources.UpdateResource();
    // Each pass encodes the texture's JPEG picture anew, so its bytes may differ.
    const auto withoutPictures = [](std::string Text) {
        // Removes each brace-enclosed span, braces included, so the remaining text can be compared
        // exactly.
        for (std::size_t open; (open = Text.find('{')) != std::string::npos;) Text.erase(open, Text.find('}', open) - open + 1);
        return Text;
    };
    EXPECT_EQ(withoutPictures(resources.Resource()->Text()), withoutPictures(first));
    EXPECT_NE(first.find("'langitem'"), std::string::npos);
    EXPECT_NE(first.find("'langtextbox'"), std::string::npos);
    // FFD8FF is the start marker of a JPEG stream, written here as hex text.
    EXPECT_NE(first.find("FFD8FF"), std::string::npos) << "the texture is stored as a JPEG picture";
    // After the passes the texture is still the 64-pixel tile.
    EXPECT_EQ(dynamic_cast<TsxRectangle*>(resources.StyleRoot())->Fill()->Bitmap()->Bitmap()->Width(), 64);
}

// The first Open finds no originals, so it scans the scene's Save and Open buttons.
TEST_F(LangDesignerTest, OpeningScansOnlyAComponentWithoutOriginals) {
    Open();
    // Scanned originals come out sorted, even though Save was added to the scene first.
    EXPECT_EQ(LinesOf(Lang->SourceTexts()), (Texts{u"Open", u"Save"})) << "sorted, each once";
    EXPECT_EQ(RowTexts(), (Texts{u"Open", u"Save"}));

    SetOriginals({u"Zeta", u"Alpha"});
    // With originals already present, opening keeps them in their given order and scans nothing.
    Open();
    EXPECT_EQ(LinesOf(Lang->SourceTexts()), (Texts{u"Zeta", u"Alpha"}));
    EXPECT_EQ(RowTexts(), (Texts{u"Zeta", u"Alpha"}));
}

TEST_F(LangDesignerTest, ScanKeepsTypedOriginalsAndAddsOnlyNewOnes) {
    SetOriginals({u"Typed by hand", u"Save"});
    // A scan keeps the hand-typed original and the existing Save in place and appends only Open.
    Open().btnCollectClick(nullptr);
    EXPECT_EQ(LinesOf(Lang->SourceTexts()), (Texts{u"Typed by hand", u"Save", u"Open"}));
    EXPECT_EQ(RowTexts(), LinesOf(Lang->SourceTexts()));
}

TEST_F(LangDesignerTest, ScanAddsNoOriginalAgainWhereverItStands) {
    struct Case {
        const char* Where;
        std::initializer_list<const char16_t*> Originals;
        Texts After;
    };
    // Save stands first, in the middle, or last. In every case it is not added again, and Open is
    // appended at the end.
    for (const Case& c : {Case{"first", {u"Save", u"Typed", u"Other"}, {u"Save", u"Typed", u"Other", u"Open"}},
                          Case{"in the middle", {u"Typed", u"Save", u"Other"}, {u"Typed", u"Save", u"Other", u"Open"}},
                          Case{"last", {u"Typed", u"Other", u"Save"}, {u"Typed", u"Other", u"Save", u"Open"}}}) {
        SCOPED_TRACE(c.Where);
        // A fresh component per case, since the previous scan added Open.
        NewLang();
        SetOriginals(c.Originals);
        Open().btnCollectClick(nullptr);
        EXPECT_EQ(LinesOf(Lang->SourceTexts()), c.After);
    }
}

TEST_F(LangDesignerTest, RowsAreStyledLangItemsThatAreNotTranslated) {
    SetOriginals({u"Open"});
    Open();
    ASSERT_EQ(Rows().GetCount(), 1);
    TsxListBoxItem& row = *Rows().ItemByIndex(0);
    EXPECT_EQ(row.Resource(), "langitem");
    // AutoTranslate is off, so a row shows its original and not a translation of it.
    EXPECT_FALSE(row.AutoTranslate());
    EXPECT_EQ(row.Height(), 22);
}

TEST_F(LangDesignerTest, TranslationBoxesFollowTheChosenLanguage) {
    struct Case {
        const char* What;
        bool WithLanguages;
        std::string ComponentLang;
        bool BoxShown;
        std::u16string Shown;
    };
    // it is set as the component's language but never added, so no language is chosen. An empty
    // code means no language at all.
    for (const Case& c : {Case{"no language at all", false, "", false, u""},
                          Case{"languages but none chosen", true, "it", false, u""},
                          Case{"the component's language chosen", true, "fr", true, u"Ouvrir"},
                          Case{"a language without this translation", true, "de", true, u""}}) {
        SCOPED_TRACE(c.What);
        NewLang();
        SetOriginals({u"Open"});
        if (c.WithLanguages) {
            AddLanguage(u"de");
            AddLanguage(u"fr", {u"Open=Ouvrir"});
        }
        Lang->SetLang(c.ComponentLang);
        Open();
        TsxTextBox* box = BoxOf(u"Open");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Visible(), c.BoxShown);
        EXPECT_EQ(box->Text(), c.Shown);
        // The select row shows only when languages exist, and the add row shows otherwise.
        EXPECT_EQ(Designer->layoutSelect->Visible(), c.WithLanguages);
        EXPECT_EQ(Designer->layoutAdd->Visible(), !c.WithLanguages);
    }
}

TEST_F(LangDesignerTest, ATypedTranslationReachesTheComponentAtOnce) {
    SetOriginals({u"Open", u"Save"});
    AddLanguage(u"fr");
    Lang->SetLang("fr");
    Open();
    TsxTextBox* box = BoxOf(u"Save");
    ASSERT_NE(box, nullptr);
    box->SetFocus();
    // Focusing a box inside a row makes that row the selected one.
    EXPECT_EQ(Rows().GetSelected()->Text(), u"Save") << "a focus inside a row makes it current";
    box->SetText(u"Enregistrer");
    Designer->OriginalList->SetFocus();
    // Only the typed translation is stored, as Original=Translation. Open, left empty, has no
    // line.
    EXPECT_EQ(LinesOf(Lang->GetLang(u"fr")), (Texts{u"Save=Enregistrer"}));
}

TEST_F(LangDesignerTest, AnOriginalHoldingEqualsKeepsItsOwnTranslation) {
    SetOriginals({u"1+1", u"1+1=2"});
    AddLanguage(u"fr");
    Lang->SetLang("fr");
    Open();
    // 1+1=2 starts with 1+1=, so the two originals must not share or overwrite a line.
    for (const auto& [original, typed] : {std::pair<const char16_t*, const char16_t*>{u"1+1=2", u"1+1=deux"},
                                          {u"1+1", u"deux"}}) {
        TsxTextBox* box = BoxOf(original);
        ASSERT_NE(box, nullptr);
        box->SetFocus();
        box->SetText(typed);
        Designer->OriginalList->SetFocus();
    }
    // FillList rebuilds the rows from the component, so the boxes now show what was stored.
    Designer->FillList();
    ASSERT_NE(BoxOf(u"1+1=2"), nullptr);
    EXPECT_EQ(BoxOf(u"1+1=2")->Text(), u"1+1=deux") << "shown again after a refill";
    EXPECT_EQ(BoxOf(u"1+1")->Text(), u"deux");
    // Two lines, one per original, and neither replaced the other.
    EXPECT_EQ(Lang->GetLang(u"fr")->Count(), 2);
    Lang->SetLang("fr");
    // Once fr is applied, the global lookup must return each original's own text.
    EXPECT_EQ(sxTranslate(u"1+1=2"), u"1+1=deux");
    EXPECT_EQ(sxTranslate(u"1+1"), u"deux");
    // Resets the global language so later tests start without fr.
    sxResetLang();
}

// "=" is kept as U+0000 in a translation's name: an original holding U+0000
// would take the translation of the one holding "=" there.
TEST_F(LangDesignerTest, OriginalsHoldingU0000AreRefusedAndNoOtherTranslationChanges) {
    // Built with an explicit length of 3, since the literal alone would stop at the U+0000.
    const std::u16string nul(u"a\0b", 3);
    struct Case {
        const char* Way;
        std::function<void()> Try;
        Texts Originals;
    };
    // Three ways an original holding U+0000 could arrive: typed, scanned, or placed straight into
    // the originals.
    const Case cases[] = {
        {"typed by hand",
         [&] {
             Designer->btnAddItemClick(nullptr);
             Designer->inputAddText->SetText(nul);
             Designer->btnAddTextClick(nullptr);
             EXPECT_TRUE(Designer->layoutAddText->Visible()) << "the row stays open on the text";
         },
         {u"a=b"}},
        {"found by a scan",
         [&] {
             auto* button = new TsxButton(Host.get());
             Root->AddObject(button);
             button->SetText(nul);
             // The scan still adds Open and Save but refuses the caption holding U+0000.
             Designer->btnCollectClick(nullptr);
         },
         {u"a=b", u"Open", u"Save"}},
        {"its translation typed",
         [&] {
             // Added to the originals directly, bypassing the designer's checks. The row therefore
             // exists, and the refusal must come when its translation is typed.
             Lang->SourceTexts()->Add(nul);
             Designer->FillList();
             TsxTextBox* box = BoxOf(nul);
             ASSERT_NE(box, nullptr);
             // With '=' kept as U+0000 in names, this box could show the translation of a=b.
             EXPECT_EQ(box->Text(), u"") << "not the translation of \"a=b\"";
             box->SetFocus();
             box->SetText(u"overwritten");
             Designer->OriginalList->SetFocus();
         },
         {u"a=b", nul}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Way);
        NewLang();
        // Each case starts with a=b translated in fr, the line that a clash would overwrite.
        SetOriginals({u"a=b"});
        AddLanguage(u"fr");
        sxSetLangTranslation(*Lang->GetLang(u"fr"), u"a=b", u"a égal b");
        Lang->SetLang("fr");
        Open();
        // Cleared after Open, so only the messages from the attempt are counted.
        Messages.clear();
        c.Try();
        EXPECT_EQ(LinesOf(Lang->SourceTexts()), c.Originals);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_NE(Messages[0].find("U+0000"), std::string::npos) << Messages[0];
        // fr still has one line, holding the original translation of a=b.
        EXPECT_EQ(Lang->GetLang(u"fr")->Count(), 1);
        EXPECT_EQ(sxLangTranslation(*Lang->GetLang(u"fr"), u"a=b"), u"a égal b");
    }
    // Resets the global language set by each pass.
    sxResetLang();
}

TEST_F(LangDesignerTest, AddingALanguageSelectsItAndRefusesAnEmptyCode) {
    SetOriginals({u"Open"});
    Open();
    Designer->btnAddLangClick(nullptr);
    // An empty code adds nothing.
    EXPECT_EQ(Lang->Languages()->Count(), 0) << "an empty code";
    Designer->inputLang->SetText(u"fr");
    Designer->btnAddLangClick(nullptr);
    EXPECT_EQ(LinesOf(Lang->Languages()), (Texts{u"fr"}));
    EXPECT_EQ(Designer->langList->Text(), u"fr");
    EXPECT_TRUE(Designer->layoutSelect->Visible());
    EXPECT_FALSE(Designer->layoutAdd->Visible());
    ASSERT_NE(BoxOf(u"Open"), nullptr);
    EXPECT_TRUE(BoxOf(u"Open")->Visible());

    // Opens the add row again.
    Designer->btnAddNewLangClick(nullptr);
    EXPECT_TRUE(Designer->btnCancalAdd->Visible()) << "there are languages to go back to";
    // FR differs from fr only in case and is treated as the same name.
    Designer->inputLang->SetText(u"FR");
    Designer->btnAddLangClick(nullptr);
    EXPECT_EQ(LinesOf(Lang->Languages()), (Texts{u"fr"})) << "a name is never held twice";
    Designer->btnAddNewLangClick(nullptr);
    // Cancel returns to the selector without adding anything.
    Designer->btnCancalAddClick(nullptr);
    EXPECT_TRUE(Designer->layoutSelect->Visible());
}

TEST_F(LangDesignerTest, OriginalsAreAddedAndRemovedByHand) {
    SetOriginals({u"Open", u"Save"});
    AddLanguage(u"fr", {u"Open=Ouvrir"});
    Lang->SetLang("fr");
    Open();
    // No row is selected, so removing does nothing.
    Rows().SetItemIndex(-1);
    Designer->btnRemoveItemClick(nullptr);
    EXPECT_EQ(LinesOf(Lang->SourceTexts()), (Texts{u"Open", u"Save"})) << "nothing without a selection";

    Designer->btnAddItemClick(nullptr);
    EXPECT_TRUE(Designer->layoutAddText->Visible());
    EXPECT_FALSE(Designer->layoutSelect->Visible());
    Designer->inputAddText->SetText(u"Quit");
    Designer->btnAddTextClick(nullptr);
    EXPECT_FALSE(Designer->layoutAddText->Visible());
    EXPECT_TRUE(Designer->layoutSelect->Visible());
    EXPECT_EQ(RowTexts(), (Texts{u"Open", u"Save", u"Quit"}));
    // The new original is appended last and becomes the current row.
    EXPECT_EQ(Rows().ItemIndex(), 2) << "the new original is chosen";

    Rows().SetItemIndex(0);
    Designer->btnRemoveItemClick(nullptr);
    EXPECT_EQ(LinesOf(Lang->SourceTexts()), (Texts{u"Save", u"Quit"}));
    // Removing an original leaves its translation lines in place.
    EXPECT_EQ(LinesOf(Lang->GetLang(u"fr")), (Texts{u"Open=Ouvrir"})) << "its translations stay";
}

TEST_F(LangDesignerTest, RemovingTheLastOriginalScansAgain) {
    SetOriginals({u"Typed"});
    Open();
    Rows().SetItemIndex(0);
    // With no originals left, the window scans the scene again, as it does on opening.
    Designer->btnRemoveItemClick(nullptr);
    EXPECT_EQ(RowTexts(), (Texts{u"Open", u"Save"}));
}

TEST_F(LangDesignerTest, ComponentFreedUnderTheWindowLeavesItEmpty) {
    SetOriginals({u"Open"});
    Open();
    // Lang was created with the host as its owner, so freeing the host frees it. The window must
    // then report no component.
    Host.reset();
    // Neither call may use the freed component; the rows stay empty.
    Designer->FillList();
    Designer->btnCollectClick(nullptr);
    EXPECT_EQ(Designer->Lang(), nullptr);
    EXPECT_EQ(Rows().GetCount(), 0);
}

// The modal window ---------------------------------------------------------------------

struct ModalCase {
    const char* What;
    bool ClosePart;
    // The language expected on the component after the window ends.
    std::string LangAfter;
};

// Runs the modal test once per case.
class LangDesignerModal : public LangDesignerTest, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(LangDesignerModal, LangSwitchesOnlyWhenOtherCodeEndsTheWindowWithOk) {
    SetOriginals({u"Open"});
    AddLanguage(u"de");
    AddLanguage(u"fr");
    Lang->SetLang("de");
    TsxLangDesigner* seen = nullptr;
    // The queued call runs while the window is modal and finds the window through LangDesigner.
    QueueCall([&] {
        seen = LangDesigner;
        ASSERT_NE(seen, nullptr);
        EXPECT_TRUE(seen->IsModal());
        // Chooses fr in the selector before ending the window.
        seen->langList->SetItemIndex(seen->langList->Items()->IndexOf(u"fr"));
        if (GetParam().ClosePart) {
            // Painted once, as the user sees it before clicking.
            RenderControl(*seen->sxScene1, {{0, 0, 586, 488}});
            auto* part = dynamic_cast<TsxCloseButton*>(seen->sxHudWindow1->FindResource("close"));
            ASSERT_NE(part, nullptr);
            // A press and a release inside the close part, together forming a click.
            part->MouseDown(mbLeft, {}, 5, 5);
            part->MouseUp(mbLeft, {}, 5, 5);
        } else {
            // Ends the modal window with OK instead of using the close part.
            seen->SetModalResult(mrOk);
        }
    });
    // Returns only after the window has ended; the queued call runs in the meantime.
    ShowLangDesigner(Lang);
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(LangDesigner, nullptr) << "cleared with its window";
    // The close part leaves de in place; only OK applies the chosen fr.
    EXPECT_EQ(Lang->Lang(), GetParam().LangAfter);
}

// The lambda names each instance ClosePart or Ok.
INSTANTIATE_TEST_SUITE_P(Ends, LangDesignerModal,
                         ::testing::Values(ModalCase{"close part", true, "de"}, ModalCase{"OK", false, "fr"}),
                         [](const auto& Info) { return Info.param.ClosePart ? "ClosePart" : "Ok"; });

}  // namespace
