// In-scene windows: the close button closing its form (through the close
// query, and with a free that waits for the event), OnCloseClick in its
// place, the size grip, the HUD window's caption, stroke and fill pushed into
// its style, and the palette categories of the library's window classes.
#include <algorithm>

#include "controls/sx_controls_window.h"
#include "controls/sx_controls_window_parts.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "scene/sx_objects_shape.h"
#include "scene/sx_scene_background.h"
#include "tests/controls/controls_fixture.h"

namespace {

// What the form's close handlers saw and answer.
class TCloseHandlers : public TObject {
    // Counts the calls to the form's close handlers and gives the answers the test has set.
    SX_CLASS(TCloseHandlers, TObject)
public:
    // Counts each close and answers with Answer. It is caHide unless a test sets caFree to have
    // the form freed.
    void Closing(TObject* Sender, TCloseAction& Action) {
        ++Closes;
        Action = Answer;
    }
    // Counts each close query. Setting Allow to false answers that the form may not close, so the
    // close handler is not called.
    void Query(TObject* Sender, bool& CanClose) {
        ++Queries;
        CanClose = Allow;
    }
    TCloseAction Answer = caHide;
    bool Allow = true;
    int Closes = 0;
    int Queries = 0;
};

class WindowTest : public ctrlfx::ControlsTest {
protected:
    // The base SetUp runs first, because it makes Form. Only then can the handlers be attached to
    // it.
    void SetUp() override {
        ctrlfx::ControlsTest::SetUp();
        Form->OnClose = Method<&TCloseHandlers::Closing>(&Handlers);
        Form->OnCloseQuery = Method<&TCloseHandlers::Query>(&Handlers);
    }
    // A HUD window 300 wide and 200 high at the scene's origin, styled by the fixture's Add.
    TsxHudWindow* MakeWindow() { return Add<TsxHudWindow>("window", 0, 0, 300, 200); }
    // The style's close button; nullptr, and the test failed, when there is none.
    static TsxCloseButton* CloseOf(TsxWindow& Window) {
        // Looks up the style part whose resource name is "close". ADD_FAILURE marks the test as
        // failed but does not stop it, so callers must still check for nullptr.
        auto* close = dynamic_cast<TsxCloseButton*>(Window.FindResource("close"));
        if (!close) ADD_FAILURE() << "the style has no close button";
        return close;
    }
    // The style part Name as a shape; nullptr, and the test failed, when it is none.
    static TsxShape* ShapePart(TsxWindow& Window, const char* Name) {
        // A part that is missing, or that is not a shape, gives nullptr after the failure has been
        // recorded.
        auto* shape = dynamic_cast<TsxShape*>(StylePart(Window, Name));
        if (!shape) ADD_FAILURE() << "the style's " << Name << " is no shape";
        return shape;
    }

