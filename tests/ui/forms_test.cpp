// Forms: stored forms read into their class with controls, alignment and
// handlers; modal results, the close query and closing; deferred freeing
// from inside an object's own event; pop-up menus whose handlers run after
// the menu closed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/worker_pool.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "platform/ui/event_loop_timer.h"
#include "platform/ui/forms.h"
#include "platform/ui/menus.h"
#include "platform/ui/synthetic_input.h"
#include "tests/ui/pump.h"
#include "tests/ui/recording_control.h"

using namespace uifx;

namespace {

// Declares Align, with alNone as its default, and OnMouseDown as stored properties, so the form
// text can set them.
class TPanel : public TCustomControl {
    SX_CLASS(TPanel, TCustomControl)
public:
    explicit TPanel(TComponent* AOwner) : TCustomControl(AOwner) {}
    static void DeclareProperties(TPropertyList& p) {
        p.Enum("Align", &TPanel::Align, &TPanel::SetAlign).Default(alNone);
        p.Event("OnMouseDown", &TPanel::OnMouseDown);
    }
};

// DeclareMethods lists handlers by name, which is how "OnCreate = FormCreate" and "OnMouseDown =
// PanelMouseDown" in stored text are bound to these members.
class TTestForm : public TForm {
    SX_CLASS(TTestForm, TForm)
public:
    explicit TTestForm(TComponent* AOwner) : TForm(AOwner) {}
    static void DeclareMethods(TMethodList& m) {
        m.Add<&TTestForm::FormCreate>("FormCreate");
        m.Add<&TTestForm::PanelMouseDown>("PanelMouseDown");
    }
    // Caption is read when OnCreate runs, so "FormCreate Stored" shows the stored caption was
    // already loaded.
    void FormCreate(TObject* Sender) { Log.push_back("FormCreate " + Caption()); }
    void PanelMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        Log.push_back("PanelMouseDown " + static_cast<TComponent*>(Sender)->Name());
    }
    std::vector<std::string> Log;
};

// Both panels store placeholder bounds; their alignment decides where they end up.
const char* StoredForm = R"(object TestForm: TTestForm
  Left = 10
  Top = 20
  Width = 300
  Height = 200
  Caption = 'Stored'
  OnCreate = FormCreate
  object pnlTop: TPanel
    Left = 0
    Top = 0
    Width = 50
    Height = 40
    Align = alTop
  end
  object pnlClient: TPanel
    Left = 0
    Top = 0
    Width = 10
    Height = 10
    Align = alClient
    OnMouseDown = PanelMouseDown
  end
  object popupFormat: TPopupMenu
    object itemIcns: TMenuItem
      Caption = 'ICNS'
      Checked = True
    end
    object itemIco: TMenuItem
      Caption = 'ICO'
    end
  end
end
)";

// Converts the text to binary, rewinds it and loads it into a new TTestForm, then DoCreate fires
// OnCreate. The form stays in TOwned until the end, so it is freed if loading throws; the caller
// owns the returned form.
TTestForm* ReadForm(const char* Text, TComponent* Owner = nullptr) {
    TStringStream text(Text);
    TMemoryStream binary;
    ObjectTextToBinary(text, binary);
    // Conversion leaves the stream at its end, so it must be rewound before loading.
    binary.SetPosition(0);
    TOwned<TTestForm> form(new TTestForm(Owner));
    form->LoadFromStream(binary);
    form->DoCreate();
    return form.release();
}

class FormsTest : public ::testing::Test {
protected:
    // Registering both classes lets the loader create TPanel and TTestForm from the class names in
    // stored text.
    void SetUp() override {
        for (TClass c : {TPanel::StaticClass(), TTestForm::StaticClass()}) RegisterClass(c);
    }
    void TearDown() override { SetPopupMenuChooser({}); }
};

