#include "platform/ui/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QThread>

#include <cstdio>

#include "platform/rtl/exception_report.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/units.h"
#include "platform/ui/error_hand_over.h"
#include "platform/ui/event_loop_timer.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_box.h"
#include "platform/ui/runtime_folder.h"
#include "platform/ui/worker_results.h"

namespace {
// Only set when CreatePlatformApplication made the Qt application itself.
QApplication* gOwnedQtApplication = nullptr;
TApplication* gApplication = nullptr;
// Qt refuses to start the main loop twice; a nested Run would spin on that.
bool gMainLoopRunning = false;

constexpr const char* UnknownExceptionMessage = "Unknown exception";

void WriteToStderr(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

// Qt looks for its plugins under every library path, and the program's own
// folder is one of them by default: every file of the program's "styles"
// folder would be opened as a candidate style plugin, and a plugin dropped
// beside the program would be loaded into it.
//
// Qt adds that folder while it makes its application, and loads its platform,
// theme and style plugins right then. A change made to the paths before is
// replayed afterwards, but only the removal of a path the list held at the
// time: QT_PLUGIN_PATH lends the folder to the list for the moment it is
// removed, and gets its own value back before the application is made.
void KeepPluginsOutOfTheProgramFolderFromTheStart() {
    const std::string program = ExecutableFileName();
    if (program.empty()) return;
    const QString folder = QFileInfo(QString::fromStdString(program)).absoluteDir().canonicalPath();
    if (folder.isEmpty()) return;
    const QByteArray pluginPath = qgetenv("QT_PLUGIN_PATH");
    qputenv("QT_PLUGIN_PATH", QFile::encodeName(folder));
    QCoreApplication::libraryPaths();
    QCoreApplication::removeLibraryPath(folder);
    if (pluginPath.isNull())
        qunsetenv("QT_PLUGIN_PATH");
    else
        qputenv("QT_PLUGIN_PATH", pluginPath);
}

// Hands the exception being handled to App's handler; stderr when the
// handler itself fails.
void HandleCurrentException(TApplication& App, TObject* Sender) noexcept {
    try {
        App.HandleException(Sender);
    } catch (...) {
        WriteErrorToStderr(std::current_exception());
    }
}

// What the layers below report (ReportException) comes from code that
// cannot pass it on, mostly while an object is being destroyed: whether or
// not that destruction is counted, the error waits for the event loop.
void HandOverCurrentException(TObject*) noexcept { HandOverError(std::current_exception()); }

void HandleHandedOverErrors(const std::vector<std::exception_ptr>& Errors) {
    if (gApplication) gApplication->HandleExceptions(Errors);
}

// Once the application is made, whoever made it.
void KeepPluginsOutOfTheProgramFolder() {
    const QString folder = QCoreApplication::applicationDirPath();
    QCoreApplication::removeLibraryPath(folder);
    QCoreApplication::removeLibraryPath(QDir(folder).canonicalPath());
}
}  // namespace

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() {
    if (gApplication == this) gApplication = nullptr;
}

std::string TApplication::Title() const { return QGuiApplication::applicationDisplayName().toStdString(); }

void TApplication::SetTitle(const std::string& Value) {
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(Value));
}

TCustomForm* TApplication::MainForm() const { return dynamic_cast<TCustomForm*>(FMainForm.Get()); }

void TApplication::SetMainForm(TCustomForm* Value) { FMainForm.Reset(Value); }

void TApplication::Initialize() { InitializeUnits(); }

