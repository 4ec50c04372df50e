// A modal pop-up ends with the cancel result when the application terminates
// while it waits. A suite of its own: a terminated application stays so for
// the rest of its process.
#include <gtest/gtest.h>

#include "controls/sx_popup.h"
#include "controls_fixture.h"
#include "platform/ui/application.h"
#include "platform/ui/deferred.h"

namespace {

class PopupTermination : public ctrlfx::ControlsTest {};

TEST_F(PopupTermination, AModalPopupReturnsCancelWhenTheApplicationTerminates) {
    Form->Show();
    auto* popup = new TsxPopup(Form.get());
    Root->AddObject(popup);
    popup->SetBounds(0, 0, 80, 40);
    bool waiting = false;
    QueueCall([&] {
        waiting = popup->ModalRunning();
        Application()->Terminate();
    });
    EXPECT_EQ(popup->PopupModal(), mrCancel);
    EXPECT_TRUE(waiting);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->Parent(), Root);
}

}  // namespace
