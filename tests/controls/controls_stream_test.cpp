// A stored form holding every control of this library's captioned controls,
// buttons and image list is read from its text form and written back.
#include <gtest/gtest.h>

#include "controls/sx_actions.h"
#include "controls/sx_controls_buttons.h"
#include "controls/sx_controls_glyph_buttons.h"
#include "controls/sx_controls_label.h"
#include "controls/sx_controls_panels.h"
#include "platform/rtl/filer.h"
#include "platform/rtl/streams.h"
#include "platform/ui/actions.h"
#include "platform/ui/forms.h"
#include "platform/ui/menus.h"
#include "scene/sx_classes_bitmap.h"
#include "scene/sx_path_data.h"
#include "scene/sx_scene.h"
#include "scene/sx_scene_registry.h"
#include "tests/controls/stored_form.h"

namespace {

// The text form a TForm is read from. Action, PopupMenu and Images name components declared after
// the scene that uses them, so the reader must resolve these names only once the whole form is
// read. The checks on tool and popup below show that the links survive both readings. Only
// TsxButton and TsxRoundButton here set ModalResult, Default or Cancel.
const char* StoredForm = R"(object ControlsForm: TForm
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
      object bar: TsxToolBar
        Width = 480.0
        Height = 44.0
        object tool: TsxToolButton
          Width = 60.0
          Height = 40.0
          Action = actOpen
          BitmapSize = 24.0
          BitmapSpacing = 2.0
          BitmapPadding = 1.0
        end
        object toolPath: TsxToolPathButton
          Width = 60.0
          Height = 40.0
          Text = 'Path'
          PathSize = 20.0
          PathSpacing = 0.0
          PathPadding = 2.0
          PathStrokeThickness = 2.0
          PathStrokeCap = sxCapRound
        end
      end
      object status: TsxStatusBar
        Width = 480.0
        Height = 22.0
        ShowSizeGrip = False
      end
      object hudStatus: TsxHudStatusBar
        Width = 480.0
        Height = 22.0
        ShowSizeGrip = True
        Align = vaNone
      end
      object label1: TsxLabel
        Width = 120.0
        Height = 15.0
        Text = 'Caption'
        TextAlign = sxTextAlignNear
        WordWrap = False
      end
      object value: TsxValueLabel
        Width = 60.0
        Height = 15.0
        Text = '42 px'
        TextAlign = sxTextAlignFar
      end
      object hudLabel: TsxHudLabel
        Width = 60.0
        Height = 15.0
        Text = 'HUD'
        TextAlign = sxTextAlignCenter
      end
      object group: TsxGroupBox
        Width = 150.0
        Height = 90.0
        Text = 'Sizes'
        TextAlign = sxTextAlignNear
        object panel: TsxPanel
          Width = 50.0
          Height = 40.0
        end
      end
      object hudGroup: TsxHudGroupBox
        Width = 150.0
        Height = 90.0
        Text = 'HUD sizes'
        TextAlign = sxTextAlignCenter
      end
      object hudPanel: TsxHudPanel
        Width = 80.0
        Height = 60.0
        object selection: TsxSelectionItem
          Width = 20.0
          Height = 20.0
        end
      end
      object ok: TsxButton
        Width = 80.0
        Height = 22.0
        StaysPressed = False
        IsPressed = False
        ModalResult = 1
        TextAlign = sxTextAlignCenter
        Text = 'OK'
        Default = True
      end
      object toggle: TsxRoundButton
        Width = 80.0
        Height = 22.0
        StaysPressed = True
        IsPressed = True
        TextAlign = sxTextAlignCenter
        Text = 'Toggle'
        Cancel = True
      end
      object circle: TsxCircleButton
        Width = 21.0
        Height = 21.0
        StaysPressed = False
        IsPressed = False
        TextAlign = sxTextAlignCenter
      end
      object popup: TsxPopupButton
        Width = 80.0
        Height = 22.0
        StaysPressed = False
        IsPressed = False
        TextAlign = sxTextAlignCenter
        Text = 'Format'
        PopupMenu = popupFormat
      end
      object speed: TsxSpeedButton
        Width = 23.0
        Height = 23.0
        StaysPressed = False
        IsPressed = False
        TextAlign = sxTextAlignCenter
        RepeatClick = False
      end
      object bitmap: TsxBitmapButton
        Width = 50.0
        Height = 60.0
        StaysPressed = False
        IsPressed = False
        TextAlign = sxTextAlignCenter
        BitmapLayout = sxGlyphRight
        BitmapSpacing = 4.0
        BitmapSize = 16.0
        BitmapPadding = 3.0
      end
      object pathButton: TsxPathButton
        Width = 50.0
        Height = 60.0
        StaysPressed = False
        IsPressed = False
        TextAlign = sxTextAlignCenter
        PathLayout = sxGlyphBottom
        PathSpacing = 1.0
        PathSize = 12.0
        PathPadding = 2.0
        PathFill.Color = '#FF40A0FF'
      end
      object corner: TsxCornerButton
        Width = 80.0
        Height = 22.0
        StaysPressed = False
        IsPressed = False
        TextAlign = sxTextAlignCenter
        xRadius = 6.0
        yRadius = 4.0
        Corners = [sxCornerTopLeft, sxCornerTopRight]
        CornerType = sxCornerBevel
      end
      object hudButton: TsxHudButton
        Width = 80.0
        Height = 22.0
        StaysPressed = False
        IsPressed = False
        TextAlign = sxTextAlignCenter
      end
      object hudRound: TsxHudRoundButton
        Width = 80.0
        Height = 22.0
        StaysPressed = False
        IsPressed = False
        TextAlign = sxTextAlignCenter
      end
      object hudCircle: TsxHudCircleButton
        Width = 21.0
        Height = 21.0
        StaysPressed = False
        IsPressed = False
        TextAlign = sxTextAlignCenter
      end
      object hudCorner: TsxHudCornerButton
        Width = 80.0
        Height = 22.0
        StaysPressed = False
        IsPressed = False
        TextAlign = sxTextAlignCenter
        xRadius = 3.0
        yRadius = 3.0
      end
      object hudSpeed: TsxHudSpeedButton
        Width = 23.0
        Height = 23.0
        StaysPressed = False
        IsPressed = False
        TextAlign = sxTextAlignCenter
      end
    end
  end
  object images: TsxImageList
    Height = 24
    Width = 24
  end
  object actions: TActionList
    Images = images
    object actOpen: TAction
      Caption = 'Open'
      ImageIndex = 0
    end
  end
  object popupFormat: TPopupMenu
    object itemIcns: TMenuItem
      Caption = 'ICNS'
    end
  end
end
)";

