// The path data designer: its stored form, the preview following the typed
// text, Paste, what OK and Cancel hand back, the plain-text use without the
// preview, and the window gone after every run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_memo.h"
#include "designers/sx_dsgn_path.h"
#include "platform/rtl/utf.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/deferred.h"
#include "platform/ui/message_box.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_layouts.h"
#include "scene/sx_objects_path.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"
#include "tests/ui/pump.h"

namespace {

// What the path parser makes of Text.
std::string Parsed(const std::string& Text) {
    // Round-trips Text through the parser, so expectations compare with the parser's own output
    // instead of a hand-written form; a prefix such as "M 0,0 L" gives whatever the parser makes
    // of it.
    TsxPathData path;
    path.SetData(Text);
    return path.GetData();
}

class PathDesignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sxLoadDefaultStyle();
        // Cleared so that the paste case with no clipboard text finds nothing left by an earlier
        // test.
        Clipboard().Clear();
    }
    void TearDown() override {
        // The designer is freed here, so every test starts without a window left over from the one
        // before.
        Window.reset();
        Clipboard().Clear();
    }

    TsxPathDataDesigner& Open() {
        // Resetting frees any designer an earlier Open made, so loops that call Open each round
        // keep only one window alive.
        Window.reset(CreateForm<TsxPathDataDesigner>(nullptr, "sx_dsgn_path"));
        return *Window;
    }
    // The event loop runs until the preview has taken the last change (it
    // waits for typing to pause).
    static void LetThePreviewCatchUp(TsxPathDataDesigner& Form) {
        // EXPECT rather than ASSERT, so a preview that stalls is reported while the test goes on
        // to its own checks.
        EXPECT_TRUE(PumpUntil([&] { return !Form.PreviewPending(); })) << "the preview never caught up";
    }
    // Each character of Text typed into the window's focused control.
    void Type(TsxPathDataDesigner& Form, const std::u16string& Text, const std::function<void()>& After) {
        for (char16_t c : Text) {
            // Keys go to the window's scene, which hands them to its active control; in a freshly
            // opened designer that is the memo.
            SendKeyDown(*Form.sxScene1, 0, {}, std::u16string(1, c));
            SendKeyUp(*Form.sxScene1, 0, {});
            // After runs between keystrokes, so callers can check the state after each character.
            After();
        }
    }

    TOwned<TsxPathDataDesigner> Window;
};

TEST_F(PathDesignerTest, StoredFormIsACentredWindowWithTheMemoFocusedBesideThePreview) {
    TsxPathDataDesigner& form = Open();
    EXPECT_EQ(form.Width(), 682);
    EXPECT_EQ(form.Height(), 493);
    EXPECT_EQ(form.Position(), poScreenCenter);
    EXPECT_EQ(form.Caption(), "Path Designer");
    EXPECT_EQ(form.labelMemo->Align(), vaTop);
    EXPECT_EQ(form.labelMemo->Height(), 23);
    EXPECT_EQ(form.labelMemo->Padding()->Left(), 9);
    EXPECT_EQ(form.labelMemo->Text(), u"Type path Data (like SVG or XAML):");
    TsxMemo& memo = *form.PathData;
    EXPECT_EQ(memo.Align(), vaClient);
    EXPECT_EQ(memo.Padding()->Left(), 9);
    EXPECT_EQ(memo.Padding()->Right(), 9);
    EXPECT_FALSE(memo.WordWrap());
    EXPECT_FALSE(memo.AutoSelect());
    EXPECT_TRUE(memo.DisableFocusEffect());
    EXPECT_EQ(memo.OnChange, Method<&TsxPathDataDesigner::PathDataChange>(&form));
    // The memo is active and focused when the form opens; Type relies on this to reach the memo
    // without focusing it first.
    EXPECT_EQ(form.sxScene1->ActiveControl(), &memo);
    EXPECT_TRUE(memo.IsFocused());
    EXPECT_EQ(form.previewLayout->Align(), vaMostRight);
    EXPECT_EQ(form.previewLayout->Width(), 183);
    EXPECT_EQ(form.Label3->Text(), u"Preview:");
    EXPECT_EQ(form.previewPath->Align(), vaTop);
    EXPECT_EQ(form.previewPath->Height(), 210);
    EXPECT_EQ(form.previewPath->Padding()->Top(), 70);
    EXPECT_EQ(form.Button2->Text(), u"OK");
    EXPECT_EQ(form.Button3->Text(), u"Cancel");
    EXPECT_EQ(form.Button1->Text(), u"Paste");
}