    TCloseHandlers Handlers;
    ctrlfx::TClickRecorder Clicks;
};

// The button holds the pointer from its press. Dragging over the window and releasing at (150,
// 150) still counts as a click on the button, and the form is asked once and closed once.
TEST_F(WindowTest, ThePressedCloseButtonClosesItsFormWhereverItIsReleased) {
    TsxHudWindow* window = MakeWindow();
    TsxCloseButton* found = CloseOf(*window);
    ASSERT_NE(found, nullptr);
    TsxCloseButton& close = *found;
    close.OnClick = Clicks.Handler();
    Press(close, 10, 10);
    Drag(*window, 150, 150);
    Release(*window, 150, 150);
    EXPECT_EQ(Handlers.Queries, 1);
    EXPECT_EQ(Handlers.Closes, 1);
    EXPECT_EQ(Clicks.Count(), 1);

    // The close query may keep the form; the click is still reported.
    Handlers.Allow = false;
    Press(close, 10, 10);
    Release(close, 10, 10);
    EXPECT_EQ(Handlers.Queries, 2);
    EXPECT_EQ(Handlers.Closes, 1);
    EXPECT_EQ(Clicks.Count(), 2);

    // A release without a press on the button closes nothing.
    Release(close, 10, 10);
    EXPECT_EQ(Handlers.Queries, 2);
}

TEST_F(WindowTest, APressWhoseReleaseWentToAnotherWindowClosesNothing) {
    TsxHudWindow* window = MakeWindow();
    TsxCloseButton* found = CloseOf(*window);
    ASSERT_NE(found, nullptr);
    TsxCloseButton& close = *found;
    close.OnClick = Clicks.Handler();
    Press(close, 10, 10);
    // Moving the pointer through the scene to a point on the window drops the button's capture.
    // The later release reaches no pressed button.
    const TPoint back = At(*window, 150, 150);
    SendMouseMove(*Scene, {}, back.X, back.Y);
    EXPECT_EQ(Scene->GetCaptured(), nullptr);
    EXPECT_EQ(Handlers.Queries, 0);
    EXPECT_EQ(Clicks.Count(), 0);
    Release(*window, 150, 150);
    EXPECT_EQ(Handlers.Queries, 0) << "the press is over";
}

TEST_F(WindowTest, OnCloseClickRunsInsteadOfClosingTheForm) {
    // The window is owned by the form. OnCloseClick is set before the style is applied.
    auto* window = new TsxHudWindow(Form.get());
    window->OnCloseClick = Clicks.Handler();
    Root->AddObject(window);
    window->SetBounds(0, 0, 300, 200);
    window->ApplyResource();
    TsxCloseButton* found = CloseOf(*window);
    ASSERT_NE(found, nullptr);
    TsxCloseButton& close = *found;
    // CloseForm is false because OnCloseClick is assigned. The click then runs that handler and
    // never queries the form.
    EXPECT_FALSE(close.CloseForm());
    Press(close, 10, 10);
    Release(close, 10, 10);
    EXPECT_EQ(Clicks.Count(), 1);
    EXPECT_EQ(Handlers.Queries, 0) << "the form is not asked to close";
}

TEST_F(WindowTest, AFormFreedByItsCloseButtonGoesOnceThePressHasReturned) {
    // Held by a weak reference, so when the form is freed the reference reads false instead of
    // pointing at freed memory.
    TWeakRef<TForm> form(new TForm(nullptr));
    form->SetBounds(0, 0, 200, 100);
    auto* scene = new TsxScene(form.Get());
    scene->SetParent(form.Get());
    scene->SetAlign(alClient);
    auto* close = new TsxCloseButton(form.Get());
    scene->AddObject(close);
    close->SetBounds(10, 10, 20, 20);
    close->ApplyResource();
    TCloseHandlers handlers;
    // caFree makes the close free the form.
    handlers.Answer = caFree;
    form->OnClose = Method<&TCloseHandlers::Closing>(&handlers);
    // The handler runs after the close, while the form still stands.
    bool formAliveInHandler = false;
    // Records, during the click handler, whether the form still exists. This shows the handler
    // runs before the form is freed.
    Clicks.OnEach = [&] { formAliveInHandler = static_cast<bool>(form); };
    close->OnClick = Clicks.Handler();
    // The press and release are sent through the scene, as a real pointer would be. The form goes
    // once the release has returned.
    SendMouseDown(*scene, mbLeft, {}, 15, 15);
    SendMouseUp(*scene, mbLeft, {}, 15, 15);
    EXPECT_EQ(handlers.Closes, 1);
    EXPECT_EQ(Clicks.Count(), 1);
    EXPECT_TRUE(formAliveInHandler);
    EXPECT_FALSE(form) << "freed once the event returned";
    // No deferred free is left pending after the event. ProcessMessages then drains the queue so
    // nothing runs later.
    EXPECT_EQ(DeferredFreeCount(), 0);
    Application()->ProcessMessages();
}

// The button's own MouseDown and MouseUp are called directly, with no scene event around them.
TEST_F(WindowTest, ACloseButtonFreedWithItsFormOutsideAnEventStopsThere) {
    TWeakRef<TForm> form(new TForm(nullptr));
    auto* scene = new TsxScene(form.Get());
    scene->SetParent(form.Get());
    TWeakRef<TsxCloseButton> close(new TsxCloseButton(form.Get()));
    scene->AddObject(close.Get());
    TCloseHandlers handlers;
    handlers.Answer = caFree;
    form->OnClose = Method<&TCloseHandlers::Closing>(&handlers);
    close->OnClick = Clicks.Handler();
    // The form and button are freed during the release, and the click handler never runs.
    close->MouseDown(mbLeft, {}, 5, 5);
    close->MouseUp(mbLeft, {}, 5, 5);
    EXPECT_FALSE(form);
    EXPECT_FALSE(close);
    EXPECT_EQ(Clicks.Count(), 0) << "nothing of the freed button runs";
    Application()->ProcessMessages();
}

// Both parts are visible by default. The grip's right edge at 299 lies inside the 300-wide window.
TEST_F(WindowTest, TheWindowShowsOrHidesItsCloseButtonAndItsSizeGrip) {
    TsxHudWindow* window = MakeWindow();
    TsxVisualObject* close = StylePart(*window, "close");
    TsxVisualObject* grip = StylePart(*window, "sizegrip");
    ASSERT_TRUE(close && grip);
    EXPECT_TRUE(close->Visible());
    EXPECT_TRUE(grip->Visible());
    // The scene resizes the window through the IsxSizeGrip interface, so the grip part must
    // provide it.
    EXPECT_NE(dynamic_cast<IsxSizeGrip*>(grip), nullptr) << "the scene resizes the window through it";
    EXPECT_FLOAT_EQ(grip->GetParentedRect().Right, 299) << "kept in the bottom-right corner";
    window->SetShowCloseButton(false);
    window->SetShowSizeGrip(false);
    // Each change makes the style anew.
    close = StylePart(*window, "close");
    grip = StylePart(*window, "sizegrip");
    ASSERT_TRUE(close && grip);
    EXPECT_FALSE(close->Visible());
    EXPECT_FALSE(grip->Visible());
    // Turning the caption off and on rebuilds the style once more. The close button still stays
    // hidden because the window's own flag is false.
    window->SetShowCaption(false);
    window->SetShowCaption(true);
    close = StylePart(*window, "close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->Visible()) << "the caption shows no button the window hides";
}

// Pressing the grip starts a resize in the scene. The form's size is then checked after a move of
// 30 right and 20 down with the left button held.
TEST_F(WindowTest, PressingTheSizeGripResizesTheForm) {
    TsxHudWindow* window = MakeWindow();
    TsxVisualObject* found = StylePart(*window, "sizegrip");
    ASSERT_NE(found, nullptr);
    TsxVisualObject& grip = *found;
    Form->Show();
    Press(grip, 8, 8);
    EXPECT_TRUE(Scene->WindowResizing());
    const TPoint at = At(grip, 8, 8);
    SendMouseMove(*Scene, {ssLeft}, at.X + 30, at.Y + 20);
    EXPECT_EQ(Form->Width(), 430);
    EXPECT_EQ(Form->Height(), 320);
    // Releasing the button ends the resize.
    SendMouseUp(*Scene, mbLeft, {}, at.X + 30, at.Y + 20);
    EXPECT_FALSE(Scene->WindowResizing());
}

// With a stroke 3 thick, the caption is 23 high and padded by 3 on the left, top and right, with
// nothing at the bottom. The stroke shape is inset by 3 on every side.
TEST_F(WindowTest, TheStrokeThicknessSizesTheCaptionBarAndInsetsTheStroke) {
    TsxHudWindow* window = MakeWindow();
    window->SetStrokeThickness(3);
    TsxVisualObject* caption = StylePart(*window, "caption");
    TsxShape* stroke = ShapePart(*window, "stroke");
    ASSERT_TRUE(caption && stroke);
    EXPECT_FLOAT_EQ(caption->Height(), 23);
    EXPECT_EQ(caption->Padding()->Rect(), (TsxRect{3, 3, 3, 0}));
    EXPECT_EQ(stroke->Margins()->Rect(), (TsxRect{3, 3, 3, 3}));
    EXPECT_FLOAT_EQ(stroke->StrokeThickness(), 3);
}

TEST_F(WindowTest, HidingTheCaptionHidesTheBarItsTextAndTheCloseButtonAlsoWhileDesigning) {
    TsxHudWindow* window = MakeWindow();
    // DesignHide being true means the hidden parts stay hidden at design time as well.
    window->SetShowCaption(false);
    for (const char* name : {"caption", "text", "close"}) {
        TsxVisualObject* part = StylePart(*window, name);
        ASSERT_NE(part, nullptr);
        EXPECT_FALSE(part->Visible()) << name;
        EXPECT_TRUE(part->DesignHide()) << name;
    }
    // The button alignment reaches the close part as its Align, here vaRight.
    window->SetButtonAlign(sxButtonAlignRight);
    TsxVisualObject* close = StylePart(*window, "close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Align(), vaRight);
}

TEST_F(WindowTest, FillAndStrokeAreCopiedIntoTheWindowAndItsStyle) {
    TsxHudWindow* window = MakeWindow();
    {
        TsxBrush fill(sxBrushSolid, 0xFF102030);
        TsxBrush stroke(sxBrushSolid, 0xFF405060);
        window->SetFill(&fill);
        window->SetStroke(&stroke);
    }
    EXPECT_EQ(window->Fill()->GetSolidColor(), 0xFF102030u);
    EXPECT_EQ(window->Stroke()->GetSolidColor(), 0xFF405060u);
    TsxShape* back = ShapePart(*window, "back");
    TsxShape* stroke = ShapePart(*window, "stroke");
    ASSERT_TRUE(back && stroke);
    EXPECT_EQ(back->Fill()->GetSolidColor(), 0xFF102030u);
    EXPECT_EQ(stroke->Stroke()->GetSolidColor(), 0xFF405060u);
    // A colour change made inside the window's own brush later reaches the style's back shape.
    window->Fill()->SetSolidColor(0xFF0000FF);
    EXPECT_EQ(back->Fill()->GetSolidColor(), 0xFF0000FFu) << "a change inside the brush reaches the style";
}

TEST_F(WindowTest, TheStylesShadowShowsOnlyWhenAllowed) {
    TsxHudWindow* window = MakeWindow();
    // The shadow is hidden by default.
    TsxVisualObject* shadow = StylePart(*window, "shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(shadow->Visible());
    // Clearing the flag builds the style anew, so the shadow is looked up again.
    window->SetDisableShadowOnOSX(false);
    // The style was made anew.
    shadow = StylePart(*window, "shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->Visible());
}

TEST(WindowClasses, AreFiledUnderTheirPaletteCategories) {
    std::vector<TClass> windows;
    // Collects the classes registered under the "Windows" palette category.
    for (const TsxObjectClassEntry& entry : sxObjectClassList())
        if (entry.Category == "Windows") windows.push_back(entry.ObjectClass);
    // Sorting by class name makes the comparison independent of the order in which classes were
    // registered.
    std::sort(windows.begin(), windows.end(), [](TClass A, TClass B) { return std::string(A->Name) < B->Name; });
    EXPECT_EQ(windows, (std::vector<TClass>{TsxBackground::StaticClass(), TsxCloseButton::StaticClass(),
                                            TsxSizeGrip::StaticClass()}));
    // These four are registered by name but are not among the "Windows" entries above.
    for (const char* name : {"TsxHudWindow", "TsxHudCloseButton", "TsxHudSizeGrip", "TsxExpanderButton"})
        EXPECT_NE(GetClass(name), nullptr) << name;
}

}  // namespace