void TApplication::Run() {
    if (!QCoreApplication::instance()) throw EInvalidOperation("There is no platform application to run");
    if (!IsPlatformMainThread()) throw EInvalidOperation("The application can only run on the main thread");
    if (gMainLoopRunning) throw EInvalidOperation("The application is already running");
    gMainLoopRunning = true;
    FRunning = true;
    struct Reset {
        TApplication* Self;
        ~Reset() {
            gMainLoopRunning = false;
            Self->FRunning = false;
        }
    } reset{this};
    // Qt may leave its loop for its own reasons (last window closed); only Terminate ends Run.
    while (!FTerminated) QCoreApplication::exec();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::HandleMessage() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

void TApplication::Terminate() {
    FTerminated = true;
    // Outside Run, exit() would leave Qt refusing every later nested loop.
    if (FRunning) QCoreApplication::exit(0);
}

void TApplication::HandleException(TObject* Sender) {
    std::exception_ptr current = std::current_exception();
    if (!current) return;
    auto dispatch = [&](const std::exception& E) {
        if (OnException)
            OnException(Sender, E);
        else
            ShowException(E);
    };
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& E) {
        dispatch(E);
    } catch (...) {
        dispatch(Exception(UnknownExceptionMessage));
    }
}

void TApplication::HandleExceptions(const std::vector<std::exception_ptr>& Errors) {
    // As if a box were up until all are in.
    const bool showing = FShowingException;
    FShowingException = true;
    TWeakRef<TApplication> self(this);
    for (const std::exception_ptr& error : Errors) {
        try {
            std::rethrow_exception(error);
        } catch (...) {
            HandleCurrentException(*this, this);
        }
        if (!self) return;
    }
    FShowingException = showing;
    ShowWaitingErrors();
}

void TApplication::ShowException(const std::exception& E) {
    const std::string message = E.what();
    FLastExceptionMessage = message;
    WriteToStderr(message);
    FWaitingErrors.Add(message);
    ShowWaitingErrors();
}

void TApplication::ShowWaitingErrors() {
    // The box up shows them once it closes.
    if (FShowingException || FWaitingErrors.Empty()) return;
    FShowingException = true;
    TWeakRef<TApplication> self(this);
    try {
        while (self && !FWaitingErrors.Empty()) MessageDlg(FWaitingErrors.TakeFirst(), mtError, {mbOK});
    } catch (...) {
        if (self) FShowingException = false;
        throw;
    }
    if (self) FShowingException = false;
}

void CreatePlatformApplication(int& argc, char** argv) {
    ProvidePrivateRuntimeFolder();
    if (!QCoreApplication::instance()) {
        KeepPluginsOutOfTheProgramFolderFromTheStart();
        gOwnedQtApplication = new QApplication(argc, argv);
    }
    KeepPluginsOutOfTheProgramFolder();
    if (!gApplication) gApplication = new TApplication(nullptr);
    OpenErrorHandOver(&HandleHandedOverErrors);
    SetExceptionReporter(&HandOverCurrentException);
    InstallWorkerResultsDelivery();
}

void DestroyPlatformApplication() {
    RemoveWorkerResultsDelivery();
    SetExceptionReporter(nullptr);
    // No event runs any more: what waits for one is handled here, where its
    // box still may come (an edit refused as a window freed after the loop
    // goes), and only what comes while a destruction runs is left to stderr.
    if (IsPlatformMainThread()) HandleErrorsHandedOver();
    CloseErrorHandOver();
    RemoveAllEventLoopTimers();
    FreeAndNil(gApplication);
    delete gOwnedQtApplication;
    gOwnedQtApplication = nullptr;
}

TApplication* Application() { return gApplication; }

bool IsPlatformMainThread() {
    const QCoreApplication* qtApplication = QCoreApplication::instance();
    return qtApplication && QThread::currentThread() == qtApplication->thread();
}

void ReportCurrentException(TObject* Sender) noexcept {
    // Boxes belong to the main thread, and never come inside a destruction.
    // The sender stays behind: it may be gone by the time events run.
    if (!IsPlatformMainThread() || FreeInProgress()) {
        HandOverError(std::current_exception());
        return;
    }
    if (TApplication* app = Application())
        HandleCurrentException(*app, Sender);
    else
        WriteErrorToStderr(std::current_exception());
}
