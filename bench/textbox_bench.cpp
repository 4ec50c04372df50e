// A key typed into a text box of 1,000 characters, through the scene host as
// the keyboard delivers it, then the area the box asks to repaint painted:
// with the caret at the end, and in the middle of the scrolled text; and the
// key alone (the one layout of the new text and the scrolling). The text is
// put back between runs, outside the timing. The window is just large enough
// for the box: the picture the paint event draws into is the window's size,
// and clearing and copying a larger one would be counted too. The box stands
// in a root layout, which the scene sizes to the window, so that it keeps its
// own 300 units.
//
// The same key and repaint in a toolkit line edit of the same size and text,
// pair by pair in one run, so that the load of the machine weighs on both.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <chrono>
#include <string>

#include "bench/bench_units.h"
#include "bench/paired_times.h"
#include "controls/sx_textbox.h"
#include "platform/rtl/sysutils.h"
#include "platform/ui/application.h"
#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"

namespace {

constexpr int TextLength = 1000;
constexpr int WindowWidth = 340;
constexpr int WindowHeight = 61;
constexpr int BoxLeft = 20;
constexpr int BoxTop = 20;
constexpr int BoxWidth = 300;
constexpr int BoxHeight = 21;

std::u16string LongText() {
    std::u16string text;
    const std::u16string words = u"Icon sizes from sixteen to two hundred fifty-six pixels. ";
    while (text.size() < TextLength) text += words;
    text.resize(TextLength);
    return text;
}

// The scene area a key makes the box repaint (its text area), in whole pixels.
TRect DirtyArea(TsxTextBox& Box) {
    const TsxRect r = Box.LocalToAbsoluteRect(Box.ContentRect());
    return {Trunc32(r.Left), Trunc32(r.Top), Ceil32(r.Right), Ceil32(r.Bottom)};
}

// The box focused in its window, holding the long text, the caret at Caret.
struct TTextBoxWindow {
    TOwned<TForm> Form;
    TsxScene* Scene = nullptr;
    TsxTextBox* Box = nullptr;
    const std::u16string Text = LongText();
    const int Caret;

    explicit TTextBoxWindow(int ACaret) : Caret(ACaret) {
        sxLoadDefaultStyle();
        Form.reset(new TForm(nullptr));
        Form->SetBounds(0, 0, WindowWidth, WindowHeight);
        Scene = new TsxScene(Form.get());
        Scene->SetParent(Form.get());
        Scene->SetAlign(alClient);
        auto* root = new TsxLayout(Form.get());
        Scene->AddObject(root);
        Box = new TsxTextBox(Form.get());
        root->AddObject(Box);
        Box->SetBounds(BoxLeft, BoxTop, BoxWidth, BoxHeight);
        Box->ApplyResource();
        Box->SetText(Text);
        Box->SetFocus();
        Box->SetSelStart(Caret);
        RenderControl(*Scene, {{0, 0, WindowWidth, WindowHeight}});
    }
    void Key(bool Paint) {
        SendKeyDown(*Scene, 0, {}, u"x");
        if (Paint) {
            const TRenderedImage painted = RenderControl(*Scene, {DirtyArea(*Box)});
            benchmark::DoNotOptimize(painted.Pixels.data());
        }
    }
    void Reset() {
        Box->SetText(Text);
        Box->SetSelStart(Caret);
    }
    void Report(benchmark::State& State) const {
        State.counters["first shown"] = Box->LeftmostChar();
        State.counters["box width"] = Box->Width();
    }
};

// A toolkit line edit of the box's size in a window of the box's window's
// size, shown and focused, holding the same text with the cursor at its end.
struct TLineEditWindow {
    QWidget Window;
    QLineEdit* Edit = new QLineEdit(&Window);
    const QString Text = QString::fromStdU16String(LongText());

    TLineEditWindow() {
        Window.resize(WindowWidth, WindowHeight);
        Edit->setGeometry(BoxLeft, BoxTop, BoxWidth, BoxHeight);
        Window.show();
        QApplication::setActiveWindow(&Window);
        Edit->setFocus();
        Reset();
        Application()->ProcessMessages();
    }
    void Reset() {
        Edit->setText(Text);
        Edit->end(false);
    }
};

void TypeIntoLongBox(benchmark::State& State, int Caret, bool Paint) {
    TTextBoxWindow window(Caret);
    for (auto _ : State) {
        window.Key(Paint);
        State.PauseTiming();
        window.Reset();
        State.ResumeTiming();
    }
    window.Report(State);
}

void BM_KeyAndPaintAtTheEnd(benchmark::State& State) { TypeIntoLongBox(State, TextLength, true); }
void BM_KeyAndPaintInTheMiddleScrolled(benchmark::State& State) { TypeIntoLongBox(State, TextLength / 2, true); }
void BM_KeyAloneAtTheEnd(benchmark::State& State) { TypeIntoLongBox(State, TextLength, false); }
BENCHMARK(BM_KeyAndPaintAtTheEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyAndPaintInTheMiddleScrolled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyAloneAtTheEnd)->Unit(benchmark::kMicrosecond);

// Both windows shown; each key is followed by the paint the event loop does
// next, through the window's own backing store. Counters: "box" and "line
// edit" in microseconds (medians), "ratio" the median of box / line edit.
void BM_KeyAndPaintAtTheEndBesideALineEdit(benchmark::State& State) {
    TTextBoxWindow box(TextLength);
    box.Form->Show();
    TLineEditWindow edit;
    TPairedTimes times;
    for (auto _ : State) {
        const double ours = TimeOf<std::micro>([&] {
            SendKeyDown(*box.Scene, 0, {}, u"x");
            Application()->ProcessMessages();
        });
        const double theirs = TimeOf<std::micro>([&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QApplication::sendEvent(edit.Edit, &press);
            Application()->ProcessMessages();
        });
        times.Add(State, ours, theirs, 1e6);
        box.Reset();
        edit.Reset();
        Application()->ProcessMessages();
    }
    times.Report(State, "box", "line edit");
    box.Report(State);
}
BENCHMARK(BM_KeyAndPaintAtTheEndBesideALineEdit)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
