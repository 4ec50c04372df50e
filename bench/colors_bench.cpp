// One frame of a drag in the colour controls, as the user drags: the pointer
// moves, the control takes its new value (the quad also pushes its colour
// into the linked box) and the dirty area is painted again. In the quad only
// the marker moves, over the kept picture of the square; in the hue picker
// every move changes the hue, so the quad's square is made anew; in the
// gradient editor the dragged stop moves and the strip is made at the paint.
// The argument is the side of the quad (the length of the bar).
//
// Besides, one repaint of a gradient editor far wider than its window (a
// bar of 100,000 units, and an endless one), next to one that fits: the
// cost should follow what the window shows.
#include <benchmark/benchmark.h>

#include <limits>

#include "bench/bench_units.h"
#include "controls/sx_colors.h"
#include "controls/sx_colors_gradient.h"
#include "platform/ui/application.h"
#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_scene.h"

namespace {

class TPaintCounter : public TObject {
public:
    int Count = 0;
    void Painted(TObject* Sender, TsxCanvas* Canvas, const TsxRect& ARect) { ++Count; }
};

// A form whose client area is a scene with one root object of the form's size.
class TSceneWindow {
public:
    TSceneWindow(int Width, int Height) : FForm(new TForm(nullptr)) {
        FForm->SetBounds(0, 0, Width, Height);
        Scene = new TsxScene(FForm.get());
        Scene->SetParent(FForm.get());
        Scene->SetAlign(alClient);
        FRoot = new TsxVisualObject(FForm.get());
        Scene->AddObject(FRoot);
        FRoot->SetBounds(0, 0, static_cast<float>(Width), static_cast<float>(Height));
    }

    TsxScene* Scene = nullptr;

protected:
    template <class T>
    T* Add(float X, float Y, float W, float H) {
        T* control = new T(FForm.get());
        FRoot->AddObject(control);
        control->SetBounds(X, Y, W, H);
        return control;
    }
    void Show() { FForm->Show(); }

private:
    TOwned<TForm> FForm;
    TsxVisualObject* FRoot = nullptr;
};

// A shown window holding a picker, a quad of Side x Side and a box, linked,
// and a gradient editor Side wide under them, showing its current stop in
// the picker.
class TColorsWindow : public TSceneWindow {
public:
    explicit TColorsWindow(int Side) : TSceneWindow(Side + 200, Side + 120) {
        Picker = Add<TsxColorPicker>(10, 10, 20, static_cast<float>(Side));
        Quad = Add<TsxColorQuad>(40, 10, static_cast<float>(Side), static_cast<float>(Side));
        Box = Add<TsxColorBox>(static_cast<float>(Side + 50), 10, 60, 40);
        Gradient = Add<TsxGradientEdit>(40, static_cast<float>(Side + 30), static_cast<float>(Side), 24);
        Picker->SetColorQuad(Quad);
        Quad->SetColorBox(Box);
        Gradient->SetColorPicker(Picker);
        Picker->SetColor(0xFF3366CC);
        Show();
        Quad->OnPaint = Method<&TPaintCounter::Painted>(&QuadPaints);
        Gradient->OnPaint = Method<&TPaintCounter::Painted>(&GradientPaints);
        Application()->ProcessMessages();
    }

    // Moves the held pointer to the client point (X, Y), and lets the window
    // paint what the move made dirty, as the event loop does next.
    void DragTo(int X, int Y) {
        SendMouseMove(*Scene, {ssLeft}, X, Y);
        Application()->ProcessMessages();
    }