// Left 10, Top 20, Width 300 and Height 200 give {10, 20, 310, 220}. The popup menu is a component
// but not a control, so there are two controls. alTop keeps its own height of 40 across the full
// width, {0, 0, 300, 40}, and alClient takes what is left, {0, 40, 300, 200}.
TEST_F(FormsTest, AStoredFormIsReadIntoItsClassWithAlignedControlsAndBoundHandlers) {
    TOwned<TTestForm> form(ReadForm(StoredForm));
    EXPECT_EQ(form->Log, (std::vector<std::string>{"FormCreate Stored"}));
    EXPECT_EQ(form->BoundsRect(), (TRect{10, 20, 310, 220}));
    ASSERT_EQ(form->ControlCount(), 2);
    auto* top = static_cast<TPanel*>(form->FindComponent("pnlTop"));
    auto* client = static_cast<TPanel*>(form->FindComponent("pnlClient"));
    EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 300, 40}));
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 40, 300, 200}));
    auto* menu = static_cast<TPopupMenu*>(form->FindComponent("popupFormat"));
    ASSERT_EQ(menu->Items()->Count(), 2);
    EXPECT_EQ(menu->Items()->Items(0)->Caption(), "ICNS");
    EXPECT_TRUE(menu->Items()->Items(0)->Checked());

    // Resizing the window lays the children out again.
    form->SetBounds(10, 20, 400, 300);
    EXPECT_EQ(client->BoundsRect(), (TRect{0, 40, 400, 300}));

    // The press reaches the handler bound by name from the stored text.
    SendMouseDown(*client, mbLeft, {}, 5, 5);
    EXPECT_EQ(form->Log.back(), "PanelMouseDown pnlClient");

    // Written back, the form keeps its controls and handler names.
    TMemoryStream binary;
    TWriter(binary, 4096).WriteRootComponent(form.get());
    binary.SetPosition(0);
    TStringStream text("");
    ObjectBinaryToText(binary, text);
    EXPECT_NE(text.DataString().find("object pnlClient: TPanel"), std::string::npos);
    EXPECT_NE(text.DataString().find("OnMouseDown = PanelMouseDown"), std::string::npos);
    EXPECT_NE(text.DataString().find("object itemIco: TMenuItem"), std::string::npos);
}

// Forms read from one text under one owner are named "TestForm", "TestForm_1" and "TestForm_2" to
// stay apart, while the components inside each keep their stored names.
TEST_F(FormsTest, OneStoredFormMakesSeveralWindowsOfOneOwnerEachNamedApart) {
    TComponent owner(nullptr);
    TOwned<TTestForm> first(ReadForm(StoredForm, &owner));
    TOwned<TTestForm> second(ReadForm(StoredForm, &owner));
    TOwned<TTestForm> third(ReadForm(StoredForm, &owner));
    EXPECT_EQ(first->Name(), "TestForm");
    EXPECT_EQ(second->Name(), "TestForm_1");
    EXPECT_EQ(third->Name(), "TestForm_2");
    EXPECT_NE(second->FindComponent("pnlClient"), nullptr) << "the components keep their names";
}

// The close query refuses on its first call (queries is then 1) and agrees on its second. The
// timer sets mrOk only while the form is modal with no result, at most twice, so reaching two
// queries shows the refused result went back to mrNone.
TEST_F(FormsTest, ShowModalReturnsTheModalResultOnceTheCloseQueryAgrees) {
    TOwned<TForm> form(new TForm(nullptr));
    form->SetBounds(0, 0, 100, 100);
    int queries = 0;
    struct THandlers : TObject {
        int* Queries = nullptr;
        void CloseQuery(TObject*, bool& CanClose) { CanClose = ++*Queries > 1; }
    } handlers;
    handlers.Queries = &queries;
    form->OnCloseQuery = Method<&THandlers::CloseQuery>(&handlers);
    // The first answer refuses, so the form asks again at the second result.
    struct TScript {
        TForm* Form;
        int Step = 0;
    } script{form.get()};
    // Removed right after ShowModal, since script lives on this stack.
    const TEventLoopTimerRef timer = InstallEventLoopTimer(
        0.005, 0.005,
        [](TEventLoopTimerRef, void* data) {
            auto* s = static_cast<TScript*>(data);
            if (s->Form->IsModal() && s->Form->ModalResult() == mrNone && s->Step < 2) {
                ++s->Step;
                s->Form->SetModalResult(mrOk);
            }
        },
        &script);
    EXPECT_EQ(form->ShowModal(), mrOk);
    RemoveEventLoopTimer(timer);
    EXPECT_EQ(queries, 2);
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->IsModal());
}

// ShowModal ends at the first result other than mrNone: a result set back to
// mrNone keeps the form open until a later one.
TEST_F(FormsTest, ShowModalEndsAtTheFirstResultThatIsNotNone) {
    struct TCase {
        const char* Name;
        // Set one a tick while the form is modal.
        std::vector<TModalResult> Set;
        TModalResult Returned;
    };
    // In the second case mrNone keeps the form open, and mrOk on the next tick ends it.
    const TCase cases[] = {
        {"a result at once", {mrYes}, mrYes},
        {"set back to none, then a result", {mrNone, mrOk}, mrOk},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOwned<TForm> form(new TForm(nullptr));
        struct TScript {
            TForm* Form;
            const std::vector<TModalResult>* Set;
            size_t Done = 0;
        } script{form.get(), &c.Set};
        const TEventLoopTimerRef timer = InstallEventLoopTimer(
            0.005, 0.005,
            [](TEventLoopTimerRef, void* data) {
                auto* s = static_cast<TScript*>(data);
                // Done counts the results set, and the check below needs each one set while the
                // form was modal.
                if (s->Form->IsModal() && s->Done < s->Set->size()) s->Form->SetModalResult((*s->Set)[s->Done++]);
            },
            &script);
        EXPECT_EQ(form->ShowModal(), c.Returned);
        RemoveEventLoopTimer(timer);
        EXPECT_EQ(script.Done, c.Set.size()) << "each set while the form was modal";
        EXPECT_FALSE(form->Visible());
    }
}

