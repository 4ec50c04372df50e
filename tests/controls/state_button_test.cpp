// The bitmap state button paints the picture of its state: normal, hovered
// or pressed; small pictures at their own size centred, large ones fitted.
#include <gtest/gtest.h>

#include <cstdint>

#include "controls/sx_controls_state_button.h"
#include "tests/controls/controls_fixture.h"

namespace {

// Picture colours in pixel order (R, G, B, A bytes) and as painted (ARGB).
constexpr std::uint32_t RedPixel = 0xFF0000FF, RedPainted = 0xFFFF0000;
constexpr std::uint32_t GreenPixel = 0xFF00FF00, GreenPainted = 0xFF00FF00;
constexpr std::uint32_t BluePixel = 0xFFFF0000, BluePainted = 0xFF0000FF;

class StateButtonTest : public ctrlfx::ControlsTest {
protected:
    // A 64 x 64 button at (100, 100): red 20 x 20 at rest, green 32 x 32
    // while hovered, blue 128 x 96 (larger than the button) while pressed.
    TsxBitmapStateButton* NewButton() {
        auto* button = Add<TsxBitmapStateButton>("state", 100, 100, 64, 64);
        Fill(*button->Bitmap(), 20, 20, RedPixel);
        Fill(*button->BitmapHot(), 32, 32, GreenPixel);
        Fill(*button->BitmapDown(), 128, 96, BluePixel);
        return button;
    }
    static void Fill(TsxBitmap& Picture, int W, int H, std::uint32_t Color) {
        Picture.SetSize(W, H);
        Picture.Clear(Color);
        Picture.BitmapChanged();
    }
    // The painted colour at a point of the button.
    std::uint32_t At(int X, int Y) { return RenderControl(*Scene, {{0, 0, 400, 300}}).Pixel(100 + X, 100 + Y); }
};

TEST_F(StateButtonTest, IsA64SquareWithThreePlaceholderPictures) {
    TOwned<TsxBitmapStateButton> button(new TsxBitmapStateButton(nullptr));
    EXPECT_EQ(button->Width(), 64);
    EXPECT_EQ(button->Height(), 64);
    for (TsxBitmap* picture : {button->Bitmap(), button->BitmapHot(), button->BitmapDown()}) {
        EXPECT_EQ(picture->Width(), 1);
        EXPECT_EQ(picture->Height(), 1);
    }
    EXPECT_TRUE(button->CanFocused());
    EXPECT_TRUE(button->AutoCapture());
}

TEST_F(StateButtonTest, PaintsThePictureOfItsStateInItsPlace) {
    TsxBitmapStateButton* button = NewButton();
    Form->Show();
    struct Spot {
        int X, Y;
        std::uint32_t Color;
    };
    auto check = [&](const char* State, TsxBitmap* Expected, std::initializer_list<Spot> Spots) {
        SCOPED_TRACE(State);
        EXPECT_EQ(button->CurrentBitmap(), Expected);
        for (const Spot& s : Spots)
            EXPECT_EQ(At(s.X, s.Y), s.Color) << "at (" << s.X << ", " << s.Y << ")";
    };
    // 20 x 20 centred: (22, 22) to (42, 42).
    check("at rest", button->Bitmap(), {{22, 22, RedPainted}, {41, 41, RedPainted}, {21, 22, 0}, {42, 42, 0}});

    SendMouseMove(*Scene, {}, 110, 110);
    ASSERT_TRUE(button->IsMouseOver());
    // 32 x 32 centred: (16, 16) to (48, 48).
    check("hovered", button->BitmapHot(),
          {{16, 16, GreenPainted}, {47, 47, GreenPainted}, {15, 16, 0}, {16, 15, 0}, {48, 48, 0}});

    Press(*button, 10, 10);
    ASSERT_TRUE(button->IsPressed());
    // 128 x 96 fitted: 64 x 48, centred from y 8.
    check("pressed", button->BitmapDown(), {{0, 8, BluePainted}, {63, 55, BluePainted}, {0, 7, 0}, {0, 56, 0}});

    Release(*button, 10, 10);
    check("released over it", button->BitmapHot(), {{16, 16, GreenPainted}});
    SendMouseMove(*Scene, {}, 300, 250);
    check("left", button->Bitmap(), {{22, 22, RedPainted}, {16, 16, 0}});
}

TEST_F(StateButtonTest, AChangedPictureIsRepaintedAndAnAssignedOneCopied) {
    TsxBitmapStateButton* button = NewButton();
    Form->Show();
    ASSERT_EQ(At(22, 22), RedPainted);
    Fill(*button->Bitmap(), 20, 20, GreenPixel);
    EXPECT_EQ(At(22, 22), GreenPainted);

    TsxBitmap picture(64, 64);
    picture.Clear(BluePixel);
    button->SetBitmap(&picture);
    EXPECT_EQ(button->Bitmap()->Width(), 64);
    EXPECT_NE(button->Bitmap(), &picture);
    EXPECT_EQ(At(0, 0), BluePainted);
}

}  // namespace