TEST_F(PathDesignerTest, ThePreviewFollowsEveryTypedCharacter) {
    TsxPathDataDesigner& form = Open();
    const std::u16string typed = u"M 0,0 L 10,10";
    std::string sofar;
    int checked = 0;
    Type(form, typed, [&] {
        // sofar grows by one character per callback and so mirrors the memo's text; the text is
        // ASCII, so the cast keeps each character intact.
        sofar += static_cast<char>(typed[sofar.size()]);
        // Waiting after each key shows that the preview reaches every prefix, the incomplete ones
        // included, such as "M 0,0 L" after seven keys.
        LetThePreviewCatchUp(form);
        EXPECT_EQ(form.previewPath->Data()->GetData(), Parsed(sofar)) << "after \"" << sofar << '"';
        ++checked;
    });
    EXPECT_EQ(checked, static_cast<int>(typed.size()));
    EXPECT_EQ(form.PathData->Text(), typed);
    // Two elements are expected for "M 0,0 L 10,10": the move and the line.
    ASSERT_EQ(form.previewPath->Data()->Count(), 2);
    EXPECT_EQ(form.previewPath->Data()->LastPoint(), (TsxPoint{10, 10}));
}

TEST_F(PathDesignerTest, ReturnInTheMemoBreaksTheLineAndLeavesTheWindowOpen) {
    TsxPathDataDesigner& form = Open();
    Type(form, u"M 0,0", [] {});
    SendKeyDown(*form.sxScene1, VK_RETURN, {}, u"\r");
    SendKeyUp(*form.sxScene1, VK_RETURN, {});
    Type(form, u"L 5,5", [] {});
    // Return inserts CR LF into the memo.
    EXPECT_EQ(form.PathData->Text(), u"M 0,0\r\nL 5,5");
    // mrNone shows that Return neither pressed OK nor ended the window.
    EXPECT_EQ(form.ModalResult(), mrNone);
    LetThePreviewCatchUp(form);
    // The line break reads as whitespace, so the two lines parse as the same path as the single
    // line.
    EXPECT_EQ(form.previewPath->Data()->GetData(), Parsed("M 0,0 L 5,5"));
}

TEST_F(PathDesignerTest, WithThePreviewHiddenTypingNeverTouchesIt) {
    TsxPathDataDesigner& form = Open();
    // A known path is set first, so any parse would visibly change it.
    form.previewPath->Data()->SetData("M 1,1 L 2,2");
    const std::string before = form.previewPath->Data()->GetData();
    form.previewLayout->SetVisible(false);
    Type(form, u"M 0,0 L 10,10", [&] {
        LetThePreviewCatchUp(form);
        EXPECT_EQ(form.previewPath->Data()->GetData(), before);
    });
    EXPECT_EQ(form.PathData->Text(), u"M 0,0 L 10,10");
    // Twice the delay, so a parse scheduled by the typing pause would already have run.
    PumpFor(std::chrono::milliseconds(2 * TsxPathDataDesigner::PreviewDelayMs));
    EXPECT_EQ(form.previewPath->Data()->GetData(), before) << "nothing parsed after the pause either";
}