// A close request to a modal form with no close handlers ends ShowModal with mrCancel.
TEST_F(FormsTest, ClosingAModalFormCancelsIt) {
    TOwned<TForm> form(new TForm(nullptr));
    const TEventLoopTimerRef timer = InstallEventLoopTimer(
        0.005, 0, [](TEventLoopTimerRef, void* data) { SendCloseRequest(*static_cast<TForm*>(data)); },
        form.get());
    EXPECT_EQ(form->ShowModal(), mrCancel);
    RemoveEventLoopTimer(timer);
}

// The form is not touched after ShowModal, because the timer freed it.
TEST_F(FormsTest, AFormFreedWhileModalEndsTheLoopWithCancel) {
    TForm* form = new TForm(nullptr);
    const TEventLoopTimerRef timer = InstallEventLoopTimer(
        0.005, 0, [](TEventLoopTimerRef, void* data) { static_cast<TForm*>(data)->Free(); }, form);
    EXPECT_EQ(form->ShowModal(), mrCancel);
    RemoveEventLoopTimer(timer);
}

// The weak reference empties once the form is freed. caNone keeps the form shown and caHide hides
// it; caFree frees it at once, since Close was not called from inside one of the form's events.
TEST_F(FormsTest, CloseActionsHideFreeOrKeepTheForm) {
    struct THandlers : TObject {
        TCloseAction Action = caHide;
        void Close(TObject*, TCloseAction& A) { A = Action; }
    } handlers;
    TWeakRef<TForm> form(new TForm(nullptr));
    form->OnClose = Method<&THandlers::Close>(&handlers);
    form->Show();
    handlers.Action = caNone;
    form->Close();
    EXPECT_TRUE(form->Visible());
    handlers.Action = caHide;
    form->Close();
    EXPECT_FALSE(form->Visible());
    handlers.Action = caFree;
    form->Close();
    EXPECT_FALSE(form) << "no event of the form runs, so it goes at once";
}

// Release inside the panel's press keeps the form alive until the handler returns, and frees it
// before SendMouseDown returns, with nothing left queued.
TEST_F(FormsTest, AFormReleasedInsideAnEventOfItsControlGoesAfterTheEventReturns) {
    TForm* form = new TForm(nullptr);
    TWeakRef<TForm> weakForm(form);
    auto* panel = new TCustomControl(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 50, 50);
    struct THandlers : TObject {
        TWeakRef<TForm> Form;
        bool AliveAfterRelease = false;
        void Down(TObject*, TMouseButton, TShiftState, int, int) {
            Form->Release();
            AliveAfterRelease = static_cast<bool>(Form);
        }
    } handlers;
    handlers.Form.Reset(form);
    panel->OnMouseDown = Method<&THandlers::Down>(&handlers);
    SendMouseDown(*panel, mbLeft, {}, 1, 1);
    EXPECT_TRUE(handlers.AliveAfterRelease);
    EXPECT_FALSE(weakForm) << "freed once the press returned";
    EXPECT_EQ(DeferredFreeCount(), 0);
    // The widgets go with the deferred deletions of the event loop.
    Application()->ProcessMessages();
}

