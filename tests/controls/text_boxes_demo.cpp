// A window of text, password, round, number and spin boxes and their HUD forms
// in the default style, for trying them on a real display: the first box has
// the focus, with part of its text selected. The program runs until its window
// is closed, or for the number of seconds given first.
#include <cstdlib>

#include "scene/sx_layouts.h"
#include "tests/controls/text_boxes_window.h"
#include "tests/support/demo_window.h"

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv);
    TDemoWindow demo(argc, argv, "Text boxes", TTextBoxesWindow::Width, TTextBoxesWindow::Height);
    auto* root = new TsxLayout(nullptr);
    demo.Scene().AddObject(root);
    TTextBoxesWindow window(root);
    window.Name->SetFocus();
    window.Name->SetSelStart(9);
    window.Name->SetSelLength(-5);
    demo.Run(seconds);
    return 0;
}
