// The compound editors: their registration, the value label of the bars,
// Value and OnChange forwarded from each editor, and storage through the
// parts' dotted property paths.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/sx_extctrls.h"
#include "platform/ui/forms.h"
#include "platform/rtl/utf.h"
#include "tests/controls/compound_panel.h"
#include "tests/controls/controls_fixture.h"
#include "tests/controls/registered_classes.h"
#include "tests/scene/stream_text.h"

namespace {

// Every change a compound reports, by its Sender.
class TChangeLog : public TObject {
    SX_CLASS(TChangeLog, TObject)
public:
    // Records the sender first and then runs OnChanged. One test uses OnChanged to free the
    // compound from inside its own change.
    void Changed(TObject* Sender) {
        Senders.push_back(Sender);
        if (OnChanged) OnChanged();
    }
    // Binds Changed on this log as a notify handler.
    TNotifyEvent Handler() { return Method<&TChangeLog::Changed>(this); }
    std::vector<TObject*> Senders;
    std::function<void()> OnChanged;
};

class CompoundTest : public ctrlfx::ControlsTest {
public:
    // A compound of class T on the scene, reporting its changes to Log.
    template <class T>
    T* NewCompound(const std::string& Name = "compound") {
        // Every compound made here sits at (10, 10) and is 200 x 60, with OnChange wired to Log.
        T* compound = Add<T>(Name, 10, 10, 200, 60);
        compound->OnChange = Log.Handler();
        return compound;
    }

    TChangeLog Log;
};

TEST(CompoundRegistration, TheEightCompoundsAreFiledInOrderAndStream) {
    const std::vector<std::string> expected = {
        "TsxCompoundTrackBar", "TsxCompoundAngleBar",  "TsxCompoundTextBox",     "TsxCompoundMemo",
        "TsxCompoundNumberBox", "TsxCompoundPopupBox", "TsxCompoundColorButton", "TsxCompoundImage",
    };
    // RegisteredClasses gives the names in registration order. GetClass finding each name is what
    // lets the form reader create them.
    EXPECT_EQ(RegisteredClasses("Compound"), expected);
    for (const std::string& name : expected) EXPECT_NE(GetClass(name), nullptr) << name << " streams";
}

TEST_F(CompoundTest, EveryCompoundIsACaptionOnTheLeftBesideItsEditor) {
    struct Case {
        const char* ClassName;
        float Width, Height;
        const char* Editor;
        bool ValueLabel;
    };
    const Case cases[] = {
        {"TsxCompoundTrackBar", 200, 20, "TrackBar", true},
        {"TsxCompoundAngleBar", 200, 20, "AngleBar", true},
        {"TsxCompoundTextBox", 200, 21, "TextBox", false},
        {"TsxCompoundMemo", 200, 60, "Memo", false},
        {"TsxCompoundNumberBox", 200, 21, "NumberBox", false},
        {"TsxCompoundPopupBox", 200, 21, "PopupBox", false},
        {"TsxCompoundColorButton", 200, 21, "ColorButton", false},
        {"TsxCompoundImage", 200, 60, "Image", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ClassName);
        // Each class is made by name with no owner, so the sizes checked are its defaults: 200
        // wide, and 20, 21 or 60 high.
        TOwned<TComponent> compound(GetClass(c.ClassName)->CreateComponent(nullptr));
        auto* control = dynamic_cast<TsxCustomCompound*>(compound.get());
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Width(), c.Width);
        EXPECT_EQ(control->Height(), c.Height);
        TsxLabel* caption = control->TextLabel();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->Text(), u"Caption");
        EXPECT_EQ(caption->Align(), vaLeft);
        // The caption is a left-aligned strip 70 wide with its text pushed to the far side and a
        // right margin of 5.
        EXPECT_EQ(caption->Width(), 70);
        EXPECT_EQ(caption->TextAlign(), sxTextAlignFar);
        EXPECT_FALSE(caption->WordWrap());
        EXPECT_EQ(caption->Margins()->Right(), 5);
        auto* editor = dynamic_cast<TsxVisualObject*>(control->FindComponent(c.Editor));
        ASSERT_NE(editor, nullptr);
        for (TsxVisualObject* part : {static_cast<TsxVisualObject*>(caption), editor}) {
            // The caption and editor are locked and not stored, and the compound owns them. This
            // is why they are found by name through the compound.
            EXPECT_TRUE(part->Locked());
            EXPECT_FALSE(part->Stored());
            EXPECT_EQ(part->Owner(), control);
        }
        auto* valueLabel = dynamic_cast<TsxValueLabel*>(control->FindComponent("ValueLabel"));
        // Only the two bars carry a value label.
        EXPECT_EQ(valueLabel != nullptr, c.ValueLabel);
        if (valueLabel) {
            EXPECT_EQ(valueLabel->Text(), u"0") << "a new bar shows 0";
        }
    }
}

