// The text boxes' demo window under a real X server with a window manager,
// used with the real keyboard and pointer through xdotool: typing, Ctrl+A, a
// selection dragged with the mouse, the edit menu opened by a right click and
// "Copy" clicked in it, a paste into another box, and a number box dragged.
// A screenshot of the window is left in the test's folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include <chrono>
#include <memory>
#include <string>

#include "platform/ui/clipboard.h"
#include "platform/ui/event_loop_timer.h"
#include "scene/sx_classes_brush.h"
#include "scene/sx_layouts.h"
#include "tests/controls/text_boxes_window.h"
#include "tests/support/e2e_scene.h"

namespace {

using namespace std::chrono_literals;

// While a pop-up menu shows, clicks its item captioned Caption once.
struct TMenuClicker {
    QString Caption;
    bool Clicked = false;
    TEventLoopTimerRef Timer = 0;

    static void Tick(TEventLoopTimerRef, void* Data) {
        auto& self = *static_cast<TMenuClicker*>(Data);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (self.Clicked || !menu || !menu->isVisible()) return;
        for (QAction* action : menu->actions())
            if (action->text() == self.Caption && action->isEnabled()) {
                const QPoint centre = menu->mapToGlobal(menu->actionGeometry(action).center());
                self.Clicked = XDoTool("mousemove " + XDoPoint({centre.x(), centre.y()}) + " click 1");
                return;
            }
    }
};

class TextBoxesOnX11 : public E2ESceneTest {
protected:
    void SetUp() override {
        E2ESceneTest::SetUp();
        if (IsSkipped()) return;
        Form->SetCaption("Text boxes");
        TsxBrush background(sxBrushSolid, 0xFF2B2B2B);
        Scene->SetFill(&background);
        auto* root = new TsxLayout(Form.get());
        Scene->AddObject(root);
        Window = std::make_unique<TTextBoxesWindow>(root);
        ASSERT_TRUE(ShowActive(120, 100, TTextBoxesWindow::Width, TTextBoxesWindow::Height));
    }

    // Runs xdotool, then lets the program take what it sent until Done holds.
    template <class Done>
    bool Do(const std::string& Arguments, Done Until) {
        return XDoTool(Arguments) && PumpUntil(Until, WindowSystemLimit);
    }

    std::unique_ptr<TTextBoxesWindow> Window;
};

TEST_F(TextBoxesOnX11, AUserTypesSelectsCopiesPastesAndDragsANumber) {
    TsxTextBox& name = *Window->Name;
    TsxTextBox& notes = *Window->Notes;
    Clipboard().Clear();

    // A click focuses the box and puts the caret where it hit; End, then typing.
    ASSERT_TRUE(Do("mousemove " + XDoPoint(ScreenOf(name, 30, 10)) + " click 1", [&] { return name.IsFocused(); }));
    ASSERT_TRUE(Do("key End", [&] { return name.CaretIndex() == 13; }));
    ASSERT_TRUE(Do("type ' 256'", [&] { return name.Text() == u"Glyphary icon 256"; }));

    // Ctrl+A selects everything; typing replaces it.
    ASSERT_TRUE(Do("key ctrl+a", [&] { return name.SelLength() == 17; }));
    ASSERT_TRUE(Do("type 'Folder icon'", [&] { return name.Text() == u"Folder icon"; }));

    // A drag from the start to the end of the first word selects it.
    const float wordEnd = name.CharIndexToX(6);
    const TPoint from = ScreenOf(name, name.CharIndexToX(0) + 1, 10);
    const TPoint to = ScreenOf(name, wordEnd, 10);
    ASSERT_TRUE(XDoTool("mousemove " + XDoPoint(from) + " mousedown 1"));
    ASSERT_TRUE(PumpUntil([&] { return name.LeftPressed(); }, WindowSystemLimit));
    ASSERT_TRUE(Do("mousemove " + XDoPoint({(from.X + to.X) / 2, to.Y}) + " mousemove " + XDoPoint(to) + " mouseup 1",
                   [&] { return !name.LeftPressed(); }));
    EXPECT_EQ(name.SelText(), u"Folder");

    // The edit menu of a right click; its "Copy" clicked with the pointer.
    TMenuClicker clicker{QStringLiteral("Copy")};
    clicker.Timer = InstallEventLoopTimer(0.05, 0.05, &TMenuClicker::Tick, &clicker);
    ASSERT_NE(clicker.Timer, 0);
    const bool copied = Do("mousemove " + XDoPoint(ScreenOf(name, 20, 10)) + " click 3",
                           [&] { return Clipboard().AsText() == "Folder"; });
    RemoveEventLoopTimer(clicker.Timer);
    EXPECT_TRUE(clicker.Clicked) << "the menu showed its Copy item";
    EXPECT_TRUE(copied) << Clipboard().AsText();

    // Pasted into the other box with Ctrl+V.
    ASSERT_TRUE(Do("mousemove " + XDoPoint(ScreenOf(notes, 20, 10)) + " click 1", [&] { return notes.IsFocused(); }));
    ASSERT_TRUE(Do("key ctrl+v", [&] { return notes.Text() == u"Folder"; }));
    EXPECT_EQ(Window->Password->Text(), u"secret");

    // Dragging up over the number box raises its value one step a move; the
    // release commits it.
    TsxNumberBox& amount = *Window->Amount;
    const TPoint start = ScreenOf(amount, 60, 12);
    ASSERT_TRUE(XDoTool("mousemove " + XDoPoint(start) + " mousedown 1"));
    ASSERT_TRUE(PumpUntil([&] { return amount.DragPressed(); }, WindowSystemLimit));
    for (int step = 1; step <= 3; ++step) {
        ASSERT_TRUE(XDoTool("mousemove " + XDoPoint({start.X, start.Y - 4 * step})));
        ASSERT_TRUE(PumpUntil([&] { return amount.Value() >= 25 + 5 * step; }, WindowSystemLimit)) << step;
    }
    ASSERT_TRUE(Do("mouseup 1", [&] { return !amount.DragPressed(); }));
    EXPECT_EQ(amount.Value(), 40);
    EXPECT_EQ(amount.Text(), u"40");

    PumpFor(300ms);
    EXPECT_EQ(std::system(("import -window root " + std::string("text_boxes_e2e.png")).c_str()), 0);
}

}  // namespace
