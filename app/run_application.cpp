#include "app/run_application.h"

#include <cstdlib>

#include "app/all_units.h"
#include "app/main_form.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"
#include "platform/ui/forms.h"
#include "scene/sx_scene.h"

namespace {
// Set (to anything) in the environment, the program ends as soon as its
// window has been painted once: start-up can then be timed from outside,
// through the whole process, to the frame the user sees.
constexpr const char* QuitAfterFirstFrameVariable = "GLYPHARY_QUIT_AFTER_FIRST_FRAME";

struct TFirstFrameQuit : TObject {
    // Fires at the start of the scene's paint; the call queued here runs once
    // the paint event, and with it the frame, is done.
    void Painted(TObject* Sender, const TPaintInfo& Info) {
        if (FQueued) return;
        FQueued = true;
        QueueCall([] { Application()->Terminate(); });
    }
    bool FQueued = false;
};
}  // namespace

int RunApplication(int argc, char** argv) {
    CreatePlatformApplication(argc, argv);
    RegisterAllUnits();
    Application()->SetTitle("Glyphary");
    Application()->Initialize();
    int exitCode = 0;
    TFirstFrameQuit firstFrameQuit;
    try {
        frmMain = CreateForm<TfrmMain>(Application(), "frmmain");
        Application()->SetMainForm(frmMain);
        if (std::getenv(QuitAfterFirstFrameVariable))
            frmMain->sxScene1->OnPaint = Method<&TFirstFrameQuit::Painted>(&firstFrameQuit);
        frmMain->Show();
        Application()->Run();
    } catch (...) {
        // The window could not be made: say why instead of showing nothing.
        ReportCurrentException(Application());
        exitCode = 1;
    }
    // The window goes while every unit it relies on is still there.
    FreeAndNil(frmMain);
    FinalizeUnits();
    DestroyPlatformApplication();
    return exitCode;
}