TEST_F(CompoundTest, TheTrackBarsValueLabelShowsWholeStepsOrDecimalsThenTheSuffix) {
    struct Case {
        const char* Name;
        float Frequency, Max;
        int DecimalDigits;
        float Value;
        const char16_t* Shown;
    };
    // A whole-number frequency shows no decimals whatever DecimalDigits says. 10 clamps to Max 3.7
    // and shows "3", while 3.7 snaps to 4. A frequency of 0.5 snaps 3.7 to 3.5. Digits outside 0
    // to 18 are formatted as the nearest end, so 40 digits give the float nearest 3.7 to 18
    // places.
    const Case cases[] = {
        {"whole step, value cut by the range", 1, 3.7f, 2, 10, u"3 px"},
        {"whole step, value snapped by the track", 1, 100, 2, 3.7f, u"4 px"},
        {"no step, two decimals", 0, 100, 2, 3.7f, u"3.70 px"},
        {"fractional step formats decimals", 0.5f, 100, 1, 3.7f, u"3.5 px"},
        {"no decimals", 0, 100, 0, 3.7f, u"4 px"},
        {"decimals below 0 format as 0", 0, 100, -3, 3.7f, u"4 px"},
        {"decimals above 18 format as 18", 0, 100, 40, 3.7f, u"3.700000047683715820 px"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TOwned<TsxCompoundTrackBar> bar(new TsxCompoundTrackBar(nullptr));
        bar->TrackBar()->SetMax(c.Max);
        bar->TrackBar()->SetFrequency(c.Frequency);
        bar->SetDecimalDigits(c.DecimalDigits);
        bar->SetSuffix(u" px");
        bar->SetValue(c.Value);
        EXPECT_EQ(bar->ValueLabel()->Text(), c.Shown);
        // DecimalDigits reads back as given even when the formatting clamps it.
        EXPECT_EQ(bar->DecimalDigits(), c.DecimalDigits) << "kept as given";
    }
}

TEST_F(CompoundTest, TheValueLabelsFollowTheirEditorsOwnChanges) {
    auto* bar = NewCompound<TsxCompoundTrackBar>("bar");
    // The value is set on the track itself, not the compound, and the label still follows with the
    // default two decimals.
    bar->TrackBar()->SetValue(42.5f);
    EXPECT_EQ(bar->ValueLabel()->Text(), u"42.50");
    bar->SetSuffix(u"%");
    EXPECT_EQ(bar->ValueLabel()->Text(), u"42.50%");
    // Changing the suffix or the digits reformats the label at once.
    bar->SetDecimalDigits(1);
    EXPECT_EQ(bar->ValueLabel()->Text(), u"42.5%");

    auto* angle = NewCompound<TsxCompoundAngleBar>("angle");
    angle->AngleButton()->SetValue(-45.9f);
    // The angle label shows whole degrees with a degree sign. -45.9 shows as -45.
    EXPECT_EQ(angle->ValueLabel()->Text(), u"-45\u00B0") << "the fraction is dropped, not rounded";
}

TEST_F(CompoundTest, ADraggedTrackShowsEachValueEvenWhenItReportsOnlyAtTheEnd) {
    auto* bar = NewCompound<TsxCompoundTrackBar>();
    TsxTrackBar* track = bar->TrackBar();
    // With tracking off, the track reports a change only at the release.
    track->SetTracking(false);
    track->ApplyResource();
    // Resources and layout are applied before the thumb rect is read, which then gives the press
    // point at the thumb's centre.
    Root->Realign();
    bar->Realign();
    auto* thumb = dynamic_cast<TsxVisualObject*>(track->FindResource("thumb"));
    ASSERT_NE(thumb, nullptr);
    const TsxRect thumbRect = track->GetThumbRect();
    const float y = (thumbRect.Top + thumbRect.Bottom) / 2;
    Press(*track, (thumbRect.Left + thumbRect.Right) / 2, y);
    // Drags to three quarters of the track's width.
    Drag(*track, track->Width() * 0.75f, y);
    ASSERT_GT(track->Value(), 0);
    EXPECT_EQ(bar->ValueLabel()->Text(), bar->ValueText()) << "shown while dragging";
    EXPECT_TRUE(Log.Senders.empty()) << "no change reported before the release";
    Release(*track, track->Width() * 0.75f, y);
    EXPECT_EQ(Log.Senders, std::vector<TObject*>{track});
}

// One compound with a value to write, read back through its editor, and an
// edit of the editor as a user makes it.
struct ForwardCase {
    // Names the case in the trace.
    const char* Name;
    // Creates the compound on the fixture, already reporting to Log.
    std::function<TsxCustomCompound*(CompoundTest&)> Make;
    // Writes Value through the compound. It is null for the image, which skips this step and
    // EditorHoldsIt.
    std::function<void(TsxCustomCompound&)> WriteValue;
    std::function<bool(TsxCustomCompound&)> EditorHoldsIt;
    // Edits the editor as a user would and returns the object that must appear as the sole Sender.
    std::function<TObject*(TsxCustomCompound&)> EditEditor;
    std::function<bool(TsxCustomCompound&)> ValueFollowedTheEdit;
};

TEST_F(CompoundTest, EachCompoundForwardsItsEditorsValueAndChange) {
    // The typed null pointer only picks T. The returned lambda builds an unnamed compound of that
    // class.
    auto make = []<class T>(T*) {
        return [](CompoundTest& t) -> TsxCustomCompound* { return t.NewCompound<T>(""); };
    };
    const ForwardCase cases[] = {
        {"track bar", make((TsxCompoundTrackBar*)nullptr),
         [](auto& c) { static_cast<TsxCompoundTrackBar&>(c).SetValue(30); },
         [](auto& c) { return static_cast<TsxCompoundTrackBar&>(c).TrackBar()->Value() == 30; },
         [](auto& c) -> TObject* {
             auto* track = static_cast<TsxCompoundTrackBar&>(c).TrackBar();
             track->SetValue(55);
             return track;
         },
         [](auto& c) { return static_cast<TsxCompoundTrackBar&>(c).Value() == 55; }},
        {"angle bar", make((TsxCompoundAngleBar*)nullptr),
         [](auto& c) { static_cast<TsxCompoundAngleBar&>(c).SetValue(90); },
         [](auto& c) { return static_cast<TsxCompoundAngleBar&>(c).AngleButton()->Value() == 90; },
         [](auto& c) -> TObject* {
             auto* button = static_cast<TsxCompoundAngleBar&>(c).AngleButton();
             button->SetValue(120);
             return button;
         },
         [](auto& c) { return static_cast<TsxCompoundAngleBar&>(c).Value() == 120; }},
        {"text box", make((TsxCompoundTextBox*)nullptr),
         [](auto& c) { static_cast<TsxCompoundTextBox&>(c).SetValue(u"written"); },
         [](auto& c) { return static_cast<TsxCompoundTextBox&>(c).TextBox()->Text() == u"written"; },
         [](auto& c) -> TObject* {
             auto* box = static_cast<TsxCompoundTextBox&>(c).TextBox();
             box->SetText(u"typed");
             // Setting text alone is not counted. The change is reported through the explicit
             // Change call.
             box->Change();
             return box;
         },
         [](auto& c) { return static_cast<TsxCompoundTextBox&>(c).Value() == u"typed"; }},
        {"memo", make((TsxCompoundMemo*)nullptr),
         [](auto& c) { static_cast<TsxCompoundMemo&>(c).SetValue(u"one\ntwo"); },
         [](auto& c) { return static_cast<TsxCompoundMemo&>(c).Memo()->Lines()->Count() == 2; },
         [](auto& c) -> TObject* {
             auto* memo = static_cast<TsxCompoundMemo&>(c).Memo();
             memo->SetText(u"typed");
             memo->Change();
             return memo;
         },
         [](auto& c) { return static_cast<TsxCompoundMemo&>(c).Value() == u"typed"; }},
        {"number box", make((TsxCompoundNumberBox*)nullptr),
         [](auto& c) { static_cast<TsxCompoundNumberBox&>(c).SetValue(7); },
         [](auto& c) { return static_cast<TsxCompoundNumberBox&>(c).NumberBox()->Text() == u"7"; },
         [](auto& c) -> TObject* {
             auto* box = static_cast<TsxCompoundNumberBox&>(c).NumberBox();
             box->SetText(u"8.5");
             box->Change();
             return box;
         },
         [](auto& c) { return static_cast<TsxCompoundNumberBox&>(c).Value() == 8.5f; }},
        {"pop-up box",
         [](CompoundTest& t) -> TsxCustomCompound* {
             auto* c = t.NewCompound<TsxCompoundPopupBox>("");
             // Three items are added so that value 2 can name "large".
             for (const char16_t* item : {u"small", u"medium", u"large"}) c->PopupBox()->Items()->Add(item);
             return c;
         },
         [](auto& c) { static_cast<TsxCompoundPopupBox&>(c).SetValue(2); },
         [](auto& c) { return static_cast<TsxCompoundPopupBox&>(c).PopupBox()->Text() == u"large"; },
         [](auto& c) -> TObject* {
             auto* box = static_cast<TsxCompoundPopupBox&>(c).PopupBox();
             box->SetItemIndex(1);
             return box;
         },
         [](auto& c) { return static_cast<TsxCompoundPopupBox&>(c).Value() == 1; }},
        {"colour button", make((TsxCompoundColorButton*)nullptr),
         [](auto& c) { static_cast<TsxCompoundColorButton&>(c).SetValue("#FF102030"); },
         [](auto& c) { return static_cast<TsxCompoundColorButton&>(c).ColorButton()->IntColor() == 0xFF102030u; },
         [](auto& c) -> TObject* {
             auto* button = static_cast<TsxCompoundColorButton&>(c).ColorButton();
             button->SetColor("#80FF0000");
             return button;
         },
         [](auto& c) { return static_cast<TsxCompoundColorButton&>(c).Value() == "#80FF0000"; }},
        {"image", make((TsxCompoundImage*)nullptr), nullptr, nullptr,
         [](auto& c) -> TObject* {
             auto* image = static_cast<TsxCompoundImage&>(c).Image();
             image->ApplyResource();
             // A 40 x 30 bitmap is set on the image after its resource is applied.
             // ValueFollowedTheEdit then checks for width 40.
             TsxBitmap picture(40, 30);
             image->SetBitmap(&picture);
             return image;
         },
         [](auto& c) { return static_cast<TsxCompoundImage&>(c).Image()->Bitmap()->Width() == 40; }},
    };
    for (const ForwardCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The log is cleared after Make and again after WriteValue, so only the edit's reports are
        // compared.
        Log.Senders.clear();
        TsxCustomCompound* compound = c.Make(*this);
        if (c.WriteValue) {
            c.WriteValue(*compound);
            EXPECT_TRUE(c.EditorHoldsIt(*compound));
        }
        Log.Senders.clear();
        TObject* editor = c.EditEditor(*compound);
        EXPECT_EQ(Log.Senders, std::vector<TObject*>{editor}) << "once, with the editor as Sender";
        EXPECT_TRUE(c.ValueFollowedTheEdit(*compound));
        // Each compound stays on the scene, so its handler is cleared before the next case.
        compound->OnChange = {};
    }
}

TEST_F(CompoundTest, WritingTheEditorsOwnValueRefreshesTheLabelAndFiresOnlyWhatTheEditorFires) {
    auto* bar = NewCompound<TsxCompoundTrackBar>("bar");
    // Writing a compound's own value back still refreshes its label to the default format: "0.00"
    // for the track, whole degrees for the angle.
    bar->SetValue(bar->Value());
    EXPECT_EQ(bar->ValueLabel()->Text(), u"0.00") << "refreshed";
    auto* angle = NewCompound<TsxCompoundAngleBar>("angle");
    angle->SetValue(angle->Value());
    EXPECT_EQ(angle->ValueLabel()->Text(), u"0\u00B0") << "refreshed";

    struct Case {
        const char* Name;
        std::function<TObject*()> RewriteValue;  // gives the editor
        size_t Fired;
    };
    auto* text = NewCompound<TsxCompoundTextBox>("text");
    auto* memo = NewCompound<TsxCompoundMemo>("memo");
    auto* number = NewCompound<TsxCompoundNumberBox>("number");
    auto* popup = NewCompound<TsxCompoundPopupBox>("popup");
    popup->PopupBox()->Items()->Add(u"one");
    popup->SetValue(0);
    auto* color = NewCompound<TsxCompoundColorButton>("color");
    // Rewriting an unchanged value fires nothing through the compound, except for the colour
    // button, whose editor reports every colour set.
    const Case cases[] = {
        {"track bar", [&] { bar->SetValue(bar->Value()); return bar->TrackBar(); }, 0},
        {"angle bar", [&] { angle->SetValue(angle->Value()); return angle->AngleButton(); }, 0},
        {"text box", [&] { text->SetValue(text->Value()); return text->TextBox(); }, 0},
        {"memo", [&] { memo->SetValue(memo->Value()); return memo->Memo(); }, 0},
        {"number box", [&] { number->SetValue(number->Value()); return number->NumberBox(); }, 0},
        {"pop-up box", [&] { popup->SetValue(popup->Value()); return popup->PopupBox(); }, 0},
        {"colour button: it reports every colour set",
         [&] { color->SetValue(color->Value()); return color->ColorButton(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Log.Senders.clear();
        TObject* editor = c.RewriteValue();
        // Expects Fired copies of the editor as Sender: none, or one.
        EXPECT_EQ(Log.Senders, std::vector<TObject*>(c.Fired, editor));
    }
}

TEST_F(CompoundTest, AHandlerFreeingTheCompoundEndsTheChangeQuietly) {
    for (bool angleBar : {false, true}) {
        SCOPED_TRACE(angleBar ? "angle bar" : "track bar");
        TOwned<TsxCustomCompound> compound(angleBar ? static_cast<TsxCustomCompound*>(new TsxCompoundAngleBar(nullptr))
                                                    : new TsxCompoundTrackBar(nullptr));
        // The handler frees the compound in the middle of SetValue. The case passes when SetValue
        // returns without touching it and the pointer is null.
        Log.OnChanged = [&] { compound.reset(); };
        compound->OnChange = Log.Handler();
        if (angleBar)
            static_cast<TsxCompoundAngleBar*>(compound.get())->SetValue(10);
        else
            static_cast<TsxCompoundTrackBar*>(compound.get())->SetValue(10);
        EXPECT_EQ(compound.get(), nullptr);
        // Cleared because the lambda refers to this iteration's TOwned, which ends with the loop
        // body.
        Log.OnChanged = nullptr;
    }
}

// Same order as the registration list in the first test.
const char* const CompoundClasses[] = {
    "TsxCompoundTrackBar", "TsxCompoundAngleBar",  "TsxCompoundTextBox",     "TsxCompoundMemo",
    "TsxCompoundNumberBox", "TsxCompoundPopupBox", "TsxCompoundColorButton", "TsxCompoundImage",
};

// A form holding one compound of Class with the extra property lines Lines.
std::string FormWith(const std::string& Class, const std::string& Lines) {
    // Lines is spliced in at the compound's property indent of eight spaces, so each line must end
    // with a newline.
    return "object Stored: TForm\n"
           "  object scene: TsxScene\n"
           "    object root: TsxBackground\n"
           "      Width = 300.0\n"
           "      Height = 200.0\n"
           "      object compound: " + Class + "\n" + Lines +
           "      end\n"
           "    end\n"
           "  end\n"
           "end\n";
}

std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
    // The search resumes after the inserted text, so a To that contains From is not replaced
    // again. Every "'Size'" becomes "'Caption'".
    for (auto at = Text.find(From); at != std::string::npos; at = Text.find(From, at + To.size()))
        Text.replace(at, From.size(), To);
    return Text;
}

TEST(CompoundStorage, AStoredCaptionChangesOnlyTheCaption) {
    // TForm is registered with the class registry before any form text is read.
    RegisterClass(TForm::StaticClass());
    for (const char* name : CompoundClasses) {
        SCOPED_TRACE(name);
        TOwned<TForm> plain(new TForm(nullptr));
        LoadFromText(*plain, FormWith(name, ""));
        TOwned<TForm> captioned(new TForm(nullptr));
        LoadFromText(*captioned, FormWith(name, "        TextLabel.Text = 'Size'\n"));
        auto* compound = dynamic_cast<TsxCustomCompound*>(captioned->FindComponent("compound"));
        ASSERT_NE(compound, nullptr);
        EXPECT_EQ(compound->TextLabel()->Text(), u"Size");
        // The texts can only match if the plain form also writes TextLabel.Text, as 'Caption'. The
        // stored caption is then the only line that differs.
        EXPECT_EQ(Replaced(SaveAsText(*captioned), "'Size'", "'Caption'"), SaveAsText(*plain));
    }
}

TEST(CompoundStorage, EveryCompoundReadsBackAsItWasWritten) {
    RegisterClass(TForm::StaticClass());
    // Live objects are counted before the loop, and the count must be the same once every form is
    // freed.
    const int liveBefore = sxLiveObjectCount();
    const std::pair<const char*, const char*> stored[] = {
        {"TsxCompoundTrackBar",
         "        TextLabel.Text = 'Opacity'\n        TrackBar.Max = 1.0\n        DecimalDigits = 1\n"
         "        Suffix = ' x'\n        Value = 0.25\n"},
        {"TsxCompoundAngleBar", "        TextLabel.Text = 'Angle'\n        Value = 30.5\n"},
        {"TsxCompoundTextBox", "        TextLabel.Text = 'Name'\n        Value = 'icon'\n"},
        {"TsxCompoundMemo", "        TextLabel.Text = 'Notes'\n        Memo.Lines.Strings = (\n          'one'\n          'two')\n"},
        {"TsxCompoundNumberBox", "        TextLabel.Text = 'Width'\n        Value = 48.0\n"},
        {"TsxCompoundPopupBox",
         "        TextLabel.Text = 'Size'\n        PopupBox.Items.Strings = (\n          'small'\n          'large')\n"
         "        Value = 1\n"},
        {"TsxCompoundColorButton", "        TextLabel.Text = 'Colour'\n        Value = '#FF336699'\n"},
        {"TsxCompoundImage", "        TextLabel.Text = 'Picture'\n        Image.Height = 40.0\n"},
    };
    for (const auto& [name, lines] : stored) {
        SCOPED_TRACE(name);
        TOwned<TForm> form(new TForm(nullptr));
        LoadFromText(*form, FormWith(name, lines));
        auto* compound = dynamic_cast<TsxCustomCompound*>(form->FindComponent("compound"));
        ASSERT_NE(compound, nullptr);
        EXPECT_NE(compound->TextLabel()->Text(), u"Caption");
        const std::string written = SaveAsText(*form);
        TOwned<TForm> again(new TForm(nullptr));
        LoadFromText(*again, written);
        // A second load and save must give the same text byte for byte.
        EXPECT_EQ(SaveAsText(*again), written);
        // The same component count shows that no part came back as an extra child.
        EXPECT_EQ(again->ComponentCount(), form->ComponentCount()) << "no part stored as a child";
    }
    EXPECT_EQ(sxLiveObjectCount(), liveBefore);
}

TEST(CompoundStorage, StoredValuesReachTheEditorsAndTheValueLabel) {
    RegisterClass(TForm::StaticClass());
    TOwned<TForm> form(new TForm(nullptr));
    LoadFromText(*form, FormWith("TsxCompoundTrackBar",
                                 "        TrackBar.Max = 1.0\n        DecimalDigits = 1\n        Suffix = ' x'\n"
                                 "        Value = 0.75\n"));
    auto* bar = dynamic_cast<TsxCompoundTrackBar*>(form->FindComponent("compound"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->TrackBar()->Max(), 1);
    EXPECT_EQ(bar->Value(), 0.75f);
    // One decimal rounds 0.75 to "0.8", followed by the stored suffix.
    EXPECT_EQ(bar->ValueLabel()->Text(), u"0.8 x");
}

TEST_F(CompoundTest, ThePanelStacksOneRowOfEachCompoundUnderTheOther) {
    TsxPanel* panel = BuildCompoundPanel(Form.get(), Root, 0, 0);
    panel->Realign();
    float bottom = 0;
    for (const char* name : {"compoundTrackBar", "compoundAngleBar", "compoundTextBox", "compoundMemo",
                             "compoundNumberBox", "compoundPopupBox", "compoundColorButton", "compoundImage"}) {
        SCOPED_TRACE(name);
        auto* row = dynamic_cast<TsxCustomCompound*>(Form->FindComponent(name));
        ASSERT_NE(row, nullptr);
        // Rows come in the order they were added. Each starts no higher than the previous row's
        // bottom and ends within the panel, with a caption of non-zero height.
        EXPECT_GE(row->Position()->Y(), bottom);
        EXPECT_LE(row->Position()->Y() + row->Height(), panel->Height());
        EXPECT_GT(row->TextLabel()->Height(), 0);
        bottom = row->Position()->Y() + row->Height();
    }
}

TEST_F(CompoundTest, ThePanelsLabelsKeepAGapFromTheirFieldsAndFromThePanelsTop) {
    TsxPanel* panel = BuildCompoundPanel(Form.get(), Root, 0, 0);
    panel->Realign();
    // A few units: right-aligned captions and the values reach the edges of their labels.
    constexpr float Gap = 3;
    // The object's own rect mapped to absolute coordinates, so that rects from different rows and
    // parts can be compared.
    auto placed = [](TsxVisualObject& Obj) { return Obj.LocalToAbsoluteRect(Obj.GetLocalRect()); };
    const float top = placed(*panel).Top;
    struct Case {
        const char* Name;
        const char* Editor;
    };
    const Case cases[] = {
        {"compoundTrackBar", "TrackBar"},   {"compoundAngleBar", "AngleBar"},
        {"compoundTextBox", "TextBox"},     {"compoundMemo", "Memo"},
        {"compoundNumberBox", "NumberBox"}, {"compoundPopupBox", "PopupBox"},
        {"compoundColorButton", "ColorButton"}, {"compoundImage", "Image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* row = dynamic_cast<TsxCustomCompound*>(Form->FindComponent(c.Name));
        ASSERT_NE(row, nullptr);
        auto* editor = dynamic_cast<TsxVisualObject*>(row->FindComponent(c.Editor));
        ASSERT_NE(editor, nullptr);
        const TsxRect field = placed(*editor);
        const TsxRect caption = placed(*row->TextLabel());
        // The caption ends at least Gap units left of its editor.
        EXPECT_GE(field.Left - caption.Right, Gap) << "the caption touches its field";
        EXPECT_GE(caption.Top - top, Gap) << "the caption touches the panel's top";
        if (auto* valueLabel = dynamic_cast<TsxValueLabel*>(row->FindComponent("ValueLabel"))) {
            const TsxRect value = placed(*valueLabel);
            // A value label starts at least Gap units right of the editor's right edge and below
            // the panel's top.
            EXPECT_GE(value.Left - field.Right, Gap) << "the value touches its field";
            EXPECT_GE(value.Top - top, Gap) << "the value touches the panel's top";
        }
    }
}

}  // namespace
