// A form whose client area is a scene host with the default style, shown on
// the X server of the end-to-end suites (e2e_main.cpp) and driven with the
// real pointer and keyboard through xdotool:
//
//   class MyOnX11 : public E2ESceneTest {
//       void SetUp() override {
//           E2ESceneTest::SetUp();
//           if (IsSkipped()) return;
//           ... objects into Scene ...
//           ASSERT_TRUE(ShowActive(200, 150, 400, 300));
//       }
//   };
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/rtl/sysutils.h"
#include "platform/ui/forms.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"
#include "tests/support/e2e_display.h"
#include "tests/ui/pump.h"

// How long the window system may take to answer (map, activate, deliver input).
inline constexpr std::chrono::milliseconds WindowSystemLimit{5000};

// Runs xdotool with the given arguments (numbers and key names of the test's own).
inline bool XDoTool(const std::string& Arguments) { return std::system(("xdotool " + Arguments).c_str()) == 0; }

// "X Y" of a screen point, for xdotool.
inline std::string XDoPoint(const TPoint& P) { return std::to_string(P.X) + " " + std::to_string(P.Y); }

class E2ESceneTest : public ::testing::Test {
protected:
    // Skips the test without an X server; otherwise makes the form and its scene.
    void SetUp() override {
        if (E2EDisplay().empty()) GTEST_SKIP() << "no X server for end-to-end tests";
        sxLoadDefaultStyle();
        Form.reset(new TForm(nullptr));
        Scene = new TsxScene(Form.get());
        Scene->SetParent(Form.get());
        Scene->SetAlign(alClient);
    }
    void TearDown() override {
        Form.reset();
        PumpFor(std::chrono::milliseconds(0));
    }

    // Shows the form at the bounds and waits until the window manager has
    // mapped it and made it active.
    bool ShowActive(int Left, int Top, int Width, int Height) {
        Form->SetBounds(Left, Top, Width, Height);
        Form->Show();
        Scene->SetFocus();
        return PumpUntil([&] { return Scene->Focused(); }, WindowSystemLimit);
    }
    // The screen point of a local point of Obj.
    TPoint ScreenOf(TsxVisualObject& Obj, float X, float Y) {
        const TsxPoint p = Obj.LocalToAbsolute({X, Y});
        return Scene->ClientToScreen({Trunc32(p.X), Trunc32(p.Y)});
    }

    TOwned<TForm> Form;
    TsxScene* Scene = nullptr;
};
