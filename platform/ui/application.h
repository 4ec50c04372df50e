// The application object: title, the main event loop, termination, and the
// exception handler that every Qt event boundary reports to.
#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/component.h"
#include "platform/rtl/events.h"
#include "platform/ui/waiting_errors.h"

class TCustomForm;

using TExceptionEvent = TEvent<void(TObject* Sender, const std::exception& E)>;

class TApplication : public TComponent {
    SX_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // The name shown in window titles and task lists (UTF-8).
    std::string Title() const;
    void SetTitle(const std::string& Value);

    // Runs the initialisation of any registered unit not yet initialised.
    void Initialize();
    // Runs the main event loop until Terminate. EInvalidOperation when there is
    // no platform application, off the main thread, or when a loop already runs.
    void Run();
    // Handles the pending events, then returns.
    void ProcessMessages();
    // Handles the pending events, first waiting for one when there are none.
    void HandleMessage();
    // Ends Run (now if it is running, at once if it is called later).
    void Terminate();
    bool Terminated() const { return FTerminated; }

    // The form whose closing ends the application; nullptr when none (or freed).
    TCustomForm* MainForm() const;
    void SetMainForm(TCustomForm* Value);

    // Call inside a catch block: hands the exception being handled to
    // OnException when assigned, else to ShowException. Does nothing outside
    // a catch block.
    void HandleException(TObject* Sender);
    // Hands each of Errors to HandleException, with the application as
    // sender, and shows their boxes once all are in: a message repeated
    // among them shows once, with the number of times.
    void HandleExceptions(const std::vector<std::exception_ptr>& Errors);
    // Records the message, writes it to stderr and shows it in an error
    // message box (MessageDlg), one box at a time: an error raised while a
    // box is up (in painting, in a timer of its modal loop) waits, and the
    // waiting ones are shown after it closes, in order (TWaitingErrors). A
    // message raised again while it waits is shown once, with the number of
    // times, so that a failure that repeats cannot stack box over box.
    virtual void ShowException(const std::exception& E);
    // Shows the waiting errors unless a box is up.
    void ShowWaitingErrors();
    const std::string& LastExceptionMessage() const { return FLastExceptionMessage; }

    TExceptionEvent OnException;

private:
    TWeakRef<TObject> FMainForm;
    bool FTerminated = false;
    bool FRunning = false;
    bool FShowingException = false;
    TWaitingErrors FWaitingErrors;
    std::string FLastExceptionMessage;
};

// Creates the Qt application (once) and the application object, whose
// handler then hears what the layers below report (ReportException) once
// events run: code that cannot pass an error on mostly reports it while an
// object is being destroyed. The program's own folder is no plugin folder of
// the toolkit: nothing beside the program is ever loaded as a toolkit plugin.
// A session without a runtime folder gets a private one (runtime_folder.h).
void CreatePlatformApplication(int& argc, char** argv);
// Hands the errors still waiting for events to the application's handler
// (to stderr instead when called off the main thread or inside a
// destruction), removes the event-loop timers, frees the application object,
// then the Qt application if CreatePlatformApplication made it.
void DestroyPlatformApplication();
// nullptr before CreatePlatformApplication and after DestroyPlatformApplication.
TApplication* Application();
// True on the thread that runs the platform application's event loop.
bool IsPlatformMainThread();

// Passes the exception being handled to Application()->HandleException; when
// there is no application, or the handler itself throws, the message goes to
// stderr. Off the main thread, or while an object is being freed on it, it
// waits for the main thread's events instead (error_hand_over.h): no error
// box comes inside a destruction, whose modal loop could free what is half
// freed again. Never throws.
void ReportCurrentException(TObject* Sender) noexcept;

// Runs f at a Qt event boundary: whatever it throws goes to the application's
// exception handler instead of unwinding through Qt.
template <class F>
void GuardedCall(TObject* Sender, F&& f) noexcept {
    try {
        std::forward<F>(f)();
    } catch (...) {
        ReportCurrentException(Sender);
    }
}
