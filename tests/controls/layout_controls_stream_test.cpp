// A stored form with a splitter, a progress bar, an angle button, an
// activity indicator, a collapsed expander and a HUD window is read from its
// text form, shows what it stored, and writes back the same.
#include <gtest/gtest.h>

#include "controls/sx_controls_aniindicator.h"
#include "controls/sx_controls_anglebutton.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_expander.h"
#include "controls/sx_controls_progressbar.h"
#include "controls/sx_controls_splitter.h"
#include "controls/sx_controls_window.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/ui/forms.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_default_style.h"
#include "scene/sx_scene_registry.h"
#include "tests/controls/stored_form.h"

namespace {

// The expander's ContentSize is stored as the string '90', and the check below reads it back as a
// content height of 90.
const char* StoredForm = R"(object LayoutForm: TForm
  Left = 0
  Top = 0
  Width = 480
  Height = 360
  object scene: TsxScene
    Left = 0
    Top = 0
    Width = 480
    Height = 360
    Align = alClient
    object root: TsxBackground
      Width = 480.0
      Height = 360.0
      object split: TsxSplitter
        Align = vaTop
        Cursor = -15
        Width = 480.0
        Height = 6.0
        MinSize = 30.0
        ShowGrip = False
      end
      object progress: TsxProgressBar
        Width = 20.0
        Height = 100.0
        Min = 10.0
        Max = 60.0
        Orientation = sxVertical
        Value = 35.0
      end
      object dial: TsxHudAngleButton
        Width = 30.0
        Height = 30.0
        Frequency = 15.0
        ShowValue = True
        Value = 45.0
      end
      object busy: TsxAniIndicator
        Width = 40.0
        Height = 40.0
        Enabled = True
        Style = sxAniIndicatorCircle
      end
      object expander: TsxExpander
        Width = 130.0
        Height = 25.0
        TextAlign = sxTextAlignNear
        Text = 'Export'
        IsExpanded = False
        ShowCheck = True
        ContentSize = '90'
        object inside: TsxButton
          Width = 80.0
          Height = 22.0
          TextAlign = sxTextAlignCenter
          Text = 'Inside'
        end
      end
      object window: TsxHudWindow
        Width = 300.0
        Height = 200.0
        TextAlign = sxTextAlignNear
        Text = 'Inspector'
        StrokeThickness = 3.0
        ButtonAlign = sxButtonAlignRight
        ShowCaption = False
      end
    end
  end
end
)";

using formfx::Find;
using formfx::ReadFormText;
using formfx::WrittenText;

TEST(LayoutControlsStream, AFormReadsItsStoredStateAndWritesBackTheSame) {
    // The default style must be loaded first, because reading creates styled controls and
    // ApplyResource below looks up the window's caption part.
    sxLoadDefaultStyle();
    // Counts the live objects before reading, so the check at the end shows that both forms and
    // everything in them were freed.
    const int liveBefore = sxLiveObjectCount();
    // The reader creates the root object by its class name, so TForm must be registered.
    RegisterClass(TForm::StaticClass());
    {
        TOwned<TForm> form = ReadFormText(StoredForm);
        // The text is taken right after reading, before SetIsExpanded and ApplyResource change the
        // form, so the round trip compares the state as read.
        const std::string written = WrittenText(*form);

        auto* split = Find<TsxSplitter>(*form, "split");
        EXPECT_EQ(split->Align(), vaTop);
        // The stored Cursor = -15 must come back as crVSplit.
        EXPECT_EQ(split->Cursor(), crVSplit);
        EXPECT_FLOAT_EQ(split->MinSize(), 30);
        EXPECT_FALSE(split->ShowGrip());

        auto* progress = Find<TsxProgressBar>(*form, "progress");
        EXPECT_EQ(progress->Orientation(), sxVertical);
        EXPECT_FLOAT_EQ(progress->Min(), 10);
        EXPECT_FLOAT_EQ(progress->Max(), 60);
        EXPECT_FLOAT_EQ(progress->Value(), 35);

        auto* dial = Find<TsxHudAngleButton>(*form, "dial");
        EXPECT_FLOAT_EQ(dial->Frequency(), 15);
        EXPECT_FLOAT_EQ(dial->Value(), 45);
        EXPECT_TRUE(dial->ShowValue());

        auto* busy = Find<TsxAniIndicator>(*form, "busy");
        EXPECT_TRUE(busy->Enabled());
        EXPECT_EQ(busy->Style(), sxAniIndicatorCircle);

        auto* expander = Find<TsxExpander>(*form, "expander");
        EXPECT_FALSE(expander->IsExpanded());
        EXPECT_TRUE(expander->ShowCheck());
        EXPECT_FLOAT_EQ(expander->Content()->Height(), 90);
        EXPECT_EQ(Find<TsxButton>(*form, "inside")->Parent(), expander->Content());
        expander->SetIsExpanded(true);
        // Expanding adds the 90-high content to the stored 25-high header: 25 + 90 = 115.
        EXPECT_FLOAT_EQ(expander->Height(), 115);

        auto* window = Find<TsxHudWindow>(*form, "window");
        EXPECT_FLOAT_EQ(window->StrokeThickness(), 3);
        EXPECT_EQ(window->ButtonAlign(), sxButtonAlignRight);
        EXPECT_FALSE(window->ShowCaption());
        window->ApplyResource();
        EXPECT_FALSE(window->FindResource("caption")->AsVisual()->Visible());
        // With ShowCaption off, the caption is hidden but keeps its height of 23.
        EXPECT_FLOAT_EQ(window->FindResource("caption")->AsVisual()->Height(), 23);

        TOwned<TForm> again = ReadFormText(written);
        // Reading the written text and writing it again must give the same bytes.
        EXPECT_EQ(WrittenText(*again), written) << "a second round trip changes nothing";
    }
    // Leaving the block frees both forms, so the count must be back to where it started.
    EXPECT_EQ(sxLiveObjectCount(), liveBefore);
}

}  // namespace