    TsxColorPicker* Picker = nullptr;
    TsxColorQuad* Quad = nullptr;
    TsxColorBox* Box = nullptr;
    TsxGradientEdit* Gradient = nullptr;
    TPaintCounter QuadPaints;
    TPaintCounter GradientPaints;
};

void BM_QuadDrag(benchmark::State& State) {
    const int side = static_cast<int>(State.range(0));
    TColorsWindow window(side);
    SendMouseDown(*window.Scene, mbLeft, {}, 40 + side / 2, 10 + side / 2);
    int step = 0;
    for (auto _ : State) {
        // Round a small circle, so that both values change at every move.
        const int d = ++step % 8;
        window.DragTo(40 + side / 2 + d, 10 + side / 2 + 7 - d);
    }
    SendMouseUp(*window.Scene, mbLeft, {}, 40 + side / 2, 10 + side / 2);
    if (window.QuadPaints.Count < State.iterations()) State.SkipWithError("the quad was not painted at every move");
    if (!window.Quad->Square()) State.SkipWithError("the quad's picture was not kept");
}
BENCHMARK(BM_QuadDrag)->Arg(150)->Arg(256)->Unit(benchmark::kMillisecond);

void BM_HueDrag(benchmark::State& State) {
    const int side = static_cast<int>(State.range(0));
    TColorsWindow window(side);
    SendMouseDown(*window.Scene, mbLeft, {}, 20, 10 + side / 2);
    int step = 0;
    for (auto _ : State) {
        const int d = ++step % 8;
        window.DragTo(20, 10 + side / 2 + d);
    }
    SendMouseUp(*window.Scene, mbLeft, {}, 20, 10 + side / 2);
    if (window.QuadPaints.Count < State.iterations()) State.SkipWithError("the quad was not painted at every move");
}
BENCHMARK(BM_HueDrag)->Arg(150)->Arg(256)->Unit(benchmark::kMillisecond);

void BM_GradientStopDrag(benchmark::State& State) {
    const int side = static_cast<int>(State.range(0));
    TColorsWindow window(side);
    // The last stop's disc, 5 above the editor's bottom.
    const int y = side + 30 + 24 - 5;
    SendMouseDown(*window.Scene, mbLeft, {}, 40 + side - 10, y);
    int step = 0;
    for (auto _ : State) {
        const int d = 1 + ++step % 8;
        window.DragTo(40 + side - 10 - 4 * d, y);
    }
    SendMouseUp(*window.Scene, mbLeft, {}, 40 + side - 10, y);
    if (window.Gradient->Gradient()->Points()->GetPoint(1)->Offset() == 1)
        State.SkipWithError("the stop was not dragged");
    if (window.GradientPaints.Count < State.iterations())
        State.SkipWithError("the gradient editor was not painted at every move");
}
BENCHMARK(BM_GradientStopDrag)->Arg(150)->Arg(256)->Unit(benchmark::kMillisecond);

// A 640 x 60 window holding one gradient editor of the given width at (10, 10),
// with a translucent middle stop so that the checkerboard shows through.
class TWideGradientWindow : public TSceneWindow {
public:
    explicit TWideGradientWindow(float Width) : TSceneWindow(640, 60) {
        Gradient = Add<TsxGradientEdit>(10, 10, Width, 24);
        auto* middle = static_cast<TsxGradientPoint*>(Gradient->Gradient()->Points()->Insert(1));
        middle->SetIntColor(0x80FDD835);
        middle->SetOffset(0.5f);
        Show();
        Gradient->OnPaint = Method<&TPaintCounter::Painted>(&Paints);
        Application()->ProcessMessages();
    }

    TsxGradientEdit* Gradient = nullptr;
    TPaintCounter Paints;
};

void RepaintGradient(benchmark::State& State, float Width) {
    TWideGradientWindow window(Width);
    for (auto _ : State) {
        window.Gradient->Repaint();
        Application()->ProcessMessages();
    }
    if (window.Paints.Count < State.iterations()) State.SkipWithError("the editor was not painted at every repaint");
}

void BM_WideGradientRepaint(benchmark::State& State) { RepaintGradient(State, static_cast<float>(State.range(0))); }
BENCHMARK(BM_WideGradientRepaint)->Arg(600)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_EndlessGradientRepaint(benchmark::State& State) {
    RepaintGradient(State, std::numeric_limits<float>::infinity());
}
BENCHMARK(BM_EndlessGradientRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