// The TOwned holds the new form while LoadFromStream runs, so the form is destroyed if loading
// throws. release() hands the form to the caller, who must own and free it.
TForm* ReadForm(TStream& Binary) {
    TOwned<TForm> form(new TForm(nullptr));
    form->LoadFromStream(Binary);
    return form.release();
}

using formfx::Find;
using formfx::WrittenText;

// Text goes to binary and then to a form. The test adds what the text cannot hold, writes the form
// back to text, and reads that text again. The second written text must equal the first, and
// chosen properties must keep the values the text gave them.
TEST(ControlsStream, AFormWithEveryControlReadsFromTextAndWritesBackTheSame) {
    // Compared with the count after the second form is freed, so that an object leaked by either
    // reading fails the test.
    const int liveBefore = sxLiveObjectCount();
    // The top-level object of the text names TForm as its class, so the class is registered before
    // anything is read.
    RegisterClass(TForm::StaticClass());
    std::string written;
    {
        TStringStream text(StoredForm);
        TMemoryStream binary;
        ObjectTextToBinary(text, binary);
        // Converting leaves the position at the end of the binary stream, so it is rewound before
        // the form is read from it.
        binary.SetPosition(0);
        TOwned<TForm> form(ReadForm(binary));
        // A picture for the image list, and a path for the path button,
        // which the text form holds only in binary.
        TsxBitmap picture(24, 24);
        picture.Clear(0xFF2080F0);
        // The bitmap is stored in the written form, so BitmapCount is 1 after the second reading.
        Find<TsxImageList>(*form, "images")->AddBitmap(&picture);
        // The tool button shows the action's picture once the list has one.
        Find<TsxToolButton>(*form, "tool")->SetAction(Find<TAction>(*form, "actOpen"));
        // The path data has four elements: M, L, L and Z. The check on Count() after the second
        // reading expects this number.
        Find<TsxPathButton>(*form, "pathButton")->Path()->SetData("M 0 0 L 12 0 L 6 10 Z");
        written = WrittenText(*form);
    }
    // The text this form writes is read back the same way as the stored text.
    TStringStream text(written);
    TMemoryStream binary;
    ObjectTextToBinary(text, binary);
    binary.SetPosition(0);
    TOwned<TForm> form(ReadForm(binary));
    EXPECT_EQ(WrittenText(*form), written) << "a second round trip changes nothing";

    // toggle is pressed because its text sets StaysPressed True together with IsPressed True.
    EXPECT_TRUE(Find<TsxRoundButton>(*form, "toggle")->IsPressed());
    EXPECT_TRUE(Find<TsxRoundButton>(*form, "toggle")->Cancel());
    EXPECT_TRUE(Find<TsxButton>(*form, "ok")->Default());
    // The text stores ModalResult = 1, and this check expects that value to equal mrOk.
    EXPECT_EQ(Find<TsxButton>(*form, "ok")->ModalResult(), mrOk);
    EXPECT_FALSE(Find<TsxSpeedButton>(*form, "speed")->RepeatClick());
    EXPECT_FALSE(Find<TsxStatusBar>(*form, "status")->ShowSizeGrip());
    EXPECT_EQ(Find<TsxHudStatusBar>(*form, "hudStatus")->Align(), vaNone);
    EXPECT_EQ(Find<TsxLabel>(*form, "label1")->Text(), u"Caption");
    EXPECT_FALSE(Find<TsxLabel>(*form, "label1")->WordWrap());
    EXPECT_EQ(Find<TsxValueLabel>(*form, "value")->TextAlign(), sxTextAlignFar);
    auto* corner = Find<TsxCornerButton>(*form, "corner");
    // The stored 6.0 must read back as exactly 6.
    EXPECT_EQ(corner->xRadius(), 6);
    EXPECT_EQ(corner->Corners(), (TsxCorners{sxCornerTopLeft, sxCornerTopRight}));
    EXPECT_EQ(corner->CornerType(), sxCornerBevel);
    auto* bitmap = Find<TsxBitmapButton>(*form, "bitmap");
    EXPECT_EQ(bitmap->BitmapLayout(), sxGlyphRight);
    EXPECT_EQ(bitmap->BitmapSize(), 16);
    auto* pathButton = Find<TsxPathButton>(*form, "pathButton");
    EXPECT_EQ(pathButton->Path()->Count(), 4);
    // PathFill.Color, written as '#FF40A0FF' in the text, reads back as the ARGB value 0xFF40A0FF.
    EXPECT_EQ(pathButton->PathFill()->GetSolidColor(), 0xFF40A0FFu);
    EXPECT_EQ(Find<TsxToolPathButton>(*form, "toolPath")->PathStrokeThickness(), 2);
    EXPECT_EQ(Find<TsxPopupButton>(*form, "popup")->PopupMenu(), Find<TPopupMenu>(*form, "popupFormat"));
    auto* images = Find<TsxImageList>(*form, "images");
    // ASSERT rather than EXPECT, so the checks that follow on images run only when the picture was
    // written and read.
    ASSERT_EQ(images->BitmapCount(), 1);
    EXPECT_EQ(images->Width(), 24);
    auto* tool = Find<TsxToolButton>(*form, "tool");
    EXPECT_EQ(tool->GetAction(), Find<TAction>(*form, "actOpen"));
    // The tool button's text is never stored, so "Open" can only come from the Caption of actOpen
    // through the action link.
    EXPECT_EQ(tool->Text(), u"Open");
    // The form is freed before the count is taken, because its objects are counted while it lives.
    form.reset();
    EXPECT_EQ(sxLiveObjectCount(), liveBefore);
}

}  // namespace