// Keys in quick succession leave the preview as it was; it parses the text
// once, when the typing pauses.
TEST_F(PathDesignerTest, ThePreviewWaitsForTypingToPause) {
    TsxPathDataDesigner& form = Open();
    form.previewPath->Data()->SetData("M 1,1 L 2,2");
    const std::string before = form.previewPath->Data()->GetData();
    Type(form, u"M 0,0 L 10,10", [] {});
    // Right after quick typing a parse is still pending and the preview is untouched.
    EXPECT_TRUE(form.PreviewPending());
    EXPECT_EQ(form.previewPath->Data()->GetData(), before) << "parsed while typing";
    LetThePreviewCatchUp(form);
    EXPECT_EQ(form.previewPath->Data()->GetData(), Parsed("M 0,0 L 10,10"));
}

struct PasteCase {
    const char* Name;
    std::string Clipboard;
    std::u16string After;
};

class PathDesignerPaste : public PathDesignerTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PathDesignerPaste, ReplacesTheWholeTextOnlyWithTextToPaste) {
    TsxPathDataDesigner& form = Open();
    form.PathData->SetText(u"M 0,0\r\nL 5,5");
    // The caret is set inside the text, so a paste that inserted at the caret would give a
    // different result than one that replaces the whole text.
    form.PathData->SetCaret({1, 2});
    // In the Empty case the clipboard stays as SetUp cleared it, so Paste finds no text and the
    // memo keeps its text.
    if (!GetParam().Clipboard.empty()) Clipboard().SetAsText(GetParam().Clipboard);
    form.Button1Click(form.Button1);
    LetThePreviewCatchUp(form);
    EXPECT_EQ(form.PathData->Text(), GetParam().After);
    // The preview follows a paste just as it follows typing.
    EXPECT_EQ(form.previewPath->Data()->GetData(), Parsed(UTF16ToUTF8(GetParam().After)));
}

