// The memo with a large text: loading 1 MB in 20,000 lines, wrapped and
// unwrapped; a key typed at the end of it through the scene host (the index
// mended in place, only the touched paragraph measured again); one scroll
// frame painted (only the visible lines laid out and drawn); and a key typed
// at the end of one 20,000-character line.
//
// Then a typed character in texts of 100 K, 10 M and 100 M characters, at the
// end and in the middle, each beside the same key sent to a QPlainTextEdit
// holding the same text, pair by pair (the counters are the medians of each,
// in microseconds, and of their ratios); the same with the repaint the key
// asks for, in shown windows; and one long paragraph wrapped, whose cost per
// character should not grow with its length.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <memory>
#include <string>

#include "bench/bench_units.h"
#include "bench/paired_times.h"
#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_memo.h"
#include "platform/rtl/utf.h"
#include "platform/ui/application.h"
#include "platform/ui/forms.h"
#include "platform/ui/synthetic_input.h"
#include "scene/sx_layouts.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"

namespace {

constexpr int LineCount = 20000;
constexpr int LineLength = 48;
constexpr int WrapWidth = 200;

// Lines of 48 characters and a CR LF, Characters in all (20,000 lines:
// 1,000,000 characters); each line starts with its number, so that no two
// are alike (as in a real text, whose lines are each laid out anew).
std::u16string LargeText(int Characters = LineCount * (LineLength + 2)) {
    const std::u16string words = u"Icon sizes from sixteen to two hundred fifty-six pixels, ";
    constexpr size_t NumberLength = 8;
    std::u16string text;
    text.reserve(static_cast<size_t>(Characters) + LineLength + 2);
    for (int i = 0; text.size() < static_cast<size_t>(Characters); ++i) {
        std::u16string number = UTF8ToUTF16(std::to_string(i));
        number.insert(0, NumberLength - 1 - number.size(), u'0');
        text += number + u' ';
        text += words.substr(static_cast<size_t>(i % 9), LineLength - NumberLength);
        text += u"\r\n";
    }
    text.resize(static_cast<size_t>(Characters));
    return text;
}

// The memo inside a root layout of the scene (the scene sizes its root
// object to itself; the memo keeps its own size inside it).
struct TMemoWindow {
    TOwned<TForm> Form;
    TsxScene* Scene = nullptr;
    TsxMemo* Memo = nullptr;

    explicit TMemoWindow(bool WordWrap, bool Shown = false) {
        sxLoadDefaultStyle();
        Form.reset(new TForm(nullptr));
        Form->SetBounds(0, 0, 640, 480);
        Scene = new TsxScene(Form.get());
        Scene->SetParent(Form.get());
        Scene->SetAlign(alClient);
        auto* root = new TsxLayout(Form.get());
        Scene->AddObject(root);
        root->SetBounds(0, 0, 640, 480);
        Memo = new TsxMemo(Form.get());
        root->AddObject(Memo);
        // Narrow enough for every line to wrap once.
        Memo->SetBounds(10, 10, WordWrap ? WrapWidth : 300, 460);
        Memo->ApplyResource();
        Memo->SetAnimated(false);
        Memo->SetWordWrap(WordWrap);
        if (Shown) {
            Form->Show();
            Application()->ProcessMessages();
        }
    }
};

// Times setting Text into the window's memo, emptied again between runs;
// reports the lines it makes.
void TimeSetText(benchmark::State& State, TMemoWindow& Window, const std::u16string& Text) {
    for (auto _ : State) {
        Window.Memo->SetText(Text);
        State.PauseTiming();
        Window.Memo->SetText(u"");
        State.ResumeTiming();
    }
    Window.Memo->SetText(Text);
    State.counters["lines"] = Window.Memo->LineCount();
}

void Load(benchmark::State& State, bool WordWrap) {
    TMemoWindow window(WordWrap);
    TimeSetText(State, window, LargeText());
    State.counters["memo width"] = window.Memo->Width();
}

void TypeAtTheEnd(benchmark::State& State, const std::u16string& Text, bool WordWrap) {
    TMemoWindow window(WordWrap);
    window.Memo->SetText(Text);
    window.Memo->SetAutoSelect(false);
    window.Memo->SetFocus();
    window.Memo->SetCaret(window.Memo->LinePosOf(static_cast<int>(Text.size())));
    for (auto _ : State) SendKeyDown(*window.Scene, 0, {}, u"x");
    State.counters["lines"] = window.Memo->LineCount();
}

// The same text through the Lines list, line by line, as a stored form or a
// file loads it.
void BM_LoadThroughLines(benchmark::State& State) {
    TMemoWindow window(false);
    const std::u16string text = LargeText();
    for (auto _ : State) {
        window.Memo->Lines()->SetTextStr(text);
        State.PauseTiming();
        window.Memo->SetText(u"");
        State.ResumeTiming();
    }
    window.Memo->Lines()->SetTextStr(text);
    State.counters["lines"] = window.Memo->LineCount();
}

void BM_LoadUnwrapped(benchmark::State& State) { Load(State, false); }
void BM_LoadWrapped(benchmark::State& State) { Load(State, true); }
void BM_KeyAtTheEndUnwrapped(benchmark::State& State) { TypeAtTheEnd(State, LargeText(), false); }
void BM_KeyAtTheEndWrapped(benchmark::State& State) { TypeAtTheEnd(State, LargeText(), true); }
void BM_KeyIntoOneLongLine(benchmark::State& State) {
    std::u16string line = LargeText();
    std::erase(line, u'\r');
    std::replace(line.begin(), line.end(), u'\n', u' ');
    line.resize(20000);
    TypeAtTheEnd(State, line, false);
}

// One frame of scrolling: the bar moves by a line and the memo's area is painted.
void BM_ScrollFrame(benchmark::State& State) {
    TMemoWindow window(false);
    window.Memo->SetText(LargeText());
    TsxScrollBar* bar = window.Memo->VScrollBar();
    RenderControl(*window.Scene, {{0, 0, 640, 480}});
    float value = 0;
    for (auto _ : State) {
        value = value > 100000 ? 0 : value + window.Memo->LineHeight();
        bar->SetValue(value);
        const TRenderedImage painted = RenderControl(*window.Scene, {{10, 10, 310, 470}});
        benchmark::DoNotOptimize(painted.Pixels.data());
    }
}

BENCHMARK(BM_LoadUnwrapped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWrapped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadThroughLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyAtTheEndUnwrapped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyAtTheEndWrapped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyIntoOneLongLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond);

// Beside QPlainTextEdit ------------------------------------------------------------------

// The peer: a plain text editor of the same size holding the same text.
struct TPeerEditor {
    std::unique_ptr<QPlainTextEdit> Edit;

