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
#include "platform/ui/deferred.h"
#include "platform/ui/event_loop_timer.h"
#include "platform/ui/forms.h"
#include "platform/ui/message_box.h"
#include "platform/ui/worker_results.h"

namespace {
// Only set when CreatePlatformApplication made the Qt application itself.
QApplication* gOwnedQtApplication = nullptr;
TApplication* gApplication = nullptr;
// Qt refuses to start the main loop twice; a nested Run would spin on that.
bool gMainLoopRunning = false;

constexpr const char* UnknownExceptionMessage = "Unknown exception";

void WriteToStderr(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

std::string MessageOf(const std::exception_ptr& p) {
    if (!p) return {};
    try {
        std::rethrow_exception(p);
    } catch (const std::exception& E) {
        return E.what();
    } catch (...) {
        return UnknownExceptionMessage;
    }
}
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

// The errors raised while objects were being freed, once the outermost
// destruction ends on the main thread.
void ShowErrorsWaitingForFree() noexcept {
    if (!IsPlatformMainThread() || !gApplication) return;
    try {
        gApplication->ShowWaitingErrors();
    } catch (...) {
        WriteToStderr(MessageOf(std::current_exception()));
    }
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

void TApplication::ShowException(const std::exception& E) {
    const std::string message = E.what();
    FLastExceptionMessage = message;
    WriteToStderr(message);
    FWaitingErrors.Add(message);
    ShowWaitingErrors();
}

void TApplication::ShowWaitingErrors() {
    // The box up shows them once it closes; a destruction, once it ends.
    if (FShowingException || FreeInProgress() || FWaitingErrors.Empty()) return;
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
    if (!QCoreApplication::instance()) {
        KeepPluginsOutOfTheProgramFolderFromTheStart();
        gOwnedQtApplication = new QApplication(argc, argv);
    }
    KeepPluginsOutOfTheProgramFolder();
    if (!gApplication) gApplication = new TApplication(nullptr);
    SetExceptionReporter(&ReportCurrentException);
    SetAfterFreeHook(&ShowErrorsWaitingForFree);
    InstallWorkerResultsDelivery();
}

void DestroyPlatformApplication() {
    RemoveWorkerResultsDelivery();
    SetAfterFreeHook(nullptr);
    SetExceptionReporter(nullptr);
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
    try {
        if (!IsPlatformMainThread() && QCoreApplication::instance()) {
            // Boxes and the errors waiting for them belong to the main thread.
            // The sender stays behind: it may be gone by the time events run.
            QueueCall([error = std::current_exception()] { std::rethrow_exception(error); });
            return;
        }
        if (TApplication* app = Application()) {
            app->HandleException(Sender);
            return;
        }
        if (std::exception_ptr current = std::current_exception()) WriteToStderr(MessageOf(current));
    } catch (...) {
        // The handler itself failed: stderr is all that is left.
        WriteToStderr(MessageOf(std::current_exception()));
    }
}