// QueueCall defers the call to the event loop, so the line after it runs first.
TEST_F(FormsTest, QueuedCallsRunAfterTheCurrentEvent) {
    std::vector<int> order;
    QueueCall([&] { order.push_back(2); });
    order.push_back(1);
    EXPECT_TRUE(PumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// A job of the worker pool that carries a text made on its worker.
struct TCarryingJob : TWorkerJob {
    explicit TCarryingJob(std::function<void(const std::string&)> AReceive) : Receive(std::move(AReceive)) {}
    void Execute() override { Text.assign(200, 'w'); }
    void HandOver() override { Receive(Text); }
    std::function<void(const std::string&)> Receive;
    std::string Text;
};

// What another thread hands to this one (a call it queued, a worker's
// result) is made there and runs here, from the event loop: under the thread
// sanitizer the hand-over must be seen, or this reports a race.
TEST_F(FormsTest, WhatAnotherThreadHandsOverRunsHereWithWhatItCarries) {
    using TReceive = std::function<void(const std::string&)>;
    // Start answers the thread it made, to be joined later, or an empty thread that is not
    // joinable when it made none.
    struct TCase {
        const char* Name;
        // Starts the hand-over; answers the thread it made, if any.
        std::function<std::thread(TReceive)> Start;
    };
    const TCase cases[] = {
        {"a call queued by a thread",
         [](TReceive Receive) {
             // The text is made on the new thread and copied into the queued call.
             return std::thread([Receive] { QueueCall([Receive, text = std::string(200, 'w')] { Receive(text); }); });
         }},
        {"a worker's result",
         [](TReceive Receive) {
             WorkerPool().Submit(WorkerPool().NewGroup(), std::make_unique<TCarryingJob>(Receive));
             return std::thread();
         }},
    };
    const std::thread::id main = std::this_thread::get_id();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        bool ran = false;
        std::string carried;
        std::thread::id ranOn;
        // The receiver writes ran, carried and ranOn, which the pump's predicate and the checks
        // below read on this thread.
        std::thread worker = c.Start([&](const std::string& Text) {
            ranOn = std::this_thread::get_id();
            carried = Text;
            ran = true;
        });
        // Joined only afterwards: the join must not be what orders the two threads.
        const bool done = PumpUntil([&] { return ran; });
        if (worker.joinable()) worker.join();
        ASSERT_TRUE(done);
        EXPECT_EQ(ranOn, main);
        EXPECT_EQ(carried, std::string(200, 'w'));
    }
}

// The first chooser picks the disabled Paste item, so only popup and closed are logged. The second
// picks Copy: its handler runs only after Popup returns and may free the form that owns the menu,
// so the loop is pumped until the weak reference empties.
TEST_F(FormsTest, APopupMenuItemsHandlerRunsAfterTheMenuClosedAndMayFreeItsOwner) {
    TWeakRef<TForm> form(new TForm(nullptr));
    auto* menu = new TPopupMenu(form.Get());
    auto* copy = new TMenuItem(form.Get());
    copy->SetCaption("&Copy");
    auto* disabled = new TMenuItem(form.Get());
    disabled->SetCaption("Paste");
    disabled->SetEnabled(false);
    menu->Items()->Add(copy);
    menu->Items()->Add(disabled);
    struct THandlers : TObject {
        std::vector<std::string> Log;
        TForm* Form = nullptr;
        void Popup(TObject*) { Log.push_back("popup"); }
        void Closed(TObject*) { Log.push_back("closed"); }
        void Copy(TObject*) {
            Log.push_back("copy");
            Form->Free();
        }
        void Paste(TObject*) { Log.push_back("paste"); }
    } handlers;
    handlers.Form = form.Get();
    menu->OnPopup = Method<&THandlers::Popup>(&handlers);
    menu->OnClose = Method<&THandlers::Closed>(&handlers);
    copy->OnClick = Method<&THandlers::Copy>(&handlers);
    disabled->OnClick = Method<&THandlers::Paste>(&handlers);

    TPoint shownAt;
    SetPopupMenuChooser([&](TPopupMenu& Menu, const TPoint& P) {
        shownAt = P;
        return Menu.Items()->Items(1);
    });
    menu->Popup(40, 50);
    EXPECT_TRUE(PumpUntil([] { return true; }));
    EXPECT_EQ(handlers.Log, (std::vector<std::string>{"popup", "closed"})) << "a disabled item cannot be chosen";

    SetPopupMenuChooser([](TPopupMenu& Menu, const TPoint&) { return Menu.Items()->Items(0); });
    menu->Popup(40, 50);
    EXPECT_EQ(handlers.Log.back(), "closed") << "the handler waits for the event to return";
    EXPECT_TRUE(PumpUntil([&] { return !form; }));
    EXPECT_EQ(handlers.Log.back(), "copy");
    EXPECT_EQ(shownAt, (TPoint{40, 50}));
}

// FindOwnerForm follows owners: control is owned by inner, inner by outer, and outer by nothing,
// which gives null. GetParentForm follows parents instead, from child through control to inner,
// and gives null once child has no parent.
TEST(ParentFormTest, OwnerChainAndParentChainFindTheirForms) {
    TOwned<TForm> outer(new TForm(nullptr));
    auto* inner = new TForm(outer.get());
    auto* control = new TCustomControl(inner);
    auto* child = new TCustomControl(nullptr);
    TOwned<TCustomControl> childOwner(child);
    control->SetParent(inner);
    child->SetParent(control);
    EXPECT_EQ(FindOwnerForm(control), inner);
    EXPECT_EQ(FindOwnerForm(inner), outer.get());
    EXPECT_EQ(FindOwnerForm(outer.get()), nullptr);
    EXPECT_EQ(child->GetParentForm(), inner);
    child->SetParent(nullptr);
    EXPECT_EQ(child->GetParentForm(), nullptr);
}

}  // namespace
