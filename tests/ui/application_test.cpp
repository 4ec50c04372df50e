#include "platform/ui/application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/rtl/exception_report.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/units.h"
#include "platform/ui/deferred.h"
#include "platform/ui/event_loop_timer.h"
#include "platform/ui/message_box.h"
#include "tests/ui/platform_application_gone.h"
#include "tests/ui/pump.h"

namespace {
class Recorder : public TObject {
public:
    void Handle(TObject* Sender, const std::exception& E) {
        Senders.push_back(Sender);
        Messages.emplace_back(E.what());
    }
    void HandleAndThrow(TObject* Sender, const std::exception& E) {
        Handle(Sender, E);
        throw std::runtime_error("handler failed");
    }
    std::vector<TObject*> Senders;
    std::vector<std::string> Messages;
};

TOwned<TApplication> NewApplication() { return TOwned<TApplication>(new TApplication(nullptr)); }

TEST(ApplicationTest, NeitherTheProgramsFolderNorItsStylesFolderIsAPluginFolder) {
    const QString folder = QCoreApplication::applicationDirPath();
    ASSERT_FALSE(folder.isEmpty());
    const QStringList paths = QCoreApplication::libraryPaths();
    for (const QString& own : {folder, QDir(folder).canonicalPath(), folder + "/styles",
                               QDir(folder).canonicalPath() + "/styles"})
        EXPECT_FALSE(paths.contains(own)) << own.toStdString();
}

TEST(ApplicationTest, TitleKeepsUtf8Text) {
    const std::string saved = Application()->Title();
    const std::string title = "Glyphary \xE2\x80\x93 \xC3\x9Cn\xC3\xAF\x63ode \xE2\x9C\x93";
    Application()->SetTitle(title);
    EXPECT_EQ(Application()->Title(), title);
    Application()->SetTitle(saved);
}

struct HandleCase {
    const char* Name;
    std::function<void()> Throw;
    bool HasHandler;
    std::string Message;
};

class HandleExceptionTest : public ::testing::TestWithParam<HandleCase> {};

TEST_P(HandleExceptionTest, RoutesTheCurrentException) {
    const HandleCase& c = GetParam();
    auto app = NewApplication();
    Recorder recorder, sender;
    if (c.HasHandler) app->OnException = Method<&Recorder::Handle>(&recorder);
    try {
        c.Throw();
    } catch (...) {
        app->HandleException(&sender);
    }
    if (c.HasHandler) {
        EXPECT_EQ(recorder.Messages, std::vector<std::string>{c.Message});
        EXPECT_EQ(recorder.Senders, std::vector<TObject*>{&sender});
        EXPECT_EQ(app->LastExceptionMessage(), "");
    } else {
        EXPECT_EQ(app->LastExceptionMessage(), c.Message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exceptions, HandleExceptionTest,
    ::testing::Values(
        HandleCase{"PlatformToHandler", [] { throw EInvalidOperation("bad operation"); }, true, "bad operation"},
        HandleCase{"StandardToHandler", [] { throw std::out_of_range("too far"); }, true, "too far"},
        HandleCase{"NonStandardToHandler", [] { throw 42; }, true, "Unknown exception"},
        HandleCase{"PlatformShown", [] { throw EConvertError("not a number"); }, false, "not a number"},
        HandleCase{"NonStandardShown", [] { throw 42; }, false, "Unknown exception"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ApplicationTest, HandleExceptionOutsideACatchDoesNothing) {
    auto app = NewApplication();
    Recorder recorder;
    app->OnException = Method<&Recorder::Handle>(&recorder);
    app->HandleException(nullptr);
    EXPECT_TRUE(recorder.Messages.empty());
}

// GuardedCall is noexcept: anything escaping it would end the test program.
TEST(ApplicationTest, GuardedCallHandsExceptionsToTheApplication) {
    Recorder recorder, sender;
    const TExceptionEvent saved = Application()->OnException;
    for (auto handler : {Method<&Recorder::Handle>(&recorder), Method<&Recorder::HandleAndThrow>(&recorder)}) {
        Application()->OnException = handler;
        GuardedCall(&sender, [] { throw EInvalidOperation("guarded"); });
    }
    Application()->OnException = saved;
    EXPECT_EQ(recorder.Messages, (std::vector<std::string>{"guarded", "guarded"}));
    EXPECT_EQ(recorder.Senders, (std::vector<TObject*>{&sender, &sender}));
}

// What the user sees of an error nothing else handles: an error box with
// its message, the message on stderr too, and the program going on. One
// raised in an event handler shows at once; one that code which cannot pass
// it on reports (as a component being freed does), once events run.
TEST(ApplicationTest, AnErrorNothingHandlesIsShownInAnErrorBoxAndOnStderr) {
    struct TCase {
        const char* Name;
        std::function<void()> Raise;
        bool AtOnce;
    };
    const TCase cases[] = {
        {"in an event handler", [] { GuardedCall(nullptr, [] { throw EConvertError("\"abc\" is not a number"); }); },
         true},
        {"while a component is freed",
         [] {
             try {
                 throw EConvertError("\"abc\" is not a number");
             } catch (...) {
                 ReportException(nullptr);
             }
         },
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<TMessageBoxRequest> boxes;
        SetMessageBoxAnswerer([&](const TMessageBoxRequest& R) {
            boxes.push_back(R);
            return mrOk;
        });
        ::testing::internal::CaptureStderr();
        c.Raise();
        if (c.AtOnce) {
            EXPECT_EQ(boxes.size(), 1u) << "shown at once";
        }
        PumpUntil([&] { return !boxes.empty(); });
        const std::string written = ::testing::internal::GetCapturedStderr();
        SetMessageBoxAnswerer({});
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, "\"abc\" is not a number");
        EXPECT_EQ(boxes[0].Type, mtError);
        EXPECT_EQ(boxes[0].Buttons, TMsgDlgButtons{mbOK});
        EXPECT_EQ(written, "\"abc\" is not a number\n");
        EXPECT_EQ(Application()->LastExceptionMessage(), "\"abc\" is not a number");
    }
}

// An error raised while an error box is up (by a paint or a timer of the
// box's modal loop) waits for it to close, then shows, one box at a time and
// in order; a message raised again while it waits shows once, saying how
// many times it came, so that a failure that repeats cannot pile up boxes.
TEST(ApplicationTest, ErrorsRaisedWhileAnErrorBoxIsUpAreShownAfterItInOrder) {
    struct TCase {
        const char* Name;
        // Raised while the box of "first" is up.
        std::vector<std::string> Raised;
        std::vector<std::string> Boxes;
    };
    const TCase cases[] = {
        {"none", {}, {"first", "later"}},
        {"one", {"tick"}, {"first", "tick", "later"}},
        {"in order", {"tick", "paint"}, {"first", "tick", "paint", "later"}},
        {"repeats counted",
         {"paint", "tick", "paint", "paint"},
         {"first", "paint\n(raised 3 times)", "tick", "later"}},
        {"the message of the box up", {"first"}, {"first", "first", "later"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> boxes;
        int up = 0;
        int mostUp = 0;
        SetMessageBoxAnswerer([&](const TMessageBoxRequest& R) {
            mostUp = std::max(mostUp, ++up);
            boxes.push_back(R.Text);
            if (boxes.size() == 1)
                for (const std::string& message : c.Raised)
                    GuardedCall(nullptr, [&] { throw EInvalidOperation(message); });
            --up;
            return mrOk;
        });
        ::testing::internal::CaptureStderr();
        GuardedCall(nullptr, [] { throw EInvalidOperation("first"); });
        GuardedCall(nullptr, [] { throw EInvalidOperation("later"); });
        const std::string written = ::testing::internal::GetCapturedStderr();
        SetMessageBoxAnswerer({});
        EXPECT_EQ(boxes, c.Boxes);
        EXPECT_EQ(mostUp, 1) << "one box at a time";
        std::string raised = "first\n";
        for (const std::string& message : c.Raised) raised += message + "\n";
        EXPECT_EQ(written, raised + "later\n") << "every error on stderr as it is raised";
    }
}

// Where a component that cannot pass an error on reports it as it goes:
// before its destructor (as a data-aware box writing its text), which only
// Free runs, or in its destructor, before its base parts are gone (as a data
// source writing its links' edits). Or a handler it calls before its
// destructor fails, and the event boundary around it reports that (as a
// form's OnDestroy).
enum TReportsIn { InBeforeDestruction, InItsDestructor, InAHandlerBeforeDestruction };

// Reports Message as code does that cannot pass an error on.
void ReportError(const std::string& Message, TObject* Sender = nullptr) {
    try {
        throw EInvalidOperation(Message);
    } catch (...) {
        ReportException(Sender);
    }
}

// Reports an error as it is freed, as a component must that cannot pass
// one on.
class TFailsAsItGoes : public TComponent {
    SX_CLASS(TFailsAsItGoes, TComponent)
public:
    TFailsAsItGoes(TComponent* AOwner, std::string Message, TReportsIn Where = InBeforeDestruction)
        : TComponent(AOwner), FMessage(std::move(Message)), FWhere(Where) {}
    ~TFailsAsItGoes() override {
        if (FWhere == InItsDestructor) ReportError(FMessage, this);
    }
    void BeforeDestruction() override {
        if (FWhere == InBeforeDestruction) ReportError(FMessage, this);
        if (FWhere == InAHandlerBeforeDestruction) GuardedCall(this, [this] { throw EInvalidOperation(FMessage); });
        TComponent::BeforeDestruction();
    }

private:
    std::string FMessage;
    TReportsIn FWhere;
};

// No error box while an object is half freed: the box's modal loop runs
// timers and deferred frees, which could free it again. The errors wait
// until the freeing is over, then show in order.
TEST(ApplicationTest, ErrorsReportedWhileObjectsAreFreedAreShownOnceTheFreeingIsOver) {
    struct TCase {
        const char* Name;
        std::vector<std::string> Failing;
        // Else the one that fails is freed alone.
        bool FreedByTheirOwner;
        std::vector<std::string> Boxes;
    };
    const TCase cases[] = {
        {"freed alone", {"a failed"}, false, {"a failed"}},
        {"freed by their owner, last first", {"a failed", "b failed"}, true, {"b failed", "a failed"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* owner = new TComponent(nullptr);
        std::vector<TWeakRef<TComponent>> made{owner};
        for (const std::string& message : c.Failing) made.emplace_back(new TFailsAsItGoes(owner, message));
        std::vector<std::string> boxes;
        SetMessageBoxAnswerer([&](const TMessageBoxRequest& R) {
            const bool anyLeft = std::any_of(made.begin() + (c.FreedByTheirOwner ? 0 : 1), made.end(),
                                             [](const TWeakRef<TComponent>& ref) { return bool(ref); });
            boxes.push_back(R.Text + (anyLeft ? " while freeing" : ""));
            return mrOk;
        });
        ::testing::internal::CaptureStderr();
        (c.FreedByTheirOwner ? owner : made.back().Get())->Free();
        PumpUntil([&] { return boxes.size() >= c.Boxes.size(); });
        ::testing::internal::GetCapturedStderr();
        SetMessageBoxAnswerer({});
        EXPECT_EQ(boxes, c.Boxes);
        if (made[0]) made[0]->Free();
    }
}

// Frees what it holds in its own destructor, before its base part frees
// what it owns, as a window frees the controls it made.
class THolder : public TComponent {
    SX_CLASS(THolder, TComponent)
public:
    using TComponent::TComponent;
    ~THolder() override {
        for (TComponent* held : Held) held->Free();
    }
    std::vector<TComponent*> Held;
};

// The same in an object that is no component. Whole, its first member, goes
// last: it is there while any of the holder is.
struct TPlainHolder {
    TObject Whole;
    std::vector<TComponent*> Held;
    ~TPlainHolder() {
        for (TComponent* held : Held) held->Free();
    }
};

// A component inside an object that is no component.
struct TWithMember {
    TObject Whole;
    TComponent Member{nullptr};
};

// A window that says goodbye as it goes: its OnDestroy shows a message box,
// whose modal loop runs events while the window is half destroyed.
class TSaysGoodbye : public TForm {
    SX_CLASS(TSaysGoodbye, TForm)
public:
    TSaysGoodbye(TComponent* AOwner, std::string Goodbye) : TForm(AOwner), FGoodbye(std::move(Goodbye)) {
        OnDestroy = Method<&TSaysGoodbye::SayGoodbye>(this);
    }

private:
    void SayGoodbye(TObject*) { ShowMessage(FGoodbye); }
    std::string FGoodbye;
};

// Takes its time to go: its destruction tells Inside that it began, then
// waits for Release.
class TSlowToGo : public TComponent {
    SX_CLASS(TSlowToGo, TComponent)
public:
    TSlowToGo(std::promise<void>& Inside, std::future<void> Release)
        : TComponent(nullptr), FInside(Inside), FRelease(std::move(Release)) {}
    void BeforeDestruction() override {
        FInside.set_value();
        FRelease.wait();
        TComponent::BeforeDestruction();
    }

private:
    std::promise<void>& FInside;
    std::future<void> FRelease;
};

// What a row of the table below made, to tell whether any of it is left.
struct TMadeToFail {
    TReportsIn Where;
    std::vector<TWeakRef<TObject>> Made;

    template <class T>
    T* Keep(T* Object) {
        Made.emplace_back(Object);
        return Object;
    }
    TComponent* Failing(TComponent* Owner, const char* Message) {
        return Keep(new TFailsAsItGoes(Owner, Message, Where));
    }
    // An owner of two that fail, "a" made first.
    TComponent* OwnerOfTwo() {
        auto* owner = Keep(new TComponent(nullptr));
        Failing(owner, "a failed");
        Failing(owner, "b failed");
        return owner;
    }
    TComponent* SayingGoodbye(TComponent* Owner, const char* Goodbye) { return Keep(new TSaysGoodbye(Owner, Goodbye)); }
    // Two that fail, owned by none, "a" first.
    std::vector<TComponent*> TwoFailing() { return {Failing(nullptr, "a failed"), Failing(nullptr, "b failed")}; }
    bool AnyLeft() const {
        return std::any_of(Made.begin(), Made.end(), [](const TWeakRef<TObject>& ref) { return bool(ref); });
    }
};

// Whatever starts a destruction (Free, delete, the end of a scope, an
// owner's destructor, a destructor freeing what it holds, a member going
// with its object, another thread), the errors reported while it runs are
// shown once it is over, never inside it: a box's modal loop runs queued
// calls, which could free what the destructor still holds. Each shows once,
// on the main thread. The boxes here run the events as a modal loop does.
TEST(ApplicationTest, ErrorsReportedWhileObjectsAreDestroyedShowOnceTheDestructionIsOverWhateverStartsIt) {
    struct TCase {
        const char* Name;
        TReportsIn Where;
        std::function<void(TMadeToFail&)> MakeAndDestroy;
        std::vector<std::string> Boxes;
    };
    const TCase cases[] = {
        {"Free", InBeforeDestruction, [](TMadeToFail& M) { M.OwnerOfTwo()->Free(); }, {"b failed", "a failed"}},
        {"Free, a handler failing", InAHandlerBeforeDestruction, [](TMadeToFail& M) { M.OwnerOfTwo()->Free(); },
         {"b failed", "a failed"}},
        {"delete", InItsDestructor, [](TMadeToFail& M) { delete M.OwnerOfTwo(); }, {"b failed", "a failed"}},
        {"delete the one that fails", InItsDestructor,
         [](TMadeToFail& M) { delete M.Failing(nullptr, "a failed"); }, {"a failed"}},
        {"end of scope", InBeforeDestruction,
         [](TMadeToFail& M) {
             TComponent owner(nullptr);
             M.Keep(&owner);
             M.Failing(&owner, "a failed");
             M.Failing(&owner, "b failed");
         },
         {"b failed", "a failed"}},
        {"an owner's destructor", InBeforeDestruction,
         [](TMadeToFail& M) {
             std::unique_ptr<THolder> holder(M.Keep(new THolder(nullptr)));
             for (const char* message : {"a failed", "b failed", "a failed"})
                 holder->Held.push_back(M.Failing(nullptr, message));
         },
         {"a failed\n(raised 2 times)", "b failed"}},
        {"a component on the stack freeing what it holds", InBeforeDestruction,
         [](TMadeToFail& M) {
             THolder holder(nullptr);
             M.Keep(&holder);
             holder.Held = M.TwoFailing();
         },
         {"a failed", "b failed"}},
        {"an object that is no component freeing what it holds", InItsDestructor,
         [](TMadeToFail& M) {
             TPlainHolder holder;
             M.Keep(&holder.Whole);
             holder.Held = M.TwoFailing();
         },
         {"a failed", "b failed"}},
        {"a string list owning its objects going out of scope", InBeforeDestruction,
         [](TMadeToFail& M) {
             TStringList list;
             list.OwnsObjects = true;
             M.Keep(&list);
             for (TComponent* failing : M.TwoFailing()) list.AddObject("failing", failing);
         },
         {"a failed", "b failed"}},
        {"a member", InItsDestructor,
         [](TMadeToFail& M) {
             TWithMember object;
             M.Keep(&object.Whole);
             M.Failing(&object.Member, "a failed");
             M.Failing(&object.Member, "b failed");
         },
         {"b failed", "a failed"}},
        {"an optional reset", InItsDestructor,
         [](TMadeToFail& M) {
             std::optional<THolder> holder(std::in_place, nullptr);
             M.Keep(&*holder);
             holder->Held = M.TwoFailing();
             holder.reset();
         },
         {"a failed", "b failed"}},
        {"a component reporting from its own destructor", InItsDestructor,
         [](TMadeToFail& M) {
             TFailsAsItGoes failing(nullptr, "a failed", InItsDestructor);
             M.Keep(&failing);
         },
         {"a failed"}},
        {"a call queued before frees what the destructor still holds", InBeforeDestruction,
         [](TMadeToFail& M) {
             TPlainHolder holder;
             M.Keep(&holder.Whole);
             TComponent* held = M.Keep(new TComponent(nullptr));
             holder.Held = {M.Failing(nullptr, "a failed"), held};
             QueueCall([held = TWeakRef<TComponent>(held)] {
                 if (held) held->Free();
             });
         },
         {"a failed"}},
        {"another thread", InItsDestructor,
         [](TMadeToFail& M) { std::thread([&M] { M.OwnerOfTwo()->Free(); }).join(); }, {"b failed", "a failed"}},
        {"a box the destruction opens runs the events: another thread's error waits", InBeforeDestruction,
         [](TMadeToFail& M) {
             std::thread([] { ReportError("worker failed"); }).join();
             M.SayingGoodbye(nullptr, "bye")->Free();
         },
         {"bye while destroying inside a destruction", "worker failed"}},
        {"a box the destruction opens runs the events: an error it reported before waits", InBeforeDestruction,
         [](TMadeToFail& M) {
             auto* owner = M.Keep(new TComponent(nullptr));
             M.SayingGoodbye(owner, "bye");
             M.Failing(owner, "a failed");
             delete owner;
         },
         {"bye while destroying inside a destruction", "a failed"}},
        {"boxes of nested destructions run the events", InItsDestructor,
         [](TMadeToFail& M) {
             TComponent* outer = M.SayingGoodbye(nullptr, "outer bye");
             M.SayingGoodbye(outer, "inner bye");
             M.Failing(outer, "a failed");
             std::thread([] { ReportError("worker failed"); }).join();
             outer->Free();
         },
         {"outer bye while destroying inside a destruction", "inner bye while destroying inside a destruction",
          "worker failed", "a failed"}},
        {"a destruction on another thread holds back nothing here", InBeforeDestruction,
         [](TMadeToFail& M) {
             std::promise<void> inside;
             std::promise<void> release;
             auto* slow = M.Keep(new TSlowToGo(inside, release.get_future()));
             std::thread worker([slow] { slow->Free(); });
             inside.get_future().wait();
             ReportError("here failed");
             PumpUntil([] { return Application()->LastExceptionMessage() == "here failed"; });
             release.set_value();
             worker.join();
         },
         {"here failed while destroying"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMadeToFail made{c.Where, {}};
        std::vector<std::string> boxes;
        SetMessageBoxAnswerer([&](const TMessageBoxRequest& R) {
            boxes.push_back(R.Text + (made.AnyLeft() ? " while destroying" : "") +
                            (FreeInProgress() ? " inside a destruction" : "") +
                            (IsPlatformMainThread() ? "" : " off the main thread"));
            Application()->ProcessMessages();
            return mrOk;
        });
        // Stderr is not captured: a sanitizer's report must show.
        c.MakeAndDestroy(made);
        PumpUntil([&] { return boxes.size() >= c.Boxes.size(); });
        // Nothing comes twice.
        PumpFor(std::chrono::milliseconds(10));
        SetMessageBoxAnswerer({});
        EXPECT_EQ(boxes, c.Boxes);
    }
}

// While a destruction keeps what waits from its box, the box that
// destruction opens waits for events as any modal loop does: nothing asks for
// the hand-over again at every turn.
TEST(ApplicationTest, ABoxADestructionOpensCanWaitForEventsWhileAnErrorIsKeptFromIt) {
    int turns = 0;
    std::vector<std::string> boxes;
    SetMessageBoxAnswerer([&](const TMessageBoxRequest& R) {
        boxes.push_back(R.Text);
        if (R.Text != "bye") return mrOk;
        bool fired = false;
        const TEventLoopTimerRef timer = InstallEventLoopTimer(
            0.05, 0, [](TEventLoopTimerRef, void* Fired) { *static_cast<bool*>(Fired) = true; }, &fired);
        for (; !fired; ++turns) Application()->HandleMessage();
        RemoveEventLoopTimer(timer);
        return mrOk;
    });
    std::thread([] { ReportError("worker failed"); }).join();
    (new TSaysGoodbye(nullptr, "bye"))->Free();
    PumpUntil([&] { return boxes.size() >= 2; });
    SetMessageBoxAnswerer({});
    EXPECT_EQ(boxes, (std::vector<std::string>{"bye", "worker failed"}));
    EXPECT_LT(turns, 10) << "the loop waited for its timer";
}

// The same through a real event loop: the box's modal loop runs a timer
// that fails at every tick.
TEST(ApplicationTest, ATimerFailingWhileAnErrorBoxIsUpIsShownOnceItCloses) {
    constexpr int Ticks = 4;
    int ticks = 0;
    std::vector<std::string> boxes;
    SetMessageBoxAnswerer([&](const TMessageBoxRequest& R) {
        boxes.push_back(R.Text);
        if (boxes.size() == 1) {
            InstallEventLoopTimer(
                0.001, 0.001,
                [](TEventLoopTimerRef Timer, void* Data) {
                    if (++*static_cast<int*>(Data) == Ticks) RemoveEventLoopTimer(Timer);
                    throw EInvalidOperation("tick failed");
                },
                &ticks);
            PumpUntil([&] { return ticks == Ticks; });
        }
        return mrOk;
    });
    ::testing::internal::CaptureStderr();
    GuardedCall(nullptr, [] { throw EInvalidOperation("first"); });
    ::testing::internal::GetCapturedStderr();
    SetMessageBoxAnswerer({});
    ASSERT_EQ(ticks, Ticks);
    EXPECT_EQ(boxes, (std::vector<std::string>{"first", "tick failed\n(raised 4 times)"}));
}

// An error still waiting for the main thread's events when the program ends
// (handed over by another thread, or reported while an object was destroyed,
// or kept from a box a destruction opened, with no event run since) still
// gets its box, outside any destruction, and is written to stderr once.
TEST(ApplicationTest, ErrorsStillWaitingWhenTheProgramEndsAreShownAndWrittenToStderrOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct TCase {
        const char* Name;
        std::function<void()> Report;
    };
    const TCase cases[] = {
        {"on another thread", [] { std::thread([] { ReportError("left failing"); }).join(); }},
        {"while an object is destroyed", [] { TFailsAsItGoes failing(nullptr, "left failing", InItsDestructor); }},
        {"put off by a box a destruction opens",
         [] {
             std::thread([] { ReportError("left failing"); }).join();
             (new TSaysGoodbye(nullptr, "bye"))->Free();
         }},
    };
    const auto shownAndWrittenOnce = ::testing::Truly([](const std::string& Written) {
        const std::string line = "left failing\n";
        const size_t first = Written.find(line);
        return first != std::string::npos && Written.find(line, first + 1) == std::string::npos &&
               Written.find("box: left failing.\n") != std::string::npos;
    });
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EXIT(
            {
                // As a modal loop does.
                SetMessageBoxAnswerer([](const TMessageBoxRequest& Request) {
                    std::fprintf(stderr, "box: %s%s.\n", Request.Text.c_str(),
                                 FreeInProgress() ? " inside a destruction" : "");
                    if (Application()) Application()->ProcessMessages();
                    return mrOk;
                });
                c.Report();
                // As the program ends.
                FinalizeUnits();
                DestroyPlatformApplication();
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), shownAndWrittenOnce);
    }
}

// With no platform application to hear it, as the program ends or where the
// toolkit's application is another's, an error reaches the error output,
// once, and the program goes on.
TEST(ApplicationTest, AnErrorNoApplicationHearsIsWrittenToStderrOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct TCase {
        const char* Name;
        bool AToolkitApplicationOfItsOwn;
        std::function<void()> Report;
    };
    const auto failInAHandler = [] { GuardedCall(nullptr, [] { throw EInvalidOperation("unheard"); }); };
    const TCase cases[] = {
        {"no toolkit application", false, failInAHandler},
        {"a toolkit application of its own", true, failInAHandler},
        {"a toolkit application of its own, inside a destruction", true,
         [] { (new TFailsAsItGoes(nullptr, "unheard", InAHandlerBeforeDestruction))->Free(); }},
        {"a toolkit application of its own, another thread", true,
         [failInAHandler] { std::thread(failInAHandler).join(); }},
    };
    const auto writtenOnce = ::testing::Truly([](const std::string& Written) {
        const size_t first = Written.find("unheard");
        return first != std::string::npos && first == Written.find("unheard\nwent on\n") &&
               Written.find("unheard", first + 1) == std::string::npos;
    });
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto reportAsTheProgramEnds = [&c] {
            std::optional<QCoreApplication> toolkit;
            EndPlatformApplication(toolkit, c.AToolkitApplicationOfItsOwn);
            c.Report();
            std::fprintf(stderr, "went on\n");
            std::exit(0);
        };
        EXPECT_EXIT(reportAsTheProgramEnds(), ::testing::ExitedWithCode(0), writtenOnce);
    }
}

TEST(ApplicationTest, TerminateBeforeRunEndsRunAtOnce) {
    auto app = NewApplication();
    EXPECT_FALSE(app->Terminated());
    app->Terminate();
    EXPECT_TRUE(app->Terminated());
    app->Run();
    EXPECT_TRUE(app->Terminated());
}

struct RunProbe {
    TApplication* App = nullptr;
    int Fires = 0;
    bool NestedRunRefused = false;
};

void TryNestedRunThenTerminate(TEventLoopTimerRef, void* data) {
    auto* probe = static_cast<RunProbe*>(data);
    ++probe->Fires;
    auto other = NewApplication();
    try {
        other->Run();
    } catch (const EInvalidOperation&) {
        probe->NestedRunRefused = true;
    }
    probe->App->Terminate();
}

TEST(ApplicationTest, RunLastsUntilTerminateAndRefusesToNest) {
    auto app = NewApplication();
    RunProbe probe{app.get()};
    const TEventLoopTimerRef timer = InstallEventLoopTimer(0.005, 0, &TryNestedRunThenTerminate, &probe);
    ASSERT_GT(timer, 0);
    app->Run();
    RemoveEventLoopTimer(timer);
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(probe.Fires, 1);
    EXPECT_TRUE(probe.NestedRunRefused);
}
}  // namespace
