// The drop target: every drag accepted, whatever its handler says, and each
// drop reported after the inherited handling.
#include <string>
#include <vector>

#include "controls/sx_extctrls_droptarget.h"
#include "platform/rtl/utf.h"
#include "scene/sx_scene_drag_object.h"
#include "tests/controls/two_state_range_fixture.h"

namespace {

class DropTargetTest : public rangefx::ControlsTest {};

// Records each handler call as one line, so the test can check their order and what each one
// received.
class TDropLog : public TObject {
    SX_CLASS(TDropLog, TObject)
public:
    // Sets Accept to false, so Accept coming back true shows that the target overrides its
    // handler.
    void Refuse(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point, bool& Accept) {
        Lines.push_back("over");
        Accept = false;
    }
    void Dropped(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point) {
        // Logs the first file carried by the drag, or nothing after drop when the drag carries no
        // files.
        Lines.push_back("drop " + (Data.Files.empty() ? std::string() : UTF16ToUTF8(Data.Files[0])));
    }
    void Droped(TObject* Sender, const TsxDragObject& Data, const TsxPoint& Point) {
        // Appends over when the target no longer reports a drag over it. The expected line shows
        // that OnDroped runs after the inherited drop has cleared that state.
        auto* target = dynamic_cast<TsxDropTarget*>(Sender);
        Lines.push_back("droped at " + std::to_string(static_cast<int>(Point.X)) + "," +
                        std::to_string(static_cast<int>(Point.Y)) + (target && !target->IsDragOver() ? " over" : ""));
    }
    std::vector<std::string> Lines;
};

TEST_F(DropTargetTest, ADropTargetTakesEveryDragAndReportsTheDropAfterTheInheritedHandling) {
    auto* target = Make<TsxDropTarget>("target");
    EXPECT_EQ(target->Width(), 120);
    EXPECT_EQ(target->Height(), 120);
    EXPECT_TRUE(target->DragDisableHighlight()) << "its style shows the drag";
    TDropLog log;
    target->OnDragOver = Method<&TDropLog::Refuse>(&log);
    target->OnDragDrop = Method<&TDropLog::Dropped>(&log);
    target->OnDroped = Method<&TDropLog::Droped>(&log);
    // The .txt file does not match this filter, yet the drag is still accepted.
    target->SetFilter("*.png");
    TsxDragObject notes;
    notes.Files = {u"/tmp/notes.txt"};

    bool accept = false;
    target->DragOver(notes, {10, 20}, accept);
    EXPECT_TRUE(accept) << "the handler refused, the target takes it; Filter is not consulted";
    // Enters the drag-over state, which the drop must clear before OnDroped runs.
    target->DragEnter(notes, {10, 20});
    ASSERT_TRUE(target->IsDragOver());
    target->DragDrop(notes, {10, 20});
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"over", "drop /tmp/notes.txt", "droped at 10,20 over"}));
}

}  // namespace
