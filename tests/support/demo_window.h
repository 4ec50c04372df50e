// A window with a scene host on the dark window background, for programs
// that show a scene on a real display. The units live as long as the
// object; Run shows the window and runs the event loop until the window is
// closed, or for the given number of seconds when that is above 0. The
// window is freed with the object unless it freed itself before.
//
//   const double seconds = DemoSeconds(argc, argv);
//   TDemoWindow demo(argc, argv, "Caption", 640, 480);
//   BuildScene(demo.Scene());
//   demo.Run(seconds);
#pragma once

#include "app/all_units.h"
#include "platform/rtl/units.h"
#include "platform/ui/forms.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_scene.h"
#include "tests/support/demo_run.h"

// A scene host filling Form, on the dark window background.
inline TsxScene* AddDemoScene(TForm& Form) {
    auto* scene = new TsxScene(&Form);
    scene->SetParent(&Form);
    scene->SetAlign(alClient);
    TsxBrush background(sxBrushSolid, 0xFF2B2B2B);
    scene->SetFill(&background);
    return scene;
}

class TDemoWindow {
public:
    // The application keeps argc and argv for its whole life.
    TDemoWindow(int& argc, char** argv, const char* Caption, int Width, int Height) {
        CreatePlatformApplication(argc, argv);
        RegisterAllUnits();
        InitializeUnits();
        auto* form = new TForm(nullptr);
        FForm.Reset(form);
        form->SetCaption(Caption);
        form->SetBounds(20, 20, Width, Height);
        FScene = AddDemoScene(*form);
    }
    ~TDemoWindow() {
        if (FForm) FForm->Free();
        FinalizeUnits();
        DestroyPlatformApplication();
    }
    TDemoWindow(const TDemoWindow&) = delete;
    TDemoWindow& operator=(const TDemoWindow&) = delete;

    TsxScene& Scene() { return *FScene; }
    // The window, which may free itself once closed (OnClose).
    TForm& Form() { return *FForm.Get(); }

    void Run(double Seconds) {
        Application()->SetMainForm(FForm.Get());
        FForm->Show();
        RunDemoLoop(Seconds);
    }

private:
    TWeakRef<TForm> FForm;
    TsxScene* FScene = nullptr;
};

// A control of class T on Parent, owned by Parent's owner, styled at once so
// that a state set next shows in the style.
template <class T>
T* PutStyled(TsxObject* Parent, float X, float Y, float W, float H) {
    T* control = new T(Parent->Owner());
    Parent->AddObject(control);
    control->SetBounds(X, Y, W, H);
    control->ApplyResource();
    return control;
}
