// A window of text, password, round, number and spin boxes and their HUD forms
// in the default style, for trying them on a real display: the first box has
// the focus, with part of its text selected. Two buttons that never take the
// focus make the font of the box to paste into smaller and the box narrower,
// to watch a long text typed there stay in view, down to a box too narrow for
// one character. The program runs until its window is closed, or for the
// number of seconds given first.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "controls/sx_controls_buttons.h"
#include "scene/sx_layouts.h"
#include "tests/controls/text_boxes_window.h"
#include "tests/support/demo_window.h"

namespace {
constexpr float FontStep = 3;
constexpr float SmallestFont = 5;
// Halving from 200 passes 6 units, narrower than a character, down to 1.
constexpr float NarrowestBox = 1;

// Shrinks the font or the width of one box.
struct TShrinker : TObject {
    TsxTextBox* Box = nullptr;
    void SmallerFont(TObject*) { Box->Font()->SetSize(std::max(SmallestFont, Box->Font()->Size() - FontStep)); }
    void Narrower(TObject*) { Box->SetWidth(std::max(NarrowestBox, std::floor(Box->Width() / 2))); }
};

void AddShrinkButton(TsxObject* Root, float X, const std::u16string& Caption, TNotifyEvent OnClick) {
    auto* button = DemoAdd<TsxButton>(Root, X, 232, 95, 22);
    button->SetText(Caption);
    button->SetCanFocused(false);
    button->OnClick = OnClick;
}
}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv);
    TDemoWindow demo(argc, argv, "Text boxes", TTextBoxesWindow::Width, TTextBoxesWindow::Height);
    auto* root = new TsxLayout(nullptr);
    demo.Scene().AddObject(root);
    TTextBoxesWindow window(root);
    TShrinker shrinker;
    shrinker.Box = window.Notes;
    AddShrinkButton(root, 20, u"Smaller font", Method<&TShrinker::SmallerFont>(&shrinker));
    AddShrinkButton(root, 125, u"Narrower", Method<&TShrinker::Narrower>(&shrinker));
    window.Name->SetFocus();
    window.Name->SetSelStart(9);
    window.Name->SetSelLength(-5);
    demo.Run(seconds);
    return 0;
}
