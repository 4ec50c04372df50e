#include "app/run_application.h"

#include "app/all_units.h"
#include "app/main_form.h"
#include "platform/rtl/units.h"
#include "platform/ui/application.h"
#include "platform/ui/forms.h"

int RunApplication(int argc, char** argv) {
    CreatePlatformApplication(argc, argv);
    RegisterAllUnits();
    Application()->SetTitle("Glyphary");
    Application()->Initialize();
    int exitCode = 0;
    try {
        frmMain = CreateForm<TfrmMain>(Application(), "frmmain");
        Application()->SetMainForm(frmMain);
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