INSTANTIATE_TEST_SUITE_P(Clipboards, PathDesignerPaste,
                         ::testing::Values(PasteCase{"Text", "M 1,1 L 9,1 Z", u"M 1,1 L 9,1 Z"},
                                           PasteCase{"Empty", "", u"M 0,0\r\nL 5,5"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// How the user ends the window while it runs modally.
struct EndCase {
    const char* Name;
    void (*End)(TsxPathDataDesigner& Form);
    bool Confirmed;
    std::u16string Returned;
};

class PathDesignerEnds : public PathDesignerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PathDesignerEnds, OnlyOkHandsBackTheTypedTextAndTheWindowIsFreed) {
    std::u16string text = u"M 0,0 L 10,10";
    TWeakRef<TsxPathDataDesigner> seen;
    // The queued call runs from the event loop while EditPathText runs the window modally, and it
    // reaches the live designer through PathDataDesigner.
    QueueCall([&] {
        // A weak reference, so that after the run the test can tell whether the form was freed.
        seen.Reset(PathDataDesigner);
        ASSERT_TRUE(seen);
        EXPECT_TRUE(seen->IsModal());
        EXPECT_EQ(seen->PathData->Text(), u"M 0,0 L 10,10");
        EXPECT_EQ(seen->previewPath->Data()->GetData(), Parsed("M 0,0 L 10,10")) << "drawn from the start";
        // This text does not read whole, so in the Ok case OK asks first and the answerer says
        // yes.
        seen->PathData->SetText(u"not a path at all");
        GetParam().End(*seen.Get());
    });
    // text is passed in and out; only the Ok case overwrites it, and then with the unreadable text
    // as typed.
    EXPECT_EQ(EditPathText(text), GetParam().Confirmed);
    EXPECT_EQ(text, GetParam().Returned);
    EXPECT_EQ(PathDataDesigner, nullptr);
    // Messages are processed once more before the check, so the form passes both when it is freed
    // on return and when its release is queued.
    Application()->ProcessMessages();
    EXPECT_FALSE(seen) << "freed";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, PathDesignerEnds,
    ::testing::Values(EndCase{"Ok",
                              [](TsxPathDataDesigner& F) {
                                  // Asked whether to apply what could be read of it: yes.
                                  SetMessageBoxAnswerer([](const TMessageBoxRequest&) { return mrYes; });
                                  // The answerer is reset straight after, so the yes answer cannot
                                  // leak into other cases.
                                  F.Button2Click(F.Button2);
                                  SetMessageBoxAnswerer({});
                              },
                              true, u"not a path at all"},
                      EndCase{"Cancel", [](TsxPathDataDesigner& F) { F.Button3Click(F.Button3); }, false,
                              u"M 0,0 L 10,10"},
                      EndCase{"Closed", [](TsxPathDataDesigner& F) { F.Close(); }, false, u"M 0,0 L 10,10"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Under the preview: where reading the text as a path stops, and nothing
// while the whole text reads.
TEST_F(PathDesignerTest, UnderThePreviewIsWhereReadingStops) {
    TsxPathDataDesigner& form = Open();
    struct Case {
        const char16_t* Text;
        const char16_t* Shown;
    };
    // Lines and columns count from 1, and the column restarts after CR LF or a lone LF. In "M 0,0
    // L 1,1 2" the column is 13, where a lone number stands without its pair. A long rest is cut
    // to 24 characters plus an ellipsis.
    for (const Case& c :
         {Case{u"M 10,10 L garbage Z 5e40,1 C Q 1", u"Reading stops at line 1, column 11: garbage Z 5e40,1 C Q 1"},
          Case{u"M 0,0 L 10,10 Z", u""},
          Case{u"M 0,0\r\nL 1,1\r\n? L 2,2", u"Reading stops at line 3, column 1: ? L 2,2"},
          Case{u"M 0,0\nL 1,1 x\nL 2,2", u"Reading stops at line 2, column 7: x"},
          Case{u"M 0,0 L 1,1 2", u"Reading stops at line 1, column 13: 2"},
          Case{u"M 0,0 \u00e9 L 1,1", u"Reading stops at line 1, column 7: \u00e9 L 1,1"},
          Case{u"M 0,0 L 1,1 0123456789012345678901234567890", u"Reading stops at line 1, column 13: 012345678901234567890123\u2026"},
          Case{u"", u""}}) {
        SCOPED_TRACE(UTF16ToUTF8(c.Text));
        form.PathData->SetText(c.Text);
        LetThePreviewCatchUp(form);
        EXPECT_EQ(form.labelStop->Text(), c.Shown);
    }
    // The label sits inside the preview layout and below the path itself.
    EXPECT_EQ(form.labelStop->Parent(), form.previewLayout);
    EXPECT_GE(form.labelStop->Position()->Y(), form.previewPath->Position()->Y() + form.previewPath->Height())
        << "under the preview";
}

// OK on a text that does not read whole asks whether to apply what could be
// read; a text that reads whole, or the plain-text use, asks nothing.
TEST_F(PathDesignerTest, OkOnATextThatDoesNotReadWholeAsksFirst) {
    struct Case {
        const char* Name;
        const char16_t* Text;
        bool Preview;
        TModalResult Answer;
        bool Asked;
        TModalResult Result;
    };
    const std::u16string garbage = u"M 10,10 L garbage Z 5e40,1 C Q 1";
    for (const Case& c : {Case{"Yes applies", garbage.c_str(), true, mrYes, true, mrOk},
                          Case{"No returns to the text", garbage.c_str(), true, mrNo, true, mrNone},
                          Case{"A closed box returns to the text", garbage.c_str(), true, mrNone, true, mrNone},
                          Case{"A text that reads whole", u"M 0,0 L 10,10 Z", true, mrNo, false, mrOk},
                          Case{"The plain-text use", garbage.c_str(), false, mrNo, false, mrOk}}) {
        SCOPED_TRACE(c.Name);
        // Each case opens a fresh window; Open frees the one from the round before.
        TsxPathDataDesigner& form = Open();
        form.previewLayout->SetVisible(c.Preview);
        form.PathData->SetText(c.Text);
        // Focus moves to Paste first, so the check after a No answer shows that OK puts focus back
        // into the memo.
        form.Button1->SetFocus();
        std::vector<TMessageBoxRequest> asked;
        SetMessageBoxAnswerer([&](const TMessageBoxRequest& Request) {
            asked.push_back(Request);
            return c.Answer;
        });
        // OK is clicked directly on a window that is not modal, so ModalResult holds the decision,
        // with mrNone when the window would stay open.
        form.Button2Click(form.Button2);
        SetMessageBoxAnswerer({});
        EXPECT_EQ(form.ModalResult(), c.Result);
        ASSERT_EQ(asked.size(), c.Asked ? 1u : 0u);
        // Asking never edits the memo, whatever the answer.
        EXPECT_EQ(form.PathData->Text(), c.Text);
        if (!c.Asked) continue;
        EXPECT_EQ(asked[0].Buttons, (TMsgDlgButtons{mbYes, mbNo}));
        // The question gives the same stopping place that labelStop shows.
        EXPECT_NE(asked[0].Text.find("line 1, column 11: garbage"), std::string::npos) << asked[0].Text;
        if (c.Result == mrNone) {
            EXPECT_TRUE(form.PathData->IsFocused()) << "back in the text";
        }
    }
}

TEST_F(PathDesignerTest, YesHandsBackTheTextAndThePathKeepsWhatCouldBeRead) {
    TsxPathData path;
    path.SetData("M 0,0 L 10,10");
    // Queued so that it runs while EditPathData runs the designer modally.
    QueueCall([] {
        ASSERT_NE(PathDataDesigner, nullptr);
        PathDataDesigner->PathData->SetText(u"M 10,10 L garbage Z 5e40,1 C Q 1");
        SetMessageBoxAnswerer([](const TMessageBoxRequest&) { return mrYes; });
        PathDataDesigner->Button2Click(nullptr);
        SetMessageBoxAnswerer({});
    });
    EXPECT_TRUE(EditPathData(&path));
    // The path keeps only what was read before the stop: the single move to 10,10.
    EXPECT_EQ(path.GetData(), Parsed("M 10,10"));
}

TEST_F(PathDesignerTest, PlainTextUseHidesThePreviewAndSetsTheLabel) {
    std::u16string text = u"first\r\nsecond";
    QueueCall([&] {
        ASSERT_NE(PathDataDesigner, nullptr);
        // In the plain-text use, checked on the open window, the preview is hidden and the label
        // takes the given text.
        EXPECT_FALSE(PathDataDesigner->previewLayout->Visible());
        EXPECT_EQ(PathDataDesigner->labelMemo->Text(), u"Strings:");
        EXPECT_TRUE(PathDataDesigner->previewPath->Data()->IsEmpty());
        PathDataDesigner->PathData->SetText(u"first\r\nsecond\r\nthird");
        // Even after the text changes, the hidden preview is never filled.
        EXPECT_TRUE(PathDataDesigner->previewPath->Data()->IsEmpty());
        PathDataDesigner->Button2Click(nullptr);
    });
    // The second argument turns the preview off and sets the label; OK then hands back the text as
    // typed, with no parsing.
    EXPECT_TRUE(EditPathText(text, {false, u"Strings:"}));
    EXPECT_EQ(text, u"first\r\nsecond\r\nthird");
}

TEST_F(PathDesignerTest, EditPathDataSetsThePathFromTheTextOnOkOnly) {
    TsxPathData path;
    path.SetData("M 0,0 L 10,10");
    for (bool ok : {false, true}) {
        QueueCall([ok] {
            ASSERT_NE(PathDataDesigner, nullptr);
            PathDataDesigner->PathData->SetText(u"M 2,2 L 4,2 L 4,4 Z");
            // Each round ends with OK or Cancel; Cancel must leave the path as it was before the
            // round.
            ok ? PathDataDesigner->Button2Click(nullptr) : PathDataDesigner->Button3Click(nullptr);
        });
        EXPECT_EQ(EditPathData(&path), ok);
        EXPECT_EQ(path.GetData(), Parsed(ok ? "M 2,2 L 4,2 L 4,4 Z" : "M 0,0 L 10,10")) << ok;
    }
    // A null path gives false.
    EXPECT_FALSE(EditPathData(nullptr));
}

}  // namespace
