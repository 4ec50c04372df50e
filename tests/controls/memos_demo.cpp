// A window of memos in the default style, for trying them on a real
// display: "notes" (unwrapped), "story" (wrapped, with part of it selected)
// and, on a HUD panel, "log" (many lines, scrolled by the wheel). Each
// memo's state is written to standard output whenever it changed, one line
// each, for the end-to-end test that drives the window (breaks written as
// \r and \n):
//   notes text=Icon notes\r\nsecond sel=notes top=0
// The program runs until its window is closed, or for the number of seconds
// given first. With a text file as the second argument, "notes" loads it
// through its lines (for trying a large text); a text longer than 10,000
// characters is reported by its length and its last 40 characters:
//   notes chars=10485760 tail=...the last characters sel= top=0
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "controls/sx_controls_scrollbar.h"
#include "controls/sx_memo.h"
#include "platform/rtl/utf.h"
#include "platform/ui/event_loop_timer.h"
#include "scene/sx_objects_shapes.h"
#include "tests/support/demo_scene.h"
#include "tests/support/demo_window.h"

namespace {

std::string Escaped(const std::u16string& Text) {
    std::string result;
    for (char c : UTF16ToUTF8(Text)) {
        if (c == '\r')
            result += "\\r";
        else if (c == '\n')
            result += "\\n";
        else
            result += c;
    }
    return result;
}

// Writes a memo's line when it differs from the last one written.
class TReporter {
public:
    void Watch(TsxMemo* Memo) { FMemos.push_back(Memo); }
    static void Tick(TEventLoopTimerRef, void* Self) { static_cast<TReporter*>(Self)->Report(); }

private:
    void Report() {
        for (TsxMemo* memo : FMemos) {
            const TsxScrollBar* bar = memo->VScrollBar();
            const int top = bar && bar->Visible() ? static_cast<int>(bar->Value()) : 0;
            const std::u16string& text = memo->Text();
            const std::string shown = text.size() <= LongText
                                          ? "text=" + Escaped(text)
                                          : "chars=" + std::to_string(text.size()) + " tail=" +
                                                Escaped(text.substr(text.size() - TailChars));
            const std::string line = memo->Name() + " " + shown + " sel=" + Escaped(memo->SelText().substr(0, LongText)) +
                                     " top=" + std::to_string(top);
            if (FLast[memo] == line) continue;
            FLast[memo] = line;
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        }
    }

    static constexpr size_t LongText = 10000;
    static constexpr size_t TailChars = 40;
    std::vector<TsxMemo*> FMemos;
    std::map<TsxMemo*, std::string> FLast;
};

template <class T>
T* AddMemo(TsxObject* Parent, const char* Name, float X, float Y, float W, float H, const std::u16string& Text) {
    auto* memo = DemoAdd<T>(Parent, X, Y, W, H);
    memo->SetName(Name);
    memo->SetText(Text);
    return memo;
}

void BuildScene(TsxScene& Scene, TReporter& Reporter, const char* NotesFile) {
    auto* root = new TsxVisualObject(Scene.GetOwner());
    Scene.AddObject(root);
    root->SetBounds(0, 0, 560, 330);
    root->SetHitTest(false);

    DemoHeading(root, 20, 14, u"Memo");
    auto* notes = AddMemo<TsxMemo>(root, "notes", 20, 34, 250, 110, u"Icon notes");
    if (NotesFile && !notes->Lines()->LoadFromFile(NotesFile)) std::fprintf(stderr, "cannot read %s\n", NotesFile);
    Reporter.Watch(notes);

    DemoHeading(root, 20, 160, u"Memo with word wrap");
    auto* story = AddMemo<TsxMemo>(root, "story", 20, 180, 250, 130, {});
    story->SetWordWrap(true);
    story->SetText(
        u"A good icon reads at sixteen pixels as well as at two hundred fifty-six: one clear shape, "
        u"a few strong colours, and no text.\r\nStart from the largest size, then redraw the small "
        u"ones by hand.");
    story->SetHideSelection(false);
    story->SetSelLength(0);
    story->ExtendSelection(story->LinePosOf(7));
    story->ExtendSelection(story->LinePosOf(40));
    Reporter.Watch(story);

    auto* hud = DemoAdd<TsxRectangle>(root, 290, 14, 250, 296);
    hud->Fill()->SetSolidColor(0xE0161616);
    hud->Stroke()->SetSolidColor(0x40FFFFFF);
    hud->SetxRadius(8);
    hud->SetyRadius(8);
    hud->SetHitTest(false);
    DemoHeading(hud, 14, 12, u"HUD memo", 0xFFB0B0B0);
    std::u16string log;
    for (int i = 1; i <= 40; ++i)
        log += u"Exported icon_" + UTF8ToUTF16(std::to_string(16 * i)) + u".png" + (i < 40 ? u"\r\n" : u"");
    Reporter.Watch(AddMemo<TsxHudMemo>(hud, "log", 14, 32, 222, 250, log));
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = DemoSeconds(argc, argv, "[SECONDS [FILE]]");
    TReporter reporter;
    TDemoWindow demo(argc, argv, "Memos", 560, 330);
    BuildScene(demo.Scene(), reporter, argc > 2 ? argv[2] : nullptr);
    InstallEventLoopTimer(0.1, 0.1, &TReporter::Tick, &reporter);
    demo.Run(seconds);
    return 0;
}
