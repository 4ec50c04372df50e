// A window with the panel of the eight compound editors in the default style,
// for looking at them and trying them on a real display. The program ends by
// itself after the given number of seconds (default 20).
#include <cstdlib>

#include "scene/sx_layouts.h"
#include "tests/controls/compound_panel.h"
#include "tests/support/demo_scene.h"
#include "tests/support/demo_window.h"

int main(int argc, char** argv) {
    TDemoWindow demo(argc, argv, "Compound editors", 340, 420);
    auto* root = new TsxLayout(nullptr);
    demo.Scene().AddObject(root);
    root->SetBounds(0, 0, 340, 420);
    DemoHeading(root, 20, 12, u"Compound editors");
    BuildCompoundPanel(nullptr, root, 20, 36);
    demo.Run(argc > 1 ? std::atof(argv[1]) : 20);
    return 0;
}