    TPeerEditor(const std::u16string& Text, bool Shown) : Edit(new QPlainTextEdit()) {
        Edit->setGeometry(0, 0, 300, 460);
        Edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        Edit->setPlainText(QString::fromUtf16(Text.data(), static_cast<qsizetype>(Text.size())));
        if (Shown) {
            Edit->show();
            QApplication::processEvents();
        }
        Edit->setFocus();
    }
    void PlaceCaret(int Offset) {
        QTextCursor cursor = Edit->textCursor();
        cursor.setPosition(Offset);
        Edit->setTextCursor(cursor);
    }
    void Type() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(Edit.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(Edit.get(), &release);
    }
};

// The argument: the text's length in characters; Middle: the caret half way;
// WiderFirstLine: a first line wider than the typed one grows to, so that
// the content keeps its extent (otherwise the typed line becomes the widest
// and the content grows at every key).
void TypeBesidePeer(benchmark::State& State, bool Middle, bool Repaint, bool WiderFirstLine = false) {
    const int characters = static_cast<int>(State.range(0));
    std::u16string text = LargeText(characters);
    if (WiderFirstLine) text.replace(0, LineLength, std::u16string(LineLength * 4, u'w'));
    const int caret = Middle ? characters / 2 : characters;
    TMemoWindow window(false, Repaint);
    window.Memo->SetText(text);
    window.Memo->SetAutoSelect(false);
    window.Memo->SetFocus();
    window.Memo->SetCaret(window.Memo->LinePosOf(caret));
    TPeerEditor peer(text, Repaint);
    peer.PlaceCaret(caret);
    text = {};
    if (Repaint) Application()->ProcessMessages();
    TPairedTimes times;
    for (auto _ : State) {
        const double ours = TimeOf<std::micro>([&] {
            SendKeyDown(*window.Scene, 0, {}, u"x");
            SendKeyUp(*window.Scene, 0, {});
            if (Repaint) Application()->ProcessMessages();
        });
        const double theirs = TimeOf<std::micro>([&] {
            peer.Type();
            if (Repaint) QApplication::processEvents();
        });
        times.Add(State, ours, theirs, 1e6);
    }
    times.Report(State, "memo_us", "qplaintextedit_us");
    State.counters["lines"] = window.Memo->LineCount();
}

void BM_TypedCharAtTheEnd(benchmark::State& State) { TypeBesidePeer(State, false, false); }
void BM_TypedCharInTheMiddle(benchmark::State& State) { TypeBesidePeer(State, true, false); }
void BM_KeyWithRepaintInTheMiddle(benchmark::State& State) { TypeBesidePeer(State, true, true); }
void BM_KeyWithRepaintBelowAWiderLine(benchmark::State& State) { TypeBesidePeer(State, true, true, true); }

BENCHMARK(BM_TypedCharAtTheEnd)->Arg(100'000)->Arg(10'000'000)->Arg(100'000'000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypedCharInTheMiddle)->Arg(100'000)->Arg(10'000'000)->Arg(100'000'000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyWithRepaintInTheMiddle)->Arg(100'000)->Arg(10'000'000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyWithRepaintBelowAWiderLine)->Arg(100'000)->Arg(10'000'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One paragraph of the argument's length, wrapped at the memo's width.
void BM_WrapOneLongParagraph(benchmark::State& State) {
    const int characters = static_cast<int>(State.range(0));
    std::u16string text = LargeText(characters);
    std::erase(text, u'\r');
    std::replace(text.begin(), text.end(), u'\n', u' ');
    TMemoWindow window(true);
    TimeSetText(State, window, text);
    // Seconds per character.
    State.counters["per character"] = benchmark::Counter(
        static_cast<double>(text.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WrapOneLongParagraph)->Arg(100'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithUnits(argc, argv); }
