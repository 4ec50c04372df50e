// The scene of the text boxes' demo window, which the end-to-end test drives
// too: plain, password and round text boxes, a box to paste into, a number
// box and a spin box on the dark window background, and their HUD forms on a
// translucent panel. 560 x 300.
#pragma once

#include "controls/sx_textbox_numbers.h"
#include "scene/sx_objects_shapes.h"
#include "tests/support/demo_scene.h"

struct TTextBoxesWindow {
    static constexpr int Width = 560;
    static constexpr int Height = 300;

    TsxTextBox* Name = nullptr;
    TsxTextBox* Password = nullptr;
    TsxRoundTextBox* Search = nullptr;
    TsxTextBox* Notes = nullptr;
    TsxNumberBox* Amount = nullptr;
    TsxSpinBox* Steps = nullptr;
    TsxHudTextBox* HudText = nullptr;
    TsxHudRoundTextBox* HudRound = nullptr;
    TsxHudNumberBox* HudNumber = nullptr;
    TsxHudSpinBox* HudSpin = nullptr;

    // The left column sits at X 20, with a row every 56 pixels and each heading 20 above its box.
    // The number boxes start at X 240. The HUD panel at 370 spans 170 x 270, ending at 540 x 284,
    // inside the 560 x 300 window.
    explicit TTextBoxesWindow(TsxObject* Root) {
        DemoHeading(Root, 20, 14, u"Text box");
        Name = DemoAdd<TsxTextBox>(Root, 20, 34, 200, 21);
        // The text's 13 characters are what the end-to-end test expects the caret to reach on End.
        // It then checks that " 256" makes 17.
        Name->SetText(u"Glyphary icon");
        DemoHeading(Root, 20, 70, u"Password");
        Password = DemoAdd<TsxTextBox>(Root, 20, 90, 200, 21);
        Password->SetPassword(true);
        // The end-to-end test checks this text is unchanged after pasting into another box.
        Password->SetText(u"secret");
        DemoHeading(Root, 20, 126, u"Round text box");
        Search = DemoAdd<TsxRoundTextBox>(Root, 20, 146, 200, 21);
        Search->SetText(u"Search styles");
        DemoHeading(Root, 20, 182, u"Paste here");
        Notes = DemoAdd<TsxTextBox>(Root, 20, 202, 200, 21);

        DemoHeading(Root, 240, 14, u"Number box (drag over it)");
        Amount = DemoAdd<TsxNumberBox>(Root, 240, 34, 110, 21);
        Amount->SetMax(100);
        // The drag test starts from 25 and expects 40 after three moves, well under the maximum of
        // 100.
        Amount->SetValue(25);
        DemoHeading(Root, 240, 70, u"Spin box");
        Steps = DemoAdd<TsxSpinBox>(Root, 240, 90, 110, 21);
        Steps->SetValue(3);

        auto* hud = DemoAdd<TsxRectangle>(Root, 370, 14, 170, 270);
        hud->Fill()->SetSolidColor(0xE0161616);
        hud->Stroke()->SetSolidColor(0x40FFFFFF);
        hud->SetxRadius(8);
        hud->SetyRadius(8);
        // The panel itself is kept out of hit testing.
        hud->SetHitTest(false);
        DemoHeading(hud, 14, 12, u"HUD text box", 0xFFB0B0B0);
        HudText = DemoAdd<TsxHudTextBox>(hud, 14, 32, 142, 21);
        HudText->SetText(u"Layer name");
        DemoHeading(hud, 14, 68, u"HUD round text box", 0xFFB0B0B0);
        HudRound = DemoAdd<TsxHudRoundTextBox>(hud, 14, 88, 142, 21);
        HudRound->SetText(u"Filter");
        DemoHeading(hud, 14, 124, u"HUD number box", 0xFFB0B0B0);
        HudNumber = DemoAdd<TsxHudNumberBox>(hud, 14, 144, 142, 21);
        HudNumber->SetMax(360);
        HudNumber->SetValue(90);
        DemoHeading(hud, 14, 180, u"HUD spin box", 0xFFB0B0B0);
        HudSpin = DemoAdd<TsxHudSpinBox>(hud, 14, 200, 142, 21);
        HudSpin->SetValueType(sxValueFloat);
        HudSpin->SetIncrement(0.5f);
        HudSpin->SetValue(1.5f);
    }
};
